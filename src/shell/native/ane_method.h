#pragma once

#include "shell/native/android_method.h"

namespace shell {

/// What views may ask of the native side.
class AneMethod : public toolkit::Singleton<AneMethod> {
public:
    explicit AneMethod(Token) {}

    void showAndroidTips(const QString& text) { AndroidMethod::getInstance().showAndroidTips(text); }
    /// The upper edge of the on-screen keyboard, 0 without one.
    qreal getKeyboardY() const { return toolkit::device().system.keyboardY(); }
};

} // namespace shell
