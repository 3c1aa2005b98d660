#pragma once

#include "exams/engine/exam_item.h"
#include "exams/questions/pairing/match_button.h"
#include "support/learner.h"

namespace support {

/// A learner who sits an exam and has seen the answers. Every answer is given by real taps.
class Examinee {
public:
    explicit Examinee(Learner& learner)
        : m_learner(learner)
    {
    }

    /// The question on the screen.
    static const exams::ExamItem& question();

    // These know the kinds of question that the kana exams have.

    /// Answers up to the verdict: confirms a choice or some handwriting, or finds all pairs that are left.
    void answerRightly();
    /// Confirms a wrong option, or taps one wrong pair.
    void answerWrongly();
    /// Taps the action button, whatever it says, and waits for what follows.
    void carryOn();
    /// Answers until the result panel is there, the first `mistakes` times wrongly.
    void finish(int mistakes = 0);

    /// Taps the keys of a typing question; a line break stands for the key to the next field.
    void type(const QString& text);
    void pickOption(bool rightly);
    /// The cards of a column that are still to be paired, from the top.
    QList<QQuickItem*> openCards(exams::MatchButton::Side side);
    /// An open card of the right column that pairs with `left`, or one that does not.
    QQuickItem& partnerOf(const QQuickItem& left, bool rightly = true);
    void tapPair(bool rightly = true);
    static const exams::MatchButton& cardOf(const QQuickItem& look);

private:
    bool isOnBoard() { return m_learner.sees("centerGroup/card"); }

    Learner& m_learner;
};

} // namespace support
