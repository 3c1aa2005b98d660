#pragma once

#include "toolkit/chips/chip.h"
#include "toolkit/panels/panel_list.h"

namespace toolkit {

/// The pool of chips from which the learner builds a sentence.
class ArrayGroup : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its exercise")
    Q_PROPERTY(toolkit::ListModel* chips READ chips CONSTANT)
    Q_PROPERTY(qreal width READ width CONSTANT)
    Q_PROPERTY(qreal height READ height NOTIFY changed)
public:
    /// The pool is complete; `rowNum()` and `hHeight()` are final.
    static inline const QString CREAT_ANSWER = "creatAnswer";

    using Panel::Panel;

    /// Lays out one chip per caption, in the given order.
    void startList(const QStringList& captions);
    void cleanAll();

    int rowNum() const { return m_rowNum; }
    qreal hHeight() const { return ChipMetrics::height(); }

    PanelList<ArrayButton>* chips() { return &m_chips; }
    qreal width() const { return ChipMetrics::rowLimit(); }
    qreal height() const;

private:
    PanelList<ArrayButton> m_chips{this};
    int m_rowNum = 1;
};

} // namespace toolkit
