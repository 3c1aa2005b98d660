#pragma once

#include "toolkit/panels/effect.h"
#include "toolkit/panels/interfaces.h"
#include "toolkit/panels/panel.h"

namespace kana_chart {

/// A container that slides up over the screen and holds one activity, under a cover until that is ready.
class PlayGroup : public toolkit::Panel, public toolkit::IAndroidBack {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the chart")
    Q_PROPERTY(toolkit::Panel* activity READ activity NOTIFY activityChanged)
    Q_PROPERTY(toolkit::Panel* cover READ cover CONSTANT)
    Q_PROPERTY(bool fillsScreen READ fillsScreen NOTIFY changed)
public:
    using Ending = toolkit::Effect::Ending;

    PlayGroup(QObject* host, platform::Duration revealTime);

    /// Comes up with its cover opaque. The container is visible from now until it is down again.
    void slideUp(const Ending& ended);
    void slideDown(const Ending& ended = {});
    bool fillsScreen() const { return m_fillsScreen; }

    /// Takes a panel that was made with this container as its host.
    void hold(toolkit::Panel* activity);
    void reveal() { m_coverFade.play(1, 0); }
    /// Cleans and removes the activity, if there is one.
    void empty();

    /// Passes the key on to the activity, unless the container is moving.
    void androidBack() override;

    toolkit::Panel* activity() const { return m_activity; }
    toolkit::Panel* cover() { return &m_cover; }

signals:
    void activityChanged();

private:
    toolkit::Panel* m_activity = nullptr;
    toolkit::Panel m_cover{this};
    bool m_fillsScreen = false;
    toolkit::Effect m_yUp;
    toolkit::Effect m_yDown;
    toolkit::Effect m_coverFade;
};

} // namespace kana_chart
