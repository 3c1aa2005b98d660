// The scene on a display that the device's screen does not fit, where it is drawn scaled down in software.

#include "support/app_test.h"
#include "support/scene.h"
#include "toolkit/display/screen_picture.h"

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
        Rectangle {
            y: 200
            width: 100
            height: 100
            color: "white"
            clip: true

            Rectangle { y: -19.499999; width: 40; height: 20; radius: 8; color: "#ff8000" }
        })");
    const QImage shown = learner.screenshot();
    ASSERT_EQ(shown.size(), window().size());

    // Half a row of the card shows at the clip's top edge, between its rounded corners.
    const QPointF middle = screen().mapToScene({20, 200.25});
    const QRgb drawn = shown.pixel(middle.toPoint());
    EXPECT_LT(qBlue(drawn), 230) << "the card's last row is missing";
    EXPECT_GT(qRed(drawn), qBlue(drawn) + 20) << "the card's last row is not orange";
    // Below it, the card is cut off.
    EXPECT_EQ(shown.pixel(screen().mapToScene({20, 203}).toPoint()), qRgb(255, 255, 255));
}

// Painted directly, a scene scaled in software shows seams between its pieces and loses rows such as the
// card's above.
TEST_F(ScaledScene, IsPaintedAtTheScreensOwnSizeAndShownAsAPicture)
{
    startIn("en");
    const QList<QQuickItem*> shown = window().contentItem()->childItems();
    EXPECT_TRUE(std::ranges::any_of(shown, [](const QQuickItem* item) {
        return qobject_cast<const toolkit::ScreenPicture*>(item) && item->isVisible();
    }));
}

// Whatever the window's size, its own colour shows nowhere: painted in two colours, it looks the same.
TEST_F(ScaledScene, TheScreenCoversEveryPixelOfTheWindow)
{
    startIn("en");
    const auto shownOn = [this](const QColor& colour) {
        window().setColor(colour);
        learner.settle();
        return learner.screenshot();
    };
    for (const QSize size : {window().size(), QSize(333, 721), QSize(414, 896), QSize(520, 700)}) {
        window().resize(size);
        learner.settle();
        EXPECT_EQ(shownOn(Qt::magenta), shownOn(Qt::green)) << "at " << size.width() << "x" << size.height();
    }
}

// The check that every screen of the tour passes: no picture painted upside down.
TEST_F(ScaledScene, ALayerOrAMirroredEffectSourceIsFound)
{
    startIn("en");
    EXPECT_THAT(learner.upsideDownPictures(), testing::IsEmpty());
    add(R"(
        Item {
            width: 100
            height: 100

            Rectangle { objectName: "layered"; width: 50; height: 50; layer.enabled: true }
            ShaderEffectSource { width: 50; height: 50; sourceItem: parent }
        })");
    EXPECT_THAT(learner.upsideDownPictures(), testing::SizeIs(2));
}

} // namespace
} // namespace app
