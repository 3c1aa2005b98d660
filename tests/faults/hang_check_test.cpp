// The check by which the trials tell a program that hangs from one that is only slow.

#include "support/desktop.h"
#include "support/pinger.h"
#include "support/real_app.h"

#include <QTest>

#include <csignal>

namespace faults {
namespace {

using namespace std::chrono_literals;

constexpr int patienceMilliseconds = 60'000;
constexpr auto stillness = 3s;
constexpr auto wayOfAnAnswer = 100ms;

/// As the system shows it: 'T' for stopped.
char stateOf(pid_t process)
{
    const QByteArray status = support::readFile(QString("/proc/%1/stat").arg(process));
    // The name in parentheses may hold spaces; the state follows it.
    const qsizetype state = status.lastIndexOf(')') + 2;
    return state < status.size() ? status[state] : '\0';
}

TEST(HangCheck, HearsFromARunningProgramAndNotFromAStoppedOne)
{
    support::Desktop desktop;
    const support::LocalServer server(support::serverFolder());
    support::RealApp app(server);
    app.launch("zh_CN");
    std::optional<support::Desktop::Window> window;
    const auto isShown = [&] {
        window = desktop.windowOf(app.process().processId());
        return window.has_value();
    };
    ASSERT_TRUE(QTest::qWaitFor(isShown, patienceMilliseconds));
    support::Pinger pinger(window->id);
    const auto answersAfter = [&](int answers) {
        return QTest::qWaitFor(
            [&] {
                pinger.silence();
                return pinger.answers() > answers;
            },
            patienceMilliseconds);
    };
    EXPECT_TRUE(answersAfter(0));

    const auto pid = pid_t(app.process().processId());
    ::kill(pid, SIGSTOP);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stateOf(pid) == 'T'; }));
    // An answer that it gave before it stopped may still be on its way.
    QTest::qWait(int(std::chrono::milliseconds(wayOfAnAnswer).count()));
    pinger.silence();
    const int answersBefore = pinger.answers();
    QTest::qWait(int(std::chrono::milliseconds(stillness).count()));
    EXPECT_GE(pinger.silence(), stillness);
    EXPECT_EQ(pinger.answers(), answersBefore);

    ::kill(pid, SIGCONT);
    EXPECT_TRUE(answersAfter(answersBefore));
}

} // namespace
} // namespace faults
