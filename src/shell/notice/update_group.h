#pragma once

#include "toolkit/panels/panel.h"

#include <QProperty>

namespace shell {

/// Announces a newer version for as long as the remote notice asks for it.
class UpdateGroup : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its host")
    Q_PROPERTY(bool isRequired READ isRequired NOTIFY changed)
    Q_PROPERTY(QString updateImg READ updateImg NOTIFY changed)
public:
    explicit UpdateGroup(QObject* host);

    bool isRequired() const { return m_isRequired; }
    QString updateImg() const { return m_isRequired ? "Asset/mustUpdate.png" : "Asset/update.png"; }

    Q_INVOKABLE void openStorePage();
    Q_INVOKABLE void close();

private:
    void followNotice();

    bool m_isRequired = false;
    QPropertyNotifier m_notice;
};

} // namespace shell
