#pragma once

#include "shell/native/toast.h"
#include "toolkit/panels/navigator.h"

namespace shell {

/// The root of the app: runs the start-up behind the start picture, holds the navigator and routes the back
/// key.
class SorvaneJanpanese : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(toolkit::Navigator* navigator READ navigator CONSTANT)
    Q_PROPERTY(toolkit::Panel* splash READ splash CONSTANT)
    Q_PROPERTY(QString splashPicture READ splashPicture CONSTANT)
    Q_PROPERTY(toolkit::Panel* toast READ toast CONSTANT)
public:
    SorvaneJanpanese();

    /// Makes the settings ready and shows the first view.
    void start();
    /// The view that start() shows first, as far as the store and the device tell before it.
    QString likelyFirstView() const { return m_likelyFirstView; }
    /// A key that no text field took.
    void keyDown(Qt::Key key);

    toolkit::Navigator* navigator() { return &m_navigator; }
    Panel* splash() { return &m_splash; }
    QString splashPicture() const;
    Panel* toast() { return &m_toast; }

private:
    toolkit::Navigator m_navigator{this};
    Panel m_splash{this};
    Toast m_toast{this};
    QString m_likelyFirstView;
};

} // namespace shell
