// The scene on a display that the device's screen does not fit, where it is drawn scaled down in software.

#include "support/app_test.h"
#include "support/scene.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace app {
namespace {

class ScaledScene : public support::AppTest {
protected:
    /// A display too small for the device leaves the window this share of its screen.
    ScaledScene() { displayFit = 0.75; }

    /// Adds a look to the screen, above everything on it.
    void add(const QByteArray& look)
    {
        QQmlComponent component(qmlEngine(&screen()));
        component.setData("import QtQuick\n" + look, {});
        m_added.reset(component.createWithInitialProperties({{"parent", QVariant::fromValue(&screen())}}));
        ASSERT_TRUE(m_added) << component.errorString().toStdString();
        m_added->setProperty("z", 1e9);
    }

    /// Where an item of the screen is drawn in the window.
    QRect placeOf(const QQuickItem* item)
    {
        return support::scene::rectOf(item).toAlignedRect() & QRect({}, window().size());
    }

private:
    std::unique_ptr<QObject> m_added;
};

/// How many colours the picture shows in that place; a missing picture leaves one or two.
int coloursIn(const QImage& shown, const QRect& place)
{
    QSet<QRgb> colours;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x)
            colours.insert(shown.pixel(x, y));
    }
    return int(colours.size());
}

TEST_F(ScaledScene, TheHomeListShowsEveryPictureOnALaterStart)
{
    startIn("en");
    for (int round = 0; round < 3; ++round) {
        const QImage shown = learner.screenshot();
        int pictures = 0;
        for (const QQuickItem* item : support::scene::visibleItems(window().contentItem())) {
            const QRect place = placeOf(item);
            if (!item->inherits("QQuickImage") || place.width() < 40 || place.height() < 40)
                continue;
            ++pictures;
            EXPECT_GT(coloursIn(shown, place), 20)
                << "start " << round + 1 << ": no picture in " << place.x() << "," << place.y() << " "
                << place.width() << "x" << place.height();
        }
        EXPECT_GE(pictures, 6);
        restart();
    }
}

// A list scrolled so that one row of a card's rounded bottom is left at its top edge, a hair short of the
// middle of a pixel. Qt 6.4 blits such a row, drawn upside down as it paints every layer in software, from
// far outside the corner's picture, and dies there now and then.
TEST_F(ScaledScene, ACardScrolledToTheLastRowOfItsCornersIsDrawn)
{
    startIn("en");
    add(R"(
        Item {
            y: 200
            width: 100
            height: 100
            clip: true

            Rectangle { y: -19.499999; width: 40; height: 20; radius: 8; color: "orange" }
        })");
    const QImage shown = learner.screenshot();
    EXPECT_EQ(shown.size(), window().size());
}

} // namespace
} // namespace app
