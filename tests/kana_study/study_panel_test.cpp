/*
 * Checks the panel on which a learner studies one row of kana: choosing a kana, its tip, strokes
 * and words, the recording, the way to the two tests and the stored row. The panel is opened with
 * a row and a key under which that row is kept. It reaches its surroundings through events, for
 * which the tests add listeners, and through a callback that closes an overlay, for which a flag
 * stands in.
 */
#include "kana_study/study/learn_kana.h"
#include "kana_study/study_test.h"

namespace kana_study {
namespace {

class StudyPanel : public StudyTest {
protected:
    LearnKana& study(const records::KanaList& row, const QString& jsonStr = "cna225")
    {
        // Answers whether an overlay was open and clears the flag in the same step, so one back is
        // used up by the overlay and the next reaches the panel.
        return open<LearnKana>(jsonStr, row, [this] { return std::exchange(isOverlayOpen, false); });
    }
    LearnKana& studyIn(const QString& language, int row = rows::a)
    {
        startIn(language);
        // The key joins the language, an "a" and the row's number, as in "cna225".
        return study(kana_files::row(row), language + 'a' + QString::number(row));
    }
    bool has(const QString& control) { return !learner.findAll(control).isEmpty(); }

    bool isOverlayOpen = false;
};

TEST_F(StudyPanel, OpensSilentlyOnTheFirstKanaAndShowsAndPlaysTheOneTapped)
{
    studyIn("cn");
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(learner.textOf("leftGroup"), "あ\n平假名");
    EXPECT_EQ(learner.find("kana0").state(), "hasSelect");

    // Looking up the last word scrolls down to it. The assertion makes sure that leftGroup really
    // is out of sight, or its return after the tap would prove nothing.
    learner.find("word2");
    ASSERT_FALSE(learner.sees("leftGroup"));
    learner.tap("kana3");
    EXPECT_THAT(heard(), ElementsAre(soundOf("e")));
    EXPECT_TRUE(learner.sees("leftGroup"));
    EXPECT_EQ(learner.textOf("rightGroup"), "エ\n片假名");
    EXPECT_FALSE(learner.sees("kana0/selectionMark"));
    EXPECT_EQ(buttons(), "play record noRecord");

    learner.tap("playBtn");
    heard();
    // Tapping the selected kana while it plays starts it again rather than stopping it. With the
    // first tap and playBtn that makes three sounds.
    learner.tap("kana3");
    EXPECT_EQ(buttons(), "playing record noRecord");
    heard();
    EXPECT_EQ(device.speaker.played.count(soundOf("e")), 3);
}

TEST_F(StudyPanel, KeepsARowAsItWasFirstStudied)
{
    studyIn("cn");
    EXPECT_EQ(saved<records::KanaList>("learnAccna225")->at(4)->wordAc->size(), 3);

    restart();
    // Cleared after the restart, so that just the writes made by opening the row again are seen.
    device.storeFile.keysWritten.clear();
    // Another row under the key of the first: the stored row wins and nothing is written. Under a
    // key not used before, the row passed in is shown.
    study(kana_files::row(rows::ka));
    EXPECT_EQ(learner.textOf("kana0"), "あ/ア\na");
    EXPECT_THAT(device.storeFile.keysWritten, IsEmpty());

    study(kana_files::row(rows::ka), "fra225");
    EXPECT_EQ(learner.textOf("kana0"), "か/カ\nka");
}

TEST_F(StudyPanel, ShortRowsOfferOnlyHandwritingAndTwoLetterKanaGetWideItems)
{
    studyIn("cn", rows::kya);
    EXPECT_TRUE(learner.sees("examOne"));
    EXPECT_NEAR(learner.find("kana0").width(), 0.28 * 414, 0.01);
    const qreal place = learner.find("examTwo").x();

    studyIn("cn", rows::wa);
    EXPECT_FALSE(learner.sees("examOne"));
    EXPECT_NEAR(learner.find("kana0").width(), 0.16 * 414, 0.01);
    // The handwriting button keeps its place even where the button beside it is missing.
    EXPECT_EQ(learner.find("examTwo").x(), place);
}

TEST_F(StudyPanel, BothTestsGetTheRowAfterThePanelHasFallenSilent)
{
    LearnKana& panel = studyIn("cn");
    QList<TestKind> asked;
    // The checks run inside the listener because silence must be reached before the event is sent,
    // not merely some time after the tap.
    panel.addEventListener<OpenTestEvent>(OpenTestEvent::TYPE, &learner, [&](const OpenTestEvent& test) {
        asked.append(test.kind);
        EXPECT_EQ(test.ac, panel.ac());
        EXPECT_TRUE(device.speaker.isSilent());
        EXPECT_FALSE(device.microphone.isOpen());
    });

    learner.tap("playBtn");
    ASSERT_FALSE(heard().isEmpty());
    learner.tap("examOne");
    // The second test is opened out of a running recording, which is ended but kept, as hasRecord
    // shows below.
    learner.tap("recordBtn");
    learner.tap("examTwo");
    EXPECT_THAT(asked, ElementsAre(TestKind::Choose, TestKind::Write));
    EXPECT_EQ(buttons(), "play record hasRecord");
}

TEST_F(StudyPanel, BackClosesTheOverlayFirstAndCleaningLeavesNothingRunning)
{
    LearnKana& panel = studyIn("cn");
    isOverlayOpen = true;
    learner.pressBack();
    EXPECT_EQ(closeRequests, 0);
    learner.pressBack();
    learner.tap("close");
    EXPECT_EQ(closeRequests, 2);

    for (const char* button : {"playBtn", "recordBtn"}) {
        learner.tap(button);
        learner.wait(100ms);
        panel.backClean();
        EXPECT_THAT(heard(), IsEmpty());
        EXPECT_FALSE(device.microphone.isOpen());
        // The listener for the end of a sound has to be taken off the player, or it would still be
        // called for a panel that has been cleaned.
        EXPECT_FALSE(kanaPlayer().hasEventListener(CustomPlayMp3::MP3_PLAY_FINISH));
    }
}

TEST_F(StudyPanel, TheTipIsAPictureInEnglishAndATextOtherwise)
{
    studyIn("en");
    EXPECT_EQ(learner.find("memberImg").property("path"), "Asset/enJp/a.jpg");
    EXPECT_FALSE(has("memberStr"));

    const LearnKana& panel = studyIn("fr");
    EXPECT_EQ(learner.textOf("memberStr"), panel.ac()[0]->lSub);
    EXPECT_FALSE(has("memberImg"));
}

TEST_F(StudyPanel, EachKanaShowsOnlyTheBlocksThatItHas)
{
    startIn("cn");
    const records::KanaList row = kana_files::row(rows::a);
    // The list is const but its entries are pointers, so the kana themselves can be changed.
    // Without its lSub the first keeps just its words, a picture from elsewhere costs the third
    // its stroke clips, and the fourth loses both its writing and its words.
    row[0]->lSub.clear();
    row[2]->img = "Asset/enJp/a.jpg";
    row[3]->img.clear();
    row[3]->wordAc.reset();
    study(row);

    const QList<QStringList> expected{{"wordGroup"},
                                      {"member", "writeGroup", "wordGroup", "strokeClip"},
                                      {"member", "writeGroup", "wordGroup"},
                                      {"member"}};
    for (int kana = 0; kana < expected.size(); ++kana) {
        learner.tap("kana" + QString::number(kana));
        learner.tap("leftGroup");
        // Starts from the full set of blocks and removes the missing ones, which keeps the order
        // the same as in the expected lists.
        QStringList shown = expected[1];
        shown.removeIf([this](const QString& block) { return !has(block); });
        EXPECT_EQ(shown, expected[kana]) << kana;
    }
}

TEST_F(StudyPanel, TappingEitherScriptPlaysTheKanaAndTogglesBothStrokeClips)
{
    MemberKana& member = *studyIn("cn").member();
    learner.tap("leftGroup");
    EXPECT_THAT(heard(), ElementsAre(soundOf("a")));
    EXPECT_EQ(buttons(), "playing record noRecord");
    EXPECT_FALSE(has("kanaLabel"));
    // One tap starts the clips of both scripts: "あ" has three strokes and "ア" two.
    EXPECT_EQ(member.leftSwf()->strokes().size(), 3);
    EXPECT_EQ(member.rightSwf()->strokes().size(), 2);

    // Waits for the first sound to end, so that the one heard next can come from the second tap
    // alone.
    waitForSilence();
    learner.tap("rightGroup");
    EXPECT_THAT(heard(), ElementsAre(soundOf("a")));
    EXPECT_FALSE(has("strokeClip"));
    EXPECT_EQ(colorOf("rightGroup/kanaLabel"), QColor(0x303030));
    EXPECT_EQ(colorOf("leftGroup/kanaLabel"), QColor(0x5FBC9F));

    // Starts the clips once more, so that choosing another kana has something to clear. The left
    // script then is the dark one again.
    learner.tap("rightGroup");
    learner.tap("kana1");
    EXPECT_EQ(colorOf("leftGroup/kanaLabel"), QColor(0x303030));
    EXPECT_THAT(member.rightSwf()->strokes(), IsEmpty());
}

TEST_F(StudyPanel, AWordPlaysFromItsIconAndAsksForTheOverlayFromItsRow)
{
    LearnKana& panel = studyIn("fr");
    QStringList opened;
    panel.addEventListener<ShowMorePhoneticEvent>(
        ShowMorePhoneticEvent::TYPE, &learner,
        [&](const ShowMorePhoneticEvent& more) { opened.append(more.wordAc->at(more.index)->lSub); });
    EXPECT_EQ(learner.textOf("word0"), "<font color='#0000ff' face='kan'>あ</font>し\nashi\npied");

    // A recording is started before each of the two taps, as both the icon and the row have to end
    // it.
    learner.tap("recordBtn");
    learner.tap("word1/moreBtn");
    EXPECT_THAT(heard(), ElementsAre("Asset/kana/word/asa.mp3"));
    EXPECT_FALSE(device.microphone.isOpen());

    learner.tap("recordBtn");
    learner.tap("word2");
    // The event carries the whole word list and an index; index 2 leads to "aisu".
    EXPECT_THAT(opened, ElementsAre("aisu"));
    EXPECT_FALSE(device.microphone.isOpen());
}

TEST_F(StudyPanel, TheOneRecordingStaysWhenAnotherKanaIsSelected)
{
    studyIn("cn");
    learner.tap("recordBtn");
    learner.wait(500ms);
    learner.tap("kana1");
    EXPECT_FALSE(device.microphone.isOpen());
    // Choosing another kana ends the recording but does not discard it, so it can be played beside
    // the new kana.
    EXPECT_EQ(buttons(), "play record hasRecord");

    learner.tap("playRecordBtn");
    EXPECT_THAT(heard(), ElementsAre("recording"));
    // The recording ran for the 500 ms waited above; the tolerance covers the time that the taps
    // take.
    EXPECT_NEAR(device.speaker.lastSound.length().count(), 500, 60);
}

} // namespace
} // namespace kana_study
