// The scene on a display that the device's screen does not fit, where it is drawn scaled down in software.

#include "support/app_test.h"
#include "support/scene.h"
#include "support/warnings.h"
#include "toolkit/display/screen_picture.h"
#include "toolkit/display/stage.h"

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

    /// The window, with `colour` as its own, as it shows.
    QImage shownOn(const QColor& colour)
    {
        window().setColor(colour);
        learner.settle();
        return learner.screenshot();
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

/// Where the screen covers the window: the bounds of what looks the same whatever the window's own colour.
QRect coveredPart(const QImage& one, const QImage& other)
{
    QRect covered;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (one.pixel(x, y) == other.pixel(x, y))
                covered |= QRect(x, y, 1, 1);
        }
    }
    return covered;
}

// At the window's own sizes its colour shows nowhere: painted in two colours, it looks the same. Those are
// the device's, scaled to fit a display and rounded to whole pixels, which leaves either axis up to half a
// pixel off.
TEST_F(ScaledScene, TheScreenCoversEveryPixelOfTheWindow)
{
    startIn("en");
    const QSizeF device(toolkit::Stage::width(), toolkit::Stage::height());
    for (const qreal fit : {0.75, 0.7886, 0.6, 0.6523, 0.8, 0.8472, 0.9, 0.9537, 1.0}) {
        const QSize size = (device * fit).toSize();
        window().resize(size);
        learner.settle();
        EXPECT_EQ(shownOn(Qt::magenta), shownOn(Qt::green)) << "at " << size.width() << "x" << size.height();
    }
}

// A window reshaped by hand shows the whole screen in the device's proportions, centred, and its own colour
// around it.
TEST_F(ScaledScene, AWindowReshapedByHandKeepsTheDevicesProportions)
{
    startIn("en");
    const qreal deviceShape = toolkit::Stage::width() / toolkit::Stage::height();
    for (const QSize size : {QSize(520, 700), QSize(300, 900), QSize(1200, 900)}) {
        window().resize(size);
        learner.settle();
        const QImage onMagenta = shownOn(Qt::magenta);
        const QRect covered = coveredPart(onMagenta, shownOn(Qt::green));
        const std::string at = "at " + std::to_string(size.width()) + "x" + std::to_string(size.height());

        // The screen spans the window's shorter way, has the device's shape within a pixel, and sits in the
        // middle.
        EXPECT_TRUE(covered.width() >= size.width() - 1 || covered.height() >= size.height() - 1) << at;
        EXPECT_NEAR(covered.width(), covered.height() * deviceShape, 1.5) << at;
        EXPECT_NEAR(covered.left(), size.width() - 1 - covered.right(), 1.5) << at;
        EXPECT_NEAR(covered.top(), size.height() - 1 - covered.bottom(), 1.5) << at;
        // Beyond its edge, whose pixel it may half cover, the window shows its own colour.
        const QRect edge = covered.adjusted(-1, -1, 1, 1);
        for (const QPoint outside :
             {QPoint(edge.left() - 1, size.height() / 2), QPoint(edge.right() + 1, 0),
              QPoint(size.width() / 2, edge.top() - 1), QPoint(0, edge.bottom() + 1)}) {
            if (onMagenta.rect().contains(outside)) {
                EXPECT_EQ(onMagenta.pixel(outside), QColor(Qt::magenta).rgb()) << at;
            }
        }
    }
}

// The picture turns off its source's own requests for frames, which only a ShaderEffectSource is known to
// make; anything else it refuses, and so it says.
TEST_F(ScaledScene, APictureShowsAShaderEffectSourceOnly)
{
    startIn("en");
    const support::ExpectedWarning refused(
        "ScreenPicture shows a ShaderEffectSource only, not a QQuickImage");
    add(R"(
        import Sorvane.Toolkit

        Item {
            Image { id: image; width: 50; height: 50 }
            ScreenPicture { y: 50; width: 50; height: 50; source: image }
        })");
    learner.settle();
}

// A picture that finds no such request to turn off, as another Qt may make it otherwise, says so: each change
// would then be drawn twice, and nothing else would show it. The second of two pictures of one source finds
// the request gone.
TEST_F(ScaledScene, APictureThatFindsNoRequestToTurnOffSaysSo)
{
    startIn("en");
    const support::ExpectedWarning twice("found no request for a frame of its own to turn off");
    add(R"(
        import Sorvane.Toolkit

        Item {
            width: 100
            height: 100

            Rectangle { id: shape; width: 50; height: 50; color: "orange" }
            ShaderEffectSource {
                id: painter
                width: 0
                height: 0
                sourceItem: shape
                hideSource: true
                textureMirroring: ShaderEffectSource.NoMirroring
            }
            ScreenPicture { y: 50; width: 50; height: 50; source: painter }
            ScreenPicture { x: 50; y: 50; width: 50; height: 50; source: painter }
        })");
    learner.screenshot();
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
