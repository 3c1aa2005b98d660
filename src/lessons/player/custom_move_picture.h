#pragma once

#include "toolkit/panels/effect.h"
#include "toolkit/panels/panel.h"

namespace lessons {

/// The picture carousel: two slots, of which one is in view while the other waits to slide in.
class customMovePicture : public toolkit::Panel {
    Q_OBJECT
    QML_NAMED_ELEMENT(CustomMovePicture)
    QML_UNCREATABLE("Made by the player")
    Q_PROPERTY(QString image1 READ image1 NOTIFY changed)
    Q_PROPERTY(QString image2 READ image2 NOTIFY changed)
    Q_PROPERTY(qreal place1 READ place1 NOTIFY slid)
    Q_PROPERTY(qreal place2 READ place2 NOTIFY slid)
    Q_PROPERTY(qreal shift MEMBER m_shift NOTIFY slid)

public:
    enum class Direction { Next, Previous };

    explicit customMovePicture(QObject* host);

    /// Shows the first of these pictures.
    void setImageAc(const QStringList& pictures);

    /// Slides one page, unless a slide is running or there is no such page.
    void goToX(Direction direction);
    /// Slides the first picture in, also when it is in view.
    void reStart();
    void cleanAll();

    bool isMoving() const { return m_controlMove.isPlaying(); }

    QString image1() const { return m_images[0]; }
    QString image2() const { return m_images[1]; }
    /// Where a slot is, in widths of the carousel: 0 is in view.
    qreal place1() const { return placeOf(0); }
    qreal place2() const { return placeOf(1); }

signals:
    void slid();

private:
    qreal placeOf(int slot) const { return m_shift + (slot == m_centerSlot ? 0 : m_waitingSide); }
    void slideTo(int page, int fromSide);
    void endSlide();
    void rest();

    QStringList m_imageAc;
    int m_centerNum = 0;
    std::array<QString, 2> m_images;
    int m_centerSlot = 0;
    /// +1 while the waiting slot is on the right, -1 on the left.
    int m_waitingSide = 1;
    qreal m_shift = 0;
    toolkit::Effect m_controlMove;
};

} // namespace lessons
