#pragma once

#include "exams/questions/question.h"
#include "exams/questions/sound/record_dialogue.h"
#include "exams/questions/sound/record_group.h"
#include "toolkit/panels/panel_list.h"

namespace exams {

/// A column of bubbles, each of which slides in when it is added.
class SoundVGroup : public toolkit::PanelList<RecordDialogue> {
public:
    using PanelList::PanelList;

    RecordDialogue* slideIn(RecordDialogue::Content content)
    {
        RecordDialogue* bubble = add(std::move(content));
        bubble->movePlay();
        return bubble;
    }
};

/// The lines of a dialogue, one after another in one view, each of which the learner hears and records.
/// Nothing is judged or counted.
class DialogueSoundGroup : public exams::Question {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the exam screen")
    Q_PROPERTY(toolkit::ListModel* soundGroup READ soundGroup CONSTANT)
    Q_PROPERTY(exams::RecordGroup* recordBtn READ recordBtn CONSTANT)
public:
    explicit DialogueSoundGroup(ExamGroup* screen);

    void initArrayExam(const ExamItemRef& line) { addNextSound(line); }
    void addNextSound(const ExamItemRef& line);

    SoundVGroup* soundGroup() { return &m_soundGroup; }
    RecordGroup* recordBtn() { return &m_recordBtn; }

    void carryOn() override;
    void backClean() override;

private:
    QString headingFor(QuestionKind kind) const;
    void addSound();
    void addPartenSound();
    void playModel();

    SoundVGroup m_soundGroup{this};
    RecordGroup m_recordBtn{this};
    /// The bubble of a line whose model is heard only after the learner's recording.
    RecordDialogue* m_partentSound = nullptr;
};

} // namespace exams
