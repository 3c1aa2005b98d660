#pragma once

#include "lessons/widgets/report.h"
#include "toolkit/panels/panel.h"

namespace lessons {

/// A tab bar, which reports each change of tab by the tab's id. Its host's look draws the tabs.
class TopChooseItemView : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its host")
    Q_PROPERTY(QString lastClickGroup READ lastClickGroup NOTIFY changed)

public:
    TopChooseItemView(QObject* host, QString firstTab)
        : Panel(host)
        , m_lastClickGroup(std::move(firstTab))
    {
    }

    QString lastClickGroup() const { return m_lastClickGroup; }

    Q_INVOKABLE void choose(const QString& tab)
    {
        if (assign(m_lastClickGroup, tab))
            report(*this, CustomEvent::TOP_CHOOSE, &CustomEvent::chooseName, tab);
    }

private:
    QString m_lastClickGroup;
};

} // namespace lessons
