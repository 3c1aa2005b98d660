/*
 * Holds what the top bar shows and turns its taps into bubbling events. The owner sets the title
 * and the visible buttons through the setters, and QML reads them as properties. A tap changes
 * nothing in the bar itself; a listener on the bar or further up decides what follows.
 */
#pragma once

#include "toolkit/panels/panel.h"

#include <QColor>

namespace shell {

/// The top bar of the home view and of the lesson screen.
class TopNavigatorGroup : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its host")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool isInLesson MEMBER m_isInLesson CONSTANT)
    Q_PROPERTY(bool backVisible READ backVisible NOTIFY changed)
    Q_PROPERTY(bool keyVisible READ keyVisible NOTIFY changed)
    Q_PROPERTY(QColor topColor READ topColor CONSTANT)
public:
    enum class Place { Home, Lesson };

    static inline const QString BACK_EVENT = "backEvent";
    static inline const QString KEY_SHOW_EVENT = "keyShowEvent";
    static inline const QString CALL_OUT_EVENT = "callOutEvent";

    TopNavigatorGroup(QObject* host, Place place);

    QString title() const { return m_title; }
    void setTitle(const QString& title) { assign(m_title, title); }
    bool backVisible() const { return m_backVisible; }
    void setBackVisible(bool visible) { assign(m_backVisible, visible); }
    bool keyVisible() const { return m_keyVisible; }
    void setKeyVisible(bool visible) { assign(m_keyVisible, visible); }
    QColor topColor() const { return m_topColor; }

    Q_INVOKABLE void tapBack() { dispatchEvent(BACK_EVENT, toolkit::Event::Bubbles); }
    Q_INVOKABLE void tapKey() { dispatchEvent(KEY_SHOW_EVENT, toolkit::Event::Bubbles); }
    Q_INVOKABLE void pressMenu() { dispatchEvent(CALL_OUT_EVENT, toolkit::Event::Bubbles); }

private:
    QString m_title;
    // Until the owner says otherwise, the back button is hidden and the key button is shown.
    bool m_backVisible = false;
    bool m_keyVisible = true;
    // Has no default, because the constructor sets it and then chooses the colour by it. QML reads
    // both as constants, so they must not change later.
    bool m_isInLesson;
    QColor m_topColor;
};

} // namespace shell
