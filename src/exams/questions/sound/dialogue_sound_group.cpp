/*
 * Runs a dialogue as a growing column of bubbles in one view. addNextSound() slides in the model
 * of a line; a recording, or a tap in silent reading, adds the learner's bubble and tells the
 * engine that there is an answer, and carryOn() asks the screen for the next line. If the learner
 * speaks first, the model waits in m_partentSound until the recording has been played back.
 */
#include "exams/questions/sound/dialogue_sound_group.h"

#include "exams/screen/exam_group.h"
#include "shell/config.h"

namespace exams {

using shell::Config;
using State = RecordDialogue::State;

DialogueSoundGroup::DialogueSoundGroup(ExamGroup* screen)
    : Question(screen)
{
    m_recordBtn.addEventListener(RecordGroup::RECORDED, this, &DialogueSoundGroup::addSound);
    m_recordBtn.addEventListener(RecordGroup::NO_RECORD, this, &DialogueSoundGroup::addPartenSound);
}

void DialogueSoundGroup::addNextSound(const ExamItemRef& line)
{
    // A recording that was cut short must not give away the model of the next line.
    for (RecordDialogue* bubble : m_soundGroup)
        bubble->removeEventListeners(this);

    // Has to come before ask(), because headingFor() compares the new kind with item(), which is
    // still the previous line here.
    const QString heading = headingFor(line->type);
    ask(line, Config::text("examScreen.speak"));
    const bool isHeardFirst = line->type == QuestionKind::ListenRecord;
    RecordDialogue* model =
        m_soundGroup.slideIn({isHeardFirst ? State::LeftSound : State::LabelShow, line->rightAc, heading});
    m_partentSound = isHeardFirst ? nullptr : model;
}

QString DialogueSoundGroup::headingFor(QuestionKind kind) const
{
    const bool isFirstLine = m_soundGroup.isEmpty();
    // The test for the first line also keeps item() from being read before there is one. The kinds
    // ListenRecord, ListenRecord, RecordListen give exam.n, no heading, exam.p.
    if (!isFirstLine && kind == item().type)
        return {};
    if (kind == QuestionKind::ListenRecord)
        return Config::text("exam.n");
    return isFirstLine ? Config::text("exam.o") : Config::text("exam.p");
}

void DialogueSoundGroup::addSound()
{
    RecordDialogue* answer = m_soundGroup.slideIn(
        {.state = State::RightSound, .acData = item().rightAc, .recordBtype = m_recordBtn.recording()});
    if (m_partentSound)
        answer->addEventListener(RecordDialogue::PLAY_RECORD_OVER, this, &DialogueSoundGroup::playModel);
    engine().upAnswer();
}

void DialogueSoundGroup::addPartenSound()
{
    // Such a bubble plays the model itself when it arrives, so m_partentSound is not needed here.
    m_soundGroup.slideIn({State::NoRecord, item().rightAc});
    engine().upAnswer();
}

void DialogueSoundGroup::playModel()
{
    m_partentSound->setState(State::LeftSound);
    m_partentSound->play();
}

void DialogueSoundGroup::carryOn()
{
    screen().addNextSound();
}

void DialogueSoundGroup::backClean()
{
    Question::backClean();
    m_recordBtn.cleanAll();
    // It points to a bubble of m_soundGroup, so it must not outlive the clearing below.
    m_partentSound = nullptr;
    m_soundGroup.clear();
}

} // namespace exams
