/*
 * Gives the lesson tests a whole app whose first lesson is small and known, along with the steps
 * that a learner takes in it. The constructor replaces the lesson file before a test starts the
 * app; openFirstLesson then starts it and enters the lesson, and the other helpers need a lesson
 * open or a sound requested. Each step lets time pass afterwards, so that the next tap does not
 * meet a moving view.
 */
#pragma once

#include "lessons/screen/class_view.h"
#include "lessons/store/down_load.h"
#include "shell/home/sorvane_janpanese_view.h"
#include "support/app_test.h"

namespace lessons {

using namespace std::chrono_literals;
using shell::Config;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

/// The whole app, with a small first lesson of three lines on two pages.
class LessonTest : public support::AppTest {
protected:
    LessonTest()
    {
        for (const QString folder : {"XML/", "EnXML/"})
            device.files.replace(folder + "272.xml", lessonFile(twoPages));
    }

    // The slides go in as raw XML. A test may therefore pass broken or shortened slides.
    static QByteArray lessonFile(const QByteArray& slides, const QByteArray& notes = "注释")
    {
        return "<xml><important>" + notes + "</important><title>題</title>" + slides + "</xml>";
    }

    // The gaps are deliberate test data: the second line has no lmSub and the second page no
    // video. Words give their sound as mp3Url, below the lesson's Word folder, and do not count as
    // a page.
    static inline const QByteArray twoPages = R"(
        <slides pictureUrl="/slideShow/image/01-01.jpg" videoUrl="01-01.flv">
          <dialogLines jpSub="いち" lmSub="ichi" cnSub="一" enSub="one" jpMp3Url="/slideShow/sound/1-1.mp3"/>
          <dialogLines jpSub="に" cnSub="二" enSub="two" jpMp3Url="/slideShow/sound/1-2.mp3"/>
        </slides>
        <slides pictureUrl="/slideShow/image/01-02.jpg">
          <dialogLines jpSub="さん" lmSub="san" cnSub="三" enSub="three" jpMp3Url="/slideShow/sound/2-1.mp3"/>
        </slides>
        <slides type="word">
          <dialogLines jpSub="ねこ" lmSub="neko" cnSub="猫" enSub="cat" mp3Url="/1.mp3"/>
          <dialogLines jpSub="いぬ" cnSub="狗" enSub="dog" mp3Url="/2.mp3"/>
        </slides>)";

    /// Lessons count from 1, like their tiles.
    void openLesson(int number)
    {
        learner.tap("tile" + QString::number(number));
        learner.waitUntil([this] { return isInLesson(); });
        learner.wait(300ms);
    }

    void openFirstLesson(const QString& language = "cn")
    {
        startIn(language);
        openLesson(1);
    }

    // The cast gives null for a view of another class, and so false.
    bool isInLesson() { return dynamic_cast<ClassView*>(navigator().activeView()); }
    LearnClassView& player() { return *view<ClassView>().learn(); }

    /// The last folder and the name of what is to be heard now, such as "sound/1-1".
    QString sound() const { return shortName(device.speaker.playing().join('+')); }
    QStringList soundsPlayed() const
    {
        QStringList names;
        for (const QString& path : device.speaker.played)
            names.append(shortName(path));
        return names;
    }

    void waitToHear(const QString& name)
    {
        learner.waitUntil([&] { return sound() == name; });
    }
    void waitForSilence() { waitToHear({}); }
    /// Long enough for a sound to load.
    void moment() { learner.wait(50ms); }

    void back()
    {
        learner.pressBack();
        learner.wait(400ms);
    }

    void swipe(int offset)
    {
        learner.drag("movePictureGroup", {offset * 120.0, 0});
        learner.wait(500ms);
    }

    void skipToEnd()
    {
        // Two pages take two swipes: the first leads to page 2, the second past it to the end
        // panel.
        for (int page = 0; page < DownLoad::getInstance().lesson().pvArray.size(); ++page)
            swipe(-1);
    }

    void flipSwitch(const QString& name)
    {
        learner.tap("menu");
        learner.wait(400ms);
        learner.tap(name);
        // Going back closes the menu, so that the lesson is in front again.
        back();
    }

private:
    // Turns ClassAsset/272/slideShow/sound/1-1.mp3 into sound/1-1. The lesson's number is lost,
    // and an empty path stays empty, which is what waitForSilence relies on.
    static QString shortName(const QString& path) { return path.section('/', -2).remove(".mp3"); }
};

} // namespace lessons
