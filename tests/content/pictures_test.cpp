/*
 * Composes drawings and scenes in a temporary content folder and checks the pixels or the error
 * that comes out. The fixture brings in the real picture sets and art, and a test adds its own
 * files with write. One test follows a drawing from Composer through encode to single pixels; the
 * other follows a scene file through composeLesson to the message of a PictureError.
 */
#include "pictures/artwork.h"
#include "pictures/picture_error.h"
#include "pictures/render.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

/// A content folder with the real drawings, to which a test adds its own.
class Pictures : public testing::Test {
protected:
    Pictures()
    {
        // The art is copied because tests write into it. The picture sets are only linked, so a
        // file written below them would land in the source tree.
        const fs::path real = SORVANE_SOURCE_DIR "/content";
        fs::create_directory_symlink(real / "picture-sets", content / "picture-sets");
        fs::copy(real / "art", content / "art", fs::copy_options::recursive);
    }

    fs::path write(const std::string& name, const std::string& text) const
    {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned. It creates no folders: art/marks has to come with the copied art.
        std::ofstream(content / name) << text;
        return content / name;
    }

    // Has to stay above content, whose initialiser reads its path.
    QTemporaryDir folder;
    fs::path content = folder.path().toStdString();
};

TEST_F(Pictures, ADrawingIsFittedIntoItsBoxAndInheritsParameters)
{
    write("art/square.svg", R"(<svg viewBox="-5 -5 10 10" data-colour="red">
                                 <rect x="-5" y="-5" width="10" height="10" fill="{colour}"/></svg>)");
    write("art/wrapper.svg", R"(<svg viewBox="-5 -5 10 10"><use href="art:square"/></svg>)");
    const std::string svg = pictures::Composer(content).composeText(
        R"(<svg width="60" height="20" viewBox="0 0 60 20">
             <use href="art:square" width="40" height="20"/>
             <use href="art:wrapper" x="40" width="20" data-colour="blue"/></svg>)",
        "squares.svg");

    const QImage png = QImage::fromData(pictures::encode(svg, "squares.png"));
    ASSERT_EQ(png.size(), QSize(60, 20));
    // The square of 10 units doubles to fit the height of 20 and is centred in the width of 40, so
    // it covers x from 10 to 29.
    EXPECT_EQ(qAlpha(png.pixel(9, 10)), 0);
    EXPECT_EQ(png.pixel(10, 0), qRgb(255, 0, 0));
    EXPECT_EQ(png.pixel(29, 19), qRgb(255, 0, 0));
    // The blue passes through the wrapper, which sets no colour itself, and replaces the square's
    // own red.
    EXPECT_EQ(png.pixel(59, 19), qRgb(0, 0, 255));
    // JPEG has no transparency, so the empty area has to turn white; the slack allows for lossy
    // compression.
    EXPECT_GT(qGray(QImage::fromData(pictures::encode(svg, "squares.jpg")).pixel(2, 10)), 250);
}

TEST_F(Pictures, AFaultIsReportedWithItsFileAndReason)
{
    write("art/marks/loop.svg", R"(<svg viewBox="0 0 1 1"><use href="art:marks/loop"/></svg>)");
    write("art/marks/open.svg", R"(<svg viewBox="0 0 1 1"><g fill="{colour}"/></svg>)");
    const pictures::Composer composer(content);

    // Each row holds the faulty part of a page, the file to be named and a piece of the reason. In
    // the last two the fault lies in a drawing, so the message has to name that drawing and not
    // the scene.
    const std::tuple<std::string, std::string, std::string> faults[] = {
        {"props: [[no-such-emoji, 0, 0, 9]]", "scene.yaml", "no-such-emoji"},
        {"props: [[teapot, 0, 0]]", "scene.yaml", "a prop is"},
        {"prop: []", "scene.yaml", "unknown key \"prop\""},
        {"cast: [{who: nina}]", "scene.yaml", "\"at\" is missing"},
        {"props: [[marks/loop, 0, 0, 9]]", "loop.svg", "uses itself"},
        {"props: [[marks/open, 0, 0, 9]]", "open.svg", "{colour}"},
    };
    for (const auto& [page, file, reason] : faults) {
        const fs::path scene = write("scene.yaml", "tile: {ground: sky, who: nina, thing: teapot}\n"
                                                   "pages: [{backdrop: hall, " +
                                                       page + "}]");
        try {
            pictures::composeLesson(composer, scene);
            ADD_FAILURE() << "accepted: " << page;
        } catch (const pictures::PictureError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(file), std::string::npos) << message;
            EXPECT_NE(message.find(reason), std::string::npos) << message;
        }
    }
}

} // namespace
