/*
 * Drives the detail of one kana. The control reports its phases to follow(), which makes the
 * comparer play or record; in the other direction, taps and stopAll() send commands to the
 * control. Both sides share m_recordByte, the learner's latest recording.
 */
#include "kana_study/study/member_kana.h"

#include "kana_study/study_events.h"
#include "kana_study/words/word_text.h"

namespace kana_study {

MemberKana::MemberKana(QObject* host)
    : Panel(host)
{
    m_controlPhonetic.reportTo(this, [this](Phase phase) { follow(phase); });
}

void MemberKana::settingData(const records::KanaItem& kana)
{
    // Everything of the old kana is ended before m_kana changes, and kanaChanged comes last so
    // that its readers find the new data.
    stopAll();
    showStrokes(false);
    assign(m_isKatakanaTapped, false);
    m_kana = kana;
    emit kanaChanged();
}

void MemberKana::stopAll()
{
    m_comparer.endRecording();
    m_comparer.stopListening();
    // Here a recording counts as soon as it exists, even without samples, so follow() has to ask
    // hasSamples() before it plays one.
    m_controlPhonetic.setBtnState(m_recordByte ? Command::NormalHasRecord : Command::Normal);
}

QString MemberKana::swfStr() const
{
    return toolkit::strokeClipStem(writeImg());
}

QVariantList MemberKana::jpWord() const
{
    QVariantList rows;
    // A kana without a word list gives no rows.
    for (const auto& word : m_kana.wordAc ? *m_kana.wordAc : records::WordList()) {
        rows.append(QVariantMap{{"eSub", highlighted(word->eSub)},
                                {"word", unmarked(word->eSub)},
                                {"cSub", word->cSub},
                                {"pSub", word->lSub}});
    }
    return rows;
}

// `index` must be that of a row from jpWord(); without a word list there is nothing to look up.
void MemberKana::playWord(int index)
{
    kanaPlayer().playMp3(*m_kana.wordAc->at(index));
    stopAll();
}

void MemberKana::openWord(int index)
{
    dispatchEvent(ShowMorePhoneticEvent(m_kana.wordAc, index));
    stopAll();
}

void MemberKana::tapKana(bool isKatakana)
{
    assign(m_isKatakanaTapped, isKatakana);
    // No sound is started here: m_kana.mp3 plays in follow(), once the control reports Playing.
    m_controlPhonetic.setBtnState(Command::SetPlaying);
    if (!swfStr().isEmpty())
        showStrokes(!m_leftSwf.isVisible());
}

void MemberKana::showStrokes(bool isShown)
{
    // Both clips show and hide together, whichever script was tapped. A stem of "a" loads "a-1" on
    // the left and "a-2" on the right.
    for (const auto& [player, suffix] : {std::pair{&m_leftSwf, "-1"}, {&m_rightSwf, "-2"}}) {
        player->setVisible(isShown);
        if (isShown)
            player->load(swfStr() + suffix);
        else
            player->unload();
    }
}

void MemberKana::follow(Phase phase)
{
    // Any change of phase ends a running recording, so this comes before the switch; the result is
    // needed only when Playing cuts a recording short.
    const bool wasRecording = m_comparer.endRecording();
    switch (phase) {
    case Phase::Playing:
        m_comparer.play(m_kana.mp3);
        if (wasRecording && hasSamples())
            m_controlPhonetic.setBtnState(Command::RecordStop);
        return;
    case Phase::StopMp3:
        return m_comparer.stopPlaying();
    case Phase::Recording:
        m_recordByte = m_comparer.record();
        return;
    case Phase::PlayRecording:
        if (hasSamples())
            return m_comparer.play(*m_recordByte);
        // With nothing to play, no end of playback would come, so the control is told at once that
        // it has stopped.
        return m_controlPhonetic.setBtnState(Command::PlayRecordStop);
    case Phase::Normal:
        return;
    }
}

} // namespace kana_study
