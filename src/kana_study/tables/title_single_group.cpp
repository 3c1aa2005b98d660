/*
 * Turns a cell's record into a list of labels and plays its sound on a tap. An ordinary cell gets
 * its labels from addUi(), which has to be called once after construction, while the verb cell
 * builds its own in the constructor. The height limit of the labels depends on how many were
 * added.
 */
#include "kana_study/tables/title_single_group.h"

#include "kana_study/kana_sound.h"

namespace kana_study {
namespace {

const QString soundColor = "#4EA6E9";
const QString translationColor = "#AEAEAE";
// In font sizes.
constexpr qreal translationSize = 0.8;
constexpr qreal tallestLabel = 4;

constexpr qreal verbLabelShareOfHeight = 0.8;
constexpr int verbTranslationLines = 3;

} // namespace

TitleSingleGroup::TitleSingleGroup(QObject* host, CellRecord btnObj, QSizeF size, qreal fontSize)
    : Panel(host)
    , m_btnObj(std::move(btnObj))
    , m_size(size)
    , m_fontSize(fontSize)
{
}

void TitleSingleGroup::addUi()
{
    const records::BasicsItem& item = m_btnObj.data;
    if (isTitle()) {
        addLabel({m_btnObj.text, m_fontSize});
    } else if (item.eSub.isEmpty()) {
        // With no Japanese text the translation stands alone, in full size and not centered. An
        // empty record lands here too and gets no label at all.
        addLabel({item.cSub, m_fontSize});
        m_isCentered = false;
    } else {
        CellLabel word{.text = item.eSub, .size = m_fontSize, .japanese = true};
        if (speaks())
            word.color = soundColor;
        addLabel(word);
        addLabel({item.cSub, translationSize * m_fontSize, translationColor});
    }
}

qreal TitleSingleGroup::maxLabelHeight() const
{
    // For a font size of 20 the limit is 80. Two labels in a cell 100 high get 50 each; a cell of
    // height 0 has nothing to share out and keeps 80.
    const qreal tallest = tallestLabel * m_fontSize;
    return height() > 0 && !m_labels.isEmpty() ? std::min(tallest, height() / qreal(m_labels.size()))
                                               : tallest;
}

void TitleSingleGroup::tap()
{
    if (!speaks())
        return;
    // The event lets the table move its sound mark to this cell before the sound starts.
    dispatchEvent(PLAY_SOUND);
    kanaPlayer().playMp3(m_btnObj.data);
}

void TitleSingleGroup::addLabel(const CellLabel& label)
{
    // Blank texts are left out, so they take no share of the height in maxLabelHeight().
    if (!label.text.isEmpty())
        m_labels.append(toolkit::plainFields(label));
}

SingleVerbGroup::SingleVerbGroup(QObject* host, const CellRecord& btnObj, QSizeF size, qreal fontSize)
    : TitleSingleGroup(host, btnObj, size, fontSize)
{
    if (isTitle()) {
        // Calling addUi() again on this cell would append a second set of labels.
        addUi();
        return;
    }
    const records::BasicsItem& verb = btnObj.data;
    // trimmed() removes the space that is left over when the verb or its reading is empty.
    addLabel({.text = (verb.eSub + ' ' + verb.phonetic).trimmed(),
              .size = fontSize,
              .color = soundColor,
              .japanese = true,
              .underline = speaks()});
    addLabel({.text = QString(verb.cSub).remove('\n').remove('\r'),
              .size = translationSize * fontSize,
              .color = translationColor,
              .maxLines = verbTranslationLines});
}

qreal SingleVerbGroup::maxLabelHeight() const
{
    // Unlike in the base class, the number of labels does not matter: a cell 100 high allows 80
    // for each.
    return verbLabelShareOfHeight * height();
}

} // namespace kana_study
