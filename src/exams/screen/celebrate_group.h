#pragma once

#include "exams/engine/exam_item.h"
#include "toolkit/panels/interfaces.h"
#include "toolkit/panels/panel.h"

namespace exams {

/// The result panel: a picture and a text for how the exam went.
class CelebrateGroup : public toolkit::Panel, public toolkit::IBackClean {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the exam screen")
    Q_PROPERTY(QString img READ img NOTIFY changed)
    Q_PROPERTY(QString showStr READ showStr NOTIFY changed)
    Q_PROPERTY(bool isRated READ isRated NOTIFY changed)
public:
    using Panel::Panel;

    /// Fills it for a rated exam.
    void setExamLast();
    /// Fills it for an unrated exam whose last question was of this kind.
    void setTestLast(QuestionKind kind);

    const QString& img() const { return m_img; }
    const QString& showStr() const { return m_showStr; }
    bool isRated() const { return m_isRated; }

    void backClean() override { show({}, {}); }

private:
    void show(const QString& text, const QString& picture);

    QString m_img;
    QString m_showStr;
    bool m_isRated = false;
};

} // namespace exams
