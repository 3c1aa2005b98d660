#pragma once

#include "support/app_test.h"

namespace tour {

struct Setting {
    QString language;
    QString screenName;
    QSize screen;
    /// Below 1, the display is smaller than the device's screen and the scene is scaled to this share of it.
    qreal displayFit = 1;
};

/// Walks through screens in every mother language and on every class of device. `./run screenshots` keeps
/// the pictures.
class Tour : public support::AppTest, public testing::WithParamInterface<Setting> {
protected:
    Tour()
    {
        device.system.about.screen = GetParam().screen;
        displayFit = GetParam().displayFit;
    }

    void begin() { startIn(language()); }
    const QString& language() const { return GetParam().language; }
    /// Vietnamese has the kana chart only.
    bool hasLessons() const { return language() != "vi"; }

    /// Paints the screen as it is now, and checks that every text fits and has its glyphs and that no old
    /// paint is left.
    void shoot(const QString& name);
    /// Lets every slide, fade and bar come to its end.
    void comeToRest();
    /// Comes to rest first, with what loops for ever held where it stands, and checks that nothing moves in
    /// the picture.
    void shootAtRest(const QString& name);

private:
    /// Comes to rest, and holds what loops for ever until the learner lets go of it.
    void holdStill();
};

} // namespace tour
