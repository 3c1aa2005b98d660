/*
 * Shows one word of a list and runs its sound and recording through a phase control, whose reports
 * reach follow(). That ends any recording under way, then plays, stops or records. Recordings are
 * kept by position and not by word, so they outlast a change of list until cleanAll() drops them.
 */
#include "kana_study/words/more_phonetic_group.h"

#include "kana_study/words/word_text.h"
#include "shell/config.h"

namespace kana_study {

using shell::Config;

MorePhoneticGroup::MorePhoneticGroup(QObject* host)
    : Panel(host, Hidden)
{
    m_controlPhonetic.reportTo(this, [this](Phase phase) { follow(phase); });
}

void MorePhoneticGroup::setData(const records::WordList& list, int index)
{
    // showPrevious() on the first word arrives with -1 and showNext() on the last with the list's
    // size, so both end here.
    if (index < 0 || index >= list.size())
        return;

    m_comparer.endRecording();
    m_nowAc = list;
    m_nowNum = index;
    m_data = *m_nowAc.at(index);
    // A position without a recording gives an empty reference, which also clears the previous
    // word's recording from the control.
    m_controlPhonetic.nowRecordByte = m_recordDataArray.value(index);
    rest();
    emit changed();
}

void MorePhoneticGroup::cleanAll()
{
    m_comparer.endRecording();
    m_recordDataArray.clear();
    m_controlPhonetic.nowRecordByte.reset();
    rest();
}

void MorePhoneticGroup::setVisible(bool visible)
{
    Panel::setVisible(visible);
    if (!visible)
        assign(m_oneList, {}, &MorePhoneticGroup::listsChanged);
}

QString MorePhoneticGroup::eSub() const
{
    // The text from the first "*" on is left out: "a*b" shows as "a".
    return highlighted(m_data.eSub.section('*', 0, 0));
}

QString MorePhoneticGroup::eSub2() const
{
    return m_data.wordType == "pin" ? Config::text("kana.f") : Config::text("kana.g");
}

void MorePhoneticGroup::setLists(const QStringList& labels, const QStringList& phonetics)
{
    m_oneList = labels;
    m_twoList.clear();
    std::ranges::transform(phonetics, std::back_inserter(m_twoList), betweenSlashes);
    emit listsChanged();
}

void MorePhoneticGroup::close()
{
    setVisible(false);
    m_comparer.endRecording();
    m_comparer.stopPlaying();
    rest();
}

void MorePhoneticGroup::follow(Phase phase)
{
    m_comparer.endRecording();
    switch (phase) {
    case Phase::Normal:
    case Phase::StopMp3:
        return m_comparer.stopPlaying();
    case Phase::Playing:
        return m_comparer.play(m_data);
    case Phase::Recording:
        // The control gets the recording for PlayRecording, and the map keeps it for setData() to
        // find when the user returns to this position.
        m_controlPhonetic.nowRecordByte = m_recordDataArray[m_nowNum] = m_comparer.record();
        return;
    case Phase::PlayRecording:
        return m_comparer.play(*m_controlPhonetic.nowRecordByte);
    }
}

} // namespace kana_study
