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
    Q_PROPERTY(QString localLanguage READ localLanguage NOTIFY languageChanged)
    Q_PROPERTY(bool isForeign READ isForeign NOTIFY languageChanged)
    Q_PROPERTY(bool isShowLM READ isShowLM NOTIFY isShowLMChanged)
    Q_PROPERTY(qreal pictureWidth READ pictureWidth NOTIFY pictureSizeChanged)
    Q_PROPERTY(qreal pictureHeight READ pictureHeight NOTIFY pictureSizeChanged)
    Q_PROPERTY(qreal screenWidth READ screenWidth CONSTANT)
    Q_PROPERTY(qreal screenHeight READ screenHeight CONSTANT)
    Q_PROPERTY(qreal nScreenWidth READ nScreenWidth CONSTANT)
    Q_PROPERTY(bool isPad READ isPad CONSTANT)
    Q_PROPERTY(bool isPhoneX READ isPhoneX CONSTANT)
public:
    toolkit::Texts language() const { return Config::language; }
    QString localLanguage() const { return Config::localLanguage; }
    bool isForeign() const { return Config::isForeign; }
    bool isShowLM() const { return Config::isShowLM; }
    qreal pictureWidth() const { return Config::pictureWidth; }
    qreal pictureHeight() const { return Config::pictureHeight; }
    qreal screenWidth() const { return Config::screenWidth(); }
    qreal screenHeight() const { return Config::screenHeight(); }
    qreal nScreenWidth() const { return Config::nScreenWidth(); }
    bool isPad() const { return Config::isPhonType() == PhoneType::Pad; }
    bool isPhoneX() const { return Config::isPhonType() == PhoneType::PhoneX; }

signals:
    void languageChanged();
    void isShowLMChanged();
    void pictureSizeChanged();

private:
    QPropertyNotifier m_language = Config::language.addNotifier([this] { emit languageChanged(); });
    QPropertyNotifier m_isShowLM = Config::isShowLM.addNotifier([this] { emit isShowLMChanged(); });
    QPropertyNotifier m_pictureWidth =
        Config::pictureWidth.addNotifier([this] { emit pictureSizeChanged(); });
    QPropertyNotifier m_pictureHeight =
        Config::pictureHeight.addNotifier([this] { emit pictureSizeChanged(); });
};

} // namespace shell
