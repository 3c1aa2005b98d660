#pragma once

#include "toolkit/chips/chip.h"
#include "toolkit/chips/chip_flow.h"
#include "toolkit/panels/panel_list.h"

namespace toolkit {

/// The ruled rows in which the learner's chips stand, in the order placed.
class AnswerArrayGroup : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its exercise")
    Q_PROPERTY(toolkit::ListModel* chips READ chips CONSTANT)
    Q_PROPERTY(qreal width READ width CONSTANT)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY changed)
    Q_PROPERTY(qreal rowHeight READ rowHeight NOTIFY changed)
public:
    using Panel::Panel;

    /// Rules `rows` rows for chips that are `chipHeight` high. More are added when the learner's order needs
    /// them.
    void creatAnswerView(int rows, qreal chipHeight);
    /// Puts a copy of the pool's chip at the end of the answer.
    void decideAddElement(ArrayButton& poolChip);
    /// Takes the chip out, pulls the following ones up and frees its pool chip.
    void resetArryAnswer(CopyArrayButton& chip);
    void cleanAll();

    PanelList<CopyArrayButton>* chips() { return &m_chips; }
    QStringList captions() const;

    qreal width() const { return ChipMetrics::rowLimit(); }
    int rowCount() const { return m_rowCount; }
    qreal rowHeight() const { return m_rowHeight; }

private:
    void arrange(const QList<CopyArrayButton*>& chips) const;

    PanelList<CopyArrayButton> m_chips{this};
    ChipRows m_widthArray;
    int m_rowCount = 0;
    qreal m_rowHeight = 0;
};

} // namespace toolkit
