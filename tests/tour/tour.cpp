/*
 * Runs the tour once for each pairing of language and screen, and provides the steps that bring
 * the app to rest and check a picture of it. shootAtRest holds the endless motions, paints and
 * checks, makes sure that the clock stayed idle, and only then lets the motions go. Pictures are
 * kept on disk only while SORVANE_SCREENSHOTS names a folder.
 */
#include "tour/tour.h"

#include "toolkit/display/stage.h"

#include <QDir>

namespace tour {
namespace {

using namespace std::chrono_literals;

// Longer than any pause within a motion, such as between the strokes of a clip.
constexpr auto stillness = 2s;
// Far longer than any motion; what moves for longer never rests.
constexpr auto timeToComeToRest = 30s;

std::vector<Setting> allSettings()
{
    using namespace support::screens;
    std::vector<Setting> settings;
    for (const QString language : {"cn", "trcn", "en", "ko", "fr", "vi", "idn"}) {
        settings.push_back({language, "tall", tallPhone});
        settings.push_back({language, "small", {320, 568}});
        settings.push_back({language, "tablet", tablet});
    }
    // As the windows of a 1366x768 and a 1280x1024 display leave them.
    constexpr qreal share = toolkit::Stage::displayShare;
    for (const QString language : {"cn", "fr"}) {
        // The fit is the height that a window may take divided by the height of the device's
        // screen, so the whole screen fits on the display.
        settings.push_back({language, "tallOn1366x768", tallPhone, share * 768 / tallPhone.height()});
        settings.push_back({language, "tabletOn1280x1024", tablet, share * 1024 / tablet.height()});
    }
    return settings;
}

} // namespace

void Tour::shoot(const QString& name)
{
    const QImage picture = learner.screenshot();
    EXPECT_THAT(learner.clippedTexts(), testing::IsEmpty()) << "on " << name;
    EXPECT_EQ(learner.stalePaint(picture), QRect()) << "on " << name;
    EXPECT_THAT(learner.textsLackingGlyphs(), testing::IsEmpty()) << "on " << name;
    EXPECT_THAT(learner.upsideDownPictures(), testing::IsEmpty()) << "on " << name;

    if (const QString folder = qEnvironmentVariable("SORVANE_SCREENSHOTS"); !folder.isEmpty()) {
        const QDir own(folder + '/' + language() + '-' + GetParam().screenName);
        EXPECT_TRUE(own.mkpath(".") && picture.save(own.filePath(name + ".png")));
    }
}

void Tour::holdStill()
{
    learner.wait(0ms);
    learner.waitUntil(
        [this] {
            // Repeated at each check, since an endless motion that starts during the wait would
            // otherwise keep the clock busy until the time runs out.
            learner.holdEndlessMotions();
            return device.clock.isIdleFor(stillness);
        },
        timeToComeToRest);
}

void Tour::comeToRest()
{
    holdStill();
    learner.letGoOfEndlessMotions();
}

void Tour::shootAtRest(const QString& name)
{
    holdStill();
    shoot(name);
    // Must come before the motions are let go, as they would make the clock busy again.
    EXPECT_TRUE(device.clock.isIdleFor(stillness)) << name << " began to move while it was painted";
    learner.letGoOfEndlessMotions();
}

INSTANTIATE_TEST_SUITE_P(Everywhere, Tour, testing::ValuesIn(allSettings()), [](const auto& info) {
    // GoogleTest accepts only letters, digits and underscores here and wants each name once, as in
    // "cn_tallOn1366x768".
    return (info.param.language + '_' + info.param.screenName).toStdString();
});

} // namespace tour
