#pragma once

#include "records/home_list_item.h"
#include "toolkit/panels/panel.h"

namespace shell {

/// One tile of the course list, with the shade that shrinks as its lesson arrives.
class HomePageRender : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the home view")
    Q_PROPERTY(QString source READ source CONSTANT)
    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(QString subject READ subject CONSTANT)
    Q_PROPERTY(qreal topRect READ topRect NOTIFY changed)
    Q_PROPERTY(bool playState READ playState NOTIFY changed)
public:
    /// Bubbles, for the lesson controller.
    static inline const QString TAP_TILE = "tapTile";

    HomePageRender(QObject* host, toolkit::Ref<records::HomeListItem> item);

    records::HomeListItem& data() const { return *m_data; }
    const toolkit::Ref<records::HomeListItem>& item() const { return m_data; }
    bool isKanaEntry() const { return m_data->type.isEmpty() || m_data->type == "0"; }

    QString source() const { return m_data->source; }
    /// The title's first line, and the rest of it.
    QString heading() const { return m_data->title.section('\n', 0, 0); }
    QString subject() const { return m_data->title.section('\n', 1); }

    /// The shade's height, as a share of the tile's.
    qreal topRect() const { return m_topRect; }
    /// Sizes the shade from the item's `loadRate`.
    void setRate();
    /// Whether the tile shows that its lesson is downloading.
    bool playState() const { return m_playState; }
    void setPlayState(bool isLoading) { assign(m_playState, isLoading); }

    Q_INVOKABLE void tap() { dispatchEvent(TAP_TILE, toolkit::Event::Bubbles); }

private:
    toolkit::Ref<records::HomeListItem> m_data;
    qreal m_topRect = 0;
    bool m_playState = false;
};

} // namespace shell
