/*
 * Plays handwriting clips and checks them both by the clip's own count of written strokes and by
 * the colour of pixels in a screenshot. A separate test covers how a picture's path becomes the
 * path of its clip.
 */
#include "support/app_test.h"
#include "toolkit/strokes/stroke_clip.h"

namespace toolkit {
namespace {

using namespace std::chrono_literals;

class StrokeClips : public support::AppTest {
protected:
    void SetUp() override { startIn("en"); }

    /// Whether the screen shows dark ink near the end of a stroke.
    bool isInked(const QPainterPath& stroke)
    {
        const QImage screen = learner.screenshot();
        // Stroke points are fractions of a square as wide as the screen and centred in its height.
        // On a screen of 400 by 800 the corner lies at y = 200, so the point (0.5, 0.5) falls on
        // pixel (200, 400).
        const QPointF corner(0, (screen.height() - screen.width()) / 2.0);
        const QColor color =
            screen.pixelColor((corner + stroke.pointAtPercent(0.9) * screen.width()).toPoint());
        return color == QColor("#22384A");
    }
};

TEST_F(StrokeClips, WritesOneStrokeAfterTheOtherAndComesToRest)
{
    auto& clip = show<StrokeClip>();
    // The stem becomes Asset/jpWrite/swf/1-1, and the suffix makes it 1-1-1, the clip that the
    // next test names directly.
    clip.load(strokeClipStem("Asset/jpWrite/1-1.jpg") + "-1");
    // Waits for at least one stroke, since another may be finished between two looks; the third
    // must still be missing.
    learner.waitUntil([&] { return clip.written() >= 1; });
    ASSERT_EQ(clip.strokes().size(), 3);
    EXPECT_TRUE(isInked(clip.strokes()[0]));
    EXPECT_FALSE(isInked(clip.strokes()[2]));

    learner.wait(30s);
    EXPECT_EQ(clip.written(), 3);
    EXPECT_TRUE(isInked(clip.strokes()[2]));
}

TEST_F(StrokeClips, AnUnloadedOrMissingClipShowsNothing)
{
    auto& clip = show<StrokeClip>();
    clip.load("Asset/jpWrite/swf/1-1-1");
    learner.wait(400ms);
    // Unloading early in the clip must also stop what is under way, so that no strokes turn up
    // during the next two seconds.
    clip.unload();
    learner.wait(2s);
    EXPECT_TRUE(clip.strokes().isEmpty());
    EXPECT_EQ(clip.written(), 0);

    clip.load("Asset/jpWrite/swf/99-1-1");
    learner.wait(2s);
    EXPECT_TRUE(clip.strokes().isEmpty());
}

TEST(StrokeClipStem, OnlyPicturesNamedByRowAndPlaceHaveClips)
{
    EXPECT_EQ(strokeClipStem("Asset/jpWrite/10-2.jpg"), "Asset/jpWrite/swf/10-2");
    // Each path breaks the pattern in its own way: empty, no numbers, no folder, and another file
    // ending.
    for (const char* picture : {"", "Asset/jpWrite/a.jpg", "1-1.jpg", "Asset/jpWrite/1-1.png"})
        EXPECT_EQ(strokeClipStem(picture), "") << picture;
}

} // namespace
} // namespace toolkit
