/*
 * Checks that a picture named to the constructor and one first asked for later both equal the file
 * decoded directly, that a requested size is honoured, and that a missing file gives a null image.
 */
#include "support/app_test.h"
#include "toolkit/display/early_pictures.h"

namespace toolkit {
namespace {

using EarlyPicturesTest = support::RuntimeTest;

TEST_F(EarlyPicturesTest, HandsOverWhatItDecodedAheadAndDecodesTheRestWhenAsked)
{
    const QString ahead = "Asset/splash/ios.png";
    const QString later = "Picture/1.jpg";
    const QImage aheadPicture(device.files.locate(ahead));
    const QImage laterPicture(device.files.locate(later));
    // Two null images compare equal, so without these checks an unreadable file would let the
    // comparisons below pass.
    ASSERT_FALSE(aheadPicture.isNull());
    ASSERT_FALSE(laterPicture.isNull());

    EarlyPictures pictures({ahead});
    // The second round shows that handing the picture over once does not use it up.
    for (int request = 0; request < 2; ++request) {
        QSize size;
        EXPECT_EQ(pictures.requestImage(ahead, &size, {}), aheadPicture) << request;
        EXPECT_EQ(size, aheadPicture.size());
    }
    QSize size;
    EXPECT_EQ(pictures.requestImage(later, &size, {}), laterPicture);
    const QSize half = laterPicture.size() / 2;
    EXPECT_EQ(pictures.requestImage(later, &size, half).size(), half);
    EXPECT_EQ(size, half);
    EXPECT_TRUE(pictures.requestImage("Picture/missing.jpg", &size, {}).isNull());
}

} // namespace
} // namespace toolkit
