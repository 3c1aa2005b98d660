#pragma once

#include "toolkit/panels/effect.h"
#include "toolkit/panels/panel.h"

namespace exams {

/// Two places side by side: one in the centre of the screen, and one outside it where the next view waits.
class QuestionSlots : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the exam screen")
    Q_PROPERTY(toolkit::Panel* group1 READ group1 NOTIFY changed)
    Q_PROPERTY(toolkit::Panel* group2 READ group2 NOTIFY changed)
    Q_PROPERTY(bool isGroup1Center READ isGroup1Center NOTIFY changed)
    Q_PROPERTY(bool isSliding READ isSliding NOTIFY changed)
public:
    explicit QuestionSlots(QObject* host);

    Panel* group1() const { return m_views[0]; }
    Panel* group2() const { return m_views[1]; }
    bool isGroup1Center() const { return m_center == 0; }
    Panel* centerGroup() const { return m_views[m_center]; }

    /// Each takes the place of the view that was there, which is cleaned and removed.
    void putInCenter(Panel* view) { put(m_center, view); }
    void putInOther(Panel* view) { put(1 - m_center, view); }

    /// Slides the other view into the centre; `x` runs from 0 to -1 screen widths meanwhile.
    void slide(std::function<void()> arrived);
    bool isSliding() const { return m_isSliding; }

    void empty();

private:
    void put(int slot, Panel* view);

    std::array<QPointer<Panel>, 2> m_views;
    int m_center = 0;
    bool m_isSliding = false;
    toolkit::Effect m_slide;
};

} // namespace exams
