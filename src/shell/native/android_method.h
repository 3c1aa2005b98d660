#pragma once

#include "toolkit/singleton.h"

namespace shell {

/// Our native extension: short notices and the device id.
class AndroidMethod : public toolkit::Singleton<AndroidMethod> {
public:
    static inline const QString EXTENSION_ID = "com.tovexa.androidMethod";

    explicit AndroidMethod(Token) {}

    void showAndroidTips(const QString& text) { m_ext.showToast(text); }
    QString getPhoneID() { return m_ext.deviceId(); }

private:
    platform::System& m_ext = toolkit::device().system;
};

} // namespace shell
