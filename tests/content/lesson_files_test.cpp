/*
 * Checks the home list and the lesson files of each edition, along with the pictures, sounds and
 * videos they refer to. The fixture runs one XPath query over every lesson and passes each node to
 * a check together with the lesson's id. The id matters because one lesson's media lie in the
 * package and the others' on the server. Slides without a type are the pages of a lesson, and
 * those of type "word" are its vocabulary.
 */
#include "package.h"

#include <QImageReader>
#include <QRegularExpression>

using namespace package;

namespace {

constexpr int packagedId = 272;
constexpr int unusedId = 288;
constexpr int lastId = 308;
// The length of a normal recording divided by that of its slow one.
constexpr double slowSpeed = 0.7;

// From 272 to 308 there are 37 numbers; without 288 they leave 36 lessons.
QList<int> lessonIds()
{
    QList<int> ids;
    for (int id = packagedId; id <= lastId; ++id)
        ids << id;
    ids.removeOne(unusedId);
    return ids;
}

// The path follows the id directly and so has to bring its own slash: 272 with /a.jpg becomes
// ClassAsset/272/a.jpg in the package, and 273 becomes 273/a.jpg on the server.
QString media(int id, const QString& path)
{
    const QString relative = QString::number(id) + path;
    return id == packagedId ? packaged("ClassAsset/" + relative) : served(relative);
}

class LessonFiles : public testing::TestWithParam<Edition> {
protected:
    QString translation() const { return GetParam().isChinese() ? "cnSub" : GetParam().code + "Sub"; }

    /// Checks the nodes that `query` finds in each lesson, of which there must be `fewest` or more.
    void forEach(const char* query, std::size_t fewest,
                 const std::function<void(int id, pugi::xml_node)>& check) const
    {
        for (const int id : lessonIds()) {
            SCOPED_TRACE(id);
            const pugi::xml_document file = load(packaged(GetParam().folder + QString::number(id) + ".xml"));
            const pugi::xpath_node_set found = file.select_nodes(query);
            // The minimum holds for each lesson by itself, so a query that finds nothing cannot
            // pass unnoticed.
            EXPECT_GE(found.size(), fewest);
            for (const pugi::xpath_node& each : found)
                check(id, each.node());
        }
    }
};

TEST_P(LessonFiles, TheHomeListHasATileForTheKanaAndForEachLesson)
{
    const pugi::xml_document list = load(packaged(GetParam().folder + "navigator.xml"));
    const QList<pugi::xml_node> tiles = children(list.child("xml"), "Asset");
    // One tile for the kana and 36 for the lessons make 37.
    EXPECT_EQ(tiles.size(), 1 + lessonIds().size());
    for (const pugi::xml_node tile : tiles) {
        EXPECT_STREQ(tile.attribute("type").value(), tile == tiles.first() ? "0" : "1");
        EXPECT_TRUE(has(tile, {"text", GetParam().code + "Title"}));
        EXPECT_TRUE(isPicture(packaged(attribute(tile, "picture"))));
    }
}

TEST_P(LessonFiles, ALessonHasATitleNotesInChineseAndItsWordsLast)
{
    forEach("/xml", 1, [](int, pugi::xml_node lesson) {
        EXPECT_STRNE(lesson.child_value("title"), "");
        // Works in both directions: Chinese editions must have the notes, and the others must not.
        EXPECT_EQ(bool(lesson.child("important").text()), GetParam().isChinese());
        EXPECT_STREQ(lesson.last_child().attribute("type").value(), "word");
    });
}

TEST_P(LessonFiles, EveryPageHasItsPictureAndVideo)
{
    forEach("/xml/slides[not(@type)]", 3, [](int id, pugi::xml_node page) {
        const QString picture = media(id, attribute(page, "pictureUrl"));
        const QSize size = QImageReader(picture).size();
        EXPECT_TRUE(isPicture(picture));
        // Demands 4:3 without rounding: 640 by 480 gives 1920 on both sides. An unreadable picture
        // has the size -1 by -1 and fails here too.
        EXPECT_EQ(size.width() * 3, size.height() * 4);
        // Videos come from the server even for the lesson whose other media are packaged.
        EXPECT_TRUE(isVideo(served("video/" + attribute(page, "videoUrl"))));
    });
}

TEST_P(LessonFiles, EveryLineIsTranslatedCutAndSpokenAtBothSpeeds)
{
    // The shortest match removes each reading separately. A greedy one would swallow the text
    // between the first and the last bracket of a line.
    const QRegularExpression reading(R"(\(.*?\))");
    forEach("/xml/slides[not(@type)]/dialogLines", 10, [&](int id, pugi::xml_node line) {
        EXPECT_TRUE(has(line, {"jpSub", "lmSub", translation()}));
        EXPECT_EQ(attribute(line, "practiseSub").remove('*'), attribute(line, "jpSub").remove(reading));

        const QString sound = media(id, attribute(line, "jpMp3Url"));
        const QString slowSound = media(id, attribute(line, "jpMp3Url").replace("/sound/", "/slowSound/"));
        EXPECT_TRUE(isSound(sound));
        // A sound of 2.1 seconds fits a slow one of 3.0. An unreadable slow file counts as 0
        // seconds, and the quotient is then far off or no number, which fails.
        EXPECT_NEAR(secondsOf(sound) / secondsOf(slowSound), slowSpeed, 0.05) << slowSound.toStdString();
    });
}

TEST_P(LessonFiles, NoExercisePoolShowsItsAnswer)
{
    std::size_t exercises = 0;
    forEach("/xml/slides[not(@type)]/dialogLines", 10, [&](int, pugi::xml_node line) {
        const QStringList chunks = attribute(line, "practiseSub").split('*');
        // Only lines cut into 3 to 15 chunks count as exercises.
        if (chunks.size() < 3 || chunks.size() > 15)
            return;
        QStringList pool = chunks;
        pool.sort();
        // The pool stands for the chunks in sorted order. A line cut as c*a*b passes, whereas
        // a*b*c would already be in its right order and fails.
        EXPECT_NE(pool, chunks) << attribute(line, "jpSub").toStdString();
        ++exercises;
    });
    // The total over all lessons is exact, so adding or recutting lines can require a new number
    // here.
    EXPECT_EQ(exercises, 375U);
}

TEST_P(LessonFiles, EveryWordIsTranslatedAndSpoken)
{
    forEach("/xml/slides[@type='word']/dialogLines", 8, [&](int id, pugi::xml_node word) {
        EXPECT_TRUE(has(word, {"jpSub", "lmSub", translation()}));
        EXPECT_TRUE(isSound(media(id, "/Word" + attribute(word, "mp3Url"))));
    });
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LessonFiles, testing::ValuesIn(lessonEditions));

} // namespace
