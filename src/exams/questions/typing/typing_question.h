#pragma once

#include "exams/questions/question.h"
#include "exams/questions/typing/fill_buttons.h"
#include "toolkit/panels/panel_list.h"

namespace exams {

/// A question whose fields are filled in on a keyboard of its own letters.
class TypingQuestion : public exams::Question {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the exam screen")
    Q_PROPERTY(toolkit::ListModel* fields READ fields CONSTANT)
    Q_PROPERTY(QStringList one READ one CONSTANT)
    Q_PROPERTY(QStringList two READ two CONSTANT)
    Q_PROPERTY(bool showsKeyboard READ showsKeyboard NOTIFY changed)
public:
    using Question::Question;

    toolkit::PanelList<FillWordButton>* fields() { return &m_typeBtnArray; }
    /// The two rows of letter keys.
    QStringList one() const { return letterKeys().mid(0, keysOfRowOne); }
    QStringList two() const { return letterKeys().mid(keysOfRowOne); }
    bool showsKeyboard() const { return m_showsKeyboard; }

    /// Types a letter or a space into the selected field.
    Q_INVOKABLE void typeIn(const QString& key);
    Q_INVOKABLE void deleteLast();
    Q_INVOKABLE void playKeySound() const;

    void becomeCurrent() override { setTypebtn(*m_typeBtnArray.at(0)); }
    void judge() override;

protected:
    FillWordButton& selectedField() const { return *m_preTypeBtn; }
    void setTypebtn(FillWordButton& field);

private:
    static constexpr qsizetype keysOfRowOne = 9;

    QStringList letterKeys() const;
    void setText(const QString& text);

    toolkit::PanelList<FillWordButton> m_typeBtnArray{this};
    FillWordButton* m_preTypeBtn = nullptr;
    bool m_showsKeyboard = true;
};

} // namespace exams
