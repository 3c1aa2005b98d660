/*
 * Fills in the feedback form as a learner would and checks the request that leaves the device, the
 * toasts and the place of the form's box. Each test opens the form through the side menu. Taps
 * return before their effects are complete, so the tests look both before and after settling.
 */
#include "support/app_test.h"
#include "support/scene.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace shell {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Feedback : public support::AppTest {
protected:
    void openForm()
    {
        startIn("cn");
        learner.open("menu");
        learner.tap("backQuestion");
    }
    void fill(const QString& input, const QString& text)
    {
        learner.tap(input);
        learner.type(text);
    }
    QRectF box() { return support::scene::rectOf(&learner.find("typeGroup")); }
};

TEST_F(Feedback, ArrivesAsTypedAndTheSenderIsRemembered)
{
    // Quotes, markup, a backslash, a line break and a character outside the basic plane must all
    // reach the service unchanged.
    const QString question = "\"は\" <b>or</b> \\が?\n🙂";
    settings.formCredential = "c2VjcmV0";
    openForm();
    fill("nameTxt", "Léa");
    fill("questionStr", question);
    learner.open("submit");

    ASSERT_EQ(device.http.posts().size(), 1);
    const platform::HttpRequest post = device.http.posts().first();
    EXPECT_EQ(post.url, settings.formService + "api/v1/forms/feedback");
    // The credential from the settings is sent as it stands, without being encoded again.
    EXPECT_EQ(post.headers["Authorization"], "Basic c2VjcmV0");
    EXPECT_EQ(post.headers["Content-Type"], "application/json");
    const QJsonObject expected{{"field_1", "Léa"},     {"field_3", question},
                               {"field_4", "android"}, {"field_5", "phone"},
                               {"field_6", "1.0.0"},   {"field_8", "device-7_com.tovexa.sorvane"}};
    // QJsonObject sorts its keys, so the bytes can be compared whatever order the fields were
    // listed in.
    EXPECT_EQ(post.body, QJsonDocument(expected).toJson(QJsonDocument::Compact));
    EXPECT_EQ(learner.textOf("toast"), "提交成功");

    openForm();
    EXPECT_EQ(learner.textOf("nameTxt"), "Léa");
}

TEST_F(Feedback, SuccessIsToldOnlyWhenTheServiceAccepted)
{
    const QString failure = "网络异常，请检查网络连接！";
    device.http.answer("forms/feedback", {.status = 500});
    openForm();
    fill("questionStr", "ab");
    learner.open("submit");
    // Two characters are too few to be sent; the third, typed below, is enough.
    EXPECT_TRUE(device.http.posts().isEmpty());

    fill("questionStr", "c");
    learner.tap("submit");
    // Nothing may be said before the answer is in.
    EXPECT_TRUE(device.system.toasts.isEmpty());
    learner.settle();
    EXPECT_THAT(device.system.toasts, ElementsAre(failure));

    device.http.isOnline = false;
    learner.wait(5s);
    learner.tap("submit");
    // After the wait the lost connection is already known, so this toast comes at once. Settling
    // must not add another.
    EXPECT_EQ(device.system.toasts.size(), 2);
    learner.settle();
    EXPECT_THAT(device.system.toasts, ElementsAre(failure, failure));
    // The text stays after a failure, so that it can be sent again.
    EXPECT_EQ(learner.textOf("questionStr"), "abc");
}

TEST_F(Feedback, TheBoxMeetsTheKeyboardOnlyWhileThereIsOne)
{
    openForm();
    const QRectF resting = box();
    learner.open("questionStr");
    // No keyboard edge is set yet, so the focus alone must not move the box.
    EXPECT_EQ(box(), resting);
    learner.tapAt({20, 800});

    device.system.keyboardEdge = 440;
    learner.tap("questionStr");
    // Back comes before anything has settled, so the box has to return from the middle of its way.
    learner.pressBack();
    learner.settle();
    EXPECT_EQ(box(), resting);

    learner.open("questionStr");
    EXPECT_EQ(box().bottom(), 440);
    // The first back takes only the keyboard away; the second closes the form.
    learner.pressBack();
    learner.settle();
    EXPECT_EQ(box(), resting);
    learner.pressBack();
    EXPECT_FALSE(learner.sees("feeBack"));
}

} // namespace
} // namespace shell
