/*
 * Answers exam questions by looking up the right answer in the running exam and tapping what is on
 * the screen. A question with cards is worked pair by pair, and others by an option or a stroke of
 * handwriting followed by the action button. finish() repeats this, with one more tap after each
 * answer, until the result shows.
 */
#include "support/examinee.h"

#include "exams/engine/exam_as.h"

namespace support {
namespace {

using exams::MatchButton;
using exams::QuestionKind;

constexpr auto timeToRead = 400ms;

} // namespace

const exams::ExamItem& Examinee::question()
{
    return exams::ExamAs::getInstance().examAc();
}

void Examinee::answerRightly()
{
    if (isOnBoard()) {
        while (!openCards(MatchButton::Side::Left).isEmpty())
            tapPair();
        return;
    }
    if (question().type == QuestionKind::WriteExam)
        m_learner.drag("handWriteArea", {40, 30});
    else
        pickOption(true);
    carryOn();
}

void Examinee::answerWrongly()
{
    if (isOnBoard())
        return tapPair(false);
    pickOption(false);
    carryOn();
}

void Examinee::carryOn()
{
    m_learner.tap("resultGroup/sureBtn");
    m_learner.wait(timeToRead);
}

void Examinee::finish(int mistakes)
{
    while (!m_learner.sees("celebrateGroup/showStr")) {
        // The count drops on each round, so finish(2) answers wrongly twice and rightly from then
        // on.
        mistakes-- > 0 ? answerWrongly() : answerRightly();
        carryOn();
    }
}

void Examinee::type(const QString& text)
{
    for (const QChar character : text) {
        if (character.isSpace()) {
            // Any white space but a plain space, a line break included, goes to the next field.
            m_learner.tap(character == ' ' ? "spaceKey" : "nextKey");
            continue;
        }
        QList<QQuickItem*> keys = m_learner.findAll("centerGroup/key");
        keys.removeIf([&](const QQuickItem* key) { return key->property("text").toString() != character; });
        if (keys.isEmpty())
            throw std::runtime_error("The learner finds no key " + QString(character).toStdString());
        m_learner.tap(*keys.first());
    }
}

void Examinee::pickOption(bool rightly)
{
    const qsizetype right = question().ac.indexOf(question().rightAc);
    const QList<QQuickItem*> options = m_learner.findAll("centerGroup/option");
    if (options.isEmpty())
        throw std::runtime_error("The learner finds no options");
    // The wrong choice is the option after the right one, wrapping round: with four options and
    // the last one right, the first is tapped. It takes at least two options to be wrong.
    m_learner.tap(*options.at(rightly ? right : (right + 1) % options.size()));
}

QList<QQuickItem*> Examinee::openCards(MatchButton::Side side)
{
    QList<QQuickItem*> cards = m_learner.findAll("centerGroup/card");
    cards.removeIf([side](const QQuickItem* look) {
        const MatchButton& card = cardOf(*look);
        return card.type() != side || card.look() == MatchButton::Look::RightSelect ||
               card.look() == MatchButton::Look::Disable;
    });
    return cards;
}

QQuickItem& Examinee::partnerOf(const QQuickItem& left, bool rightly)
{
    for (QQuickItem* right : openCards(MatchButton::Side::Right)) {
        // Cards pair when their rightStr is equal. With `rightly` false the first card that
        // differs is taken, so a board with one pair left has no wrong partner and this throws.
        if ((cardOf(*right).btnData().rightStr == cardOf(left).btnData().rightStr) == rightly)
            return *right;
    }
    throw std::runtime_error("The learner finds no such pair");
}

void Examinee::tapPair(bool rightly)
{
    // Needs an open card on the left, which answerRightly() checks before each pair.
    QQuickItem& left = *openCards(MatchButton::Side::Left).at(0);
    m_learner.tap(left);
    m_learner.tap(partnerOf(left, rightly));
}

const MatchButton& Examinee::cardOf(const QQuickItem& look)
{
    return *look.property("panel").value<MatchButton*>();
}

} // namespace support
