#pragma once

#include "toolkit/panels/panel.h"

namespace lessons {

/// A button with one face, or with two between which each tap changes.
class CustomButton : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its host")
    Q_PROPERTY(QString btnPng READ btnPng NOTIFY changed)
    Q_PROPERTY(bool isIcon READ isIcon NOTIFY changed)
    Q_PROPERTY(int btnState READ btnState NOTIFY changed)

public:
    /// Sent after the face has changed, so that the host reads the new state.
    static inline const QString CLICK = "click";

    /// A face is the name of an icon or the path of a picture.
    CustomButton(QObject* host, QStringList clickPngArray)
        : Panel(host)
        , m_clickPngArray(std::move(clickPngArray))
    {
    }

    QString btnPng() const { return m_clickPngArray.value(std::min(m_btnState, 1)); }
    bool isIcon() const { return !btnPng().contains('/'); }
    int btnState() const { return m_btnState; }
    void changeBtnState(int state) { assign(m_btnState, state); }

    Q_INVOKABLE void click()
    {
        if (m_clickPngArray.size() > 1)
            changeBtnState(m_btnState == 0 ? 1 : 0);
        dispatchEvent(CLICK);
    }

private:
    QStringList m_clickPngArray;
    int m_btnState = 0;
};

} // namespace lessons
