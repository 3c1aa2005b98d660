#pragma once

#include "exams/questions/question.h"
#include "exams/questions/writing/hand_write_ui.h"
#include "toolkit/strokes/stroke_clip.h"

namespace exams {

/// Has the learner write a kana by hand and compare it with the model. Nothing is recognised, so nothing is
/// wrong.
class WriteExamGroup : public exams::Question {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the exam screen")
    Q_PROPERTY(QString sub READ sub CONSTANT)
    Q_PROPERTY(QString tipImg READ tipImg CONSTANT)
    Q_PROPERTY(QString tipStr READ tipStr CONSTANT)
    Q_PROPERTY(bool showsTip READ showsTip NOTIFY changed)
    Q_PROPERTY(exams::HandWriteUi* handWriteArea READ handWriteArea CONSTANT)
    Q_PROPERTY(toolkit::StrokeClip* leftSwf READ leftSwf CONSTANT)
    Q_PROPERTY(toolkit::StrokeClip* rightSwf READ rightSwf CONSTANT)
public:
    explicit WriteExamGroup(ExamGroup* screen);

    void initChooseExam(const ExamItemRef& item);

    /// The reading, which is all that the learner is given.
    QString sub() const { return kana().cSub; }
    /// The model is a picture or, for a kana without one, a text.
    QString tipImg() const { return kana().img; }
    QString tipStr() const { return kana().img.isEmpty() ? kana().practiseTxt : QString(); }
    bool showsTip() const { return m_showsTip; }

    HandWriteUi* handWriteArea() { return &m_handWriteArea; }
    toolkit::StrokeClip* leftSwf() { return &m_leftSwf; }
    toolkit::StrokeClip* rightSwf() { return &m_rightSwf; }

    Q_INVOKABLE void playMp3();
    Q_INVOKABLE void showHint();
    Q_INVOKABLE void hideHint();

    void judge() override;
    void backClean() override;

private:
    const Term& kana() const { return *item().rightAc; }
    void noteTouch();

    QString m_swfStr;
    bool m_noUp = true;
    bool m_showsTip = false;
    HandWriteUi m_handWriteArea{this};
    toolkit::StrokeClip m_leftSwf{this, Hidden};
    toolkit::StrokeClip m_rightSwf{this, Hidden};
};

} // namespace exams
