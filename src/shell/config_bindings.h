/*
 * Lets QML read the static Config through a singleton object. The getters keep no copies but ask
 * Config at each call, and notifiers on its QProperty members turn their changes into the signals
 * that make bindings read again.
 */
#pragma once

#include "shell/config.h"

#include <QQmlEngine>

namespace shell {

/// Config as the looks see it.
class ConfigBindings : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Config)
    QML_SINGLETON
    Q_PROPERTY(toolkit::Texts language READ language NOTIFY languageChanged)
    Q_PROPERTY(bool isForeign READ isForeign NOTIFY languageChanged)
    Q_PROPERTY(qreal pictureWidth READ pictureWidth NOTIFY pictureSizeChanged)
    Q_PROPERTY(qreal pictureHeight READ pictureHeight NOTIFY pictureSizeChanged)
    Q_PROPERTY(qreal screenWidth READ screenWidth CONSTANT)
    Q_PROPERTY(qreal screenHeight READ screenHeight CONSTANT)
    Q_PROPERTY(qreal nScreenWidth READ nScreenWidth CONSTANT)
    Q_PROPERTY(bool isPad READ isPad CONSTANT)
public:
    toolkit::Texts language() const { return Config::language; }
    // This is a plain bool without a notifier, so it relies on the signal of the texts.
    // Config::setMotherLanguage() therefore sets it before it chooses them.
    bool isForeign() const { return Config::isForeign; }
    qreal pictureWidth() const { return Config::pictureWidth; }
    qreal pictureHeight() const { return Config::pictureHeight; }
    qreal screenWidth() const { return Config::screenWidth(); }
    qreal screenHeight() const { return Config::screenHeight(); }
    qreal nScreenWidth() const { return Config::nScreenWidth(); }
    bool isPad() const { return Config::isPhonType() == PhoneType::Pad; }

signals:
    void languageChanged();
    void pictureSizeChanged();

private:
    // The notifiers must be members: destroying one ends its registration, so none can call into
    // this object once it is gone.
    QPropertyNotifier m_language = Config::language.addNotifier([this] { emit languageChanged(); });
    QPropertyNotifier m_pictureWidth =
        Config::pictureWidth.addNotifier([this] { emit pictureSizeChanged(); });
    QPropertyNotifier m_pictureHeight =
        Config::pictureHeight.addNotifier([this] { emit pictureSizeChanged(); });
};

} // namespace shell
