/*
 * Sends real requests through QtHttp to servers on this machine, so that both the client and the
 * support server are tested. The fixture serves one folder and keeps a second file beside it that
 * must stay out of reach. Every test goes through ask, which turns the callback into a plain
 * return value; the last one talks to a faulty server of its own.
 */
#include "platform/qt/qt_http.h"
#include "support/local_server.h"
#include "support/printers.h"

#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace platform {
namespace {

using namespace std::chrono_literals;

class RealHttp : public testing::Test {
protected:
    RealHttp()
    {
        // The server member already exists here, and the files are put into its folder afterwards.
        support::writeFile(folder.filePath("served/a.mp3"), "0123456789");
        support::writeFile(folder.filePath("secret"), "secret");
        // The link lies inside the served folder but leads out of it.
        QFile::link(folder.filePath("secret"), folder.filePath("served/link"));
    }

    HttpAnswer ask(const HttpRequest& request, Duration patience = 20s)
    {
        QtHttp http(patience);
        std::optional<HttpAnswer> answer;
        const Pending pending = http.send(request, [&](const HttpAnswer& given) { answer = given; });
        // The wait is longer than the default patience of 20 seconds, so a silent server is
        // reported by QtHttp's own failure and not by this check.
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 30'000));
        return answer.value();
    }

    QTemporaryDir folder;
    // This must stay below the folder, whose path it needs when it is built.
    support::LocalServer server{folder.filePath("served")};
};

TEST_F(RealHttp, FetchesFilesAndRangesAndNothingOutsideTheFolder)
{
    const QString file = server.address() + "a.mp3";
    EXPECT_EQ(ask({file}).body, "0123456789");
    EXPECT_EQ(ask({.url = file, .headers = {{"Range", "bytes=7-"}}}).body, "789");
    // The file has 10 bytes: a range from 7 gives the last three, and one from 70 starts past the
    // end.
    EXPECT_EQ(ask({.url = file, .headers = {{"Range", "bytes=70-"}}}).status, 416);
    // A limit of 9 is one byte too few, and the answer fails as a whole.
    EXPECT_FALSE(ask({.url = file, .maxAnswerBytes = 9}).succeeded());
    for (const QString path : {"missing", "", "..%2Fsecret", "link"})
        EXPECT_EQ(ask({server.address() + path}).status, 404) << path;
}

TEST_F(RealHttp, TheServerKeepsOnlyRecordsThatBringTheCredential)
{
    const auto post = [&](const QString& credential, const QByteArray& body) {
        return ask(
            {server.address() + "api/v1/forms/feedback",
             HttpRequest::Method::Post,
             {{"Content-Type", "application/json"}, {"Authorization", "Basic " + credential.toLatin1()}},
             body});
    };
    EXPECT_FALSE(post("d3Jvbmc=", R"({"field_1":"a"})").succeeded());
    EXPECT_EQ(post(server.credential, "not JSON").status, 400);
    EXPECT_TRUE(post(server.credential, R"({"field_3":"b\nc"})").succeeded());

    // The parser refuses anything after the first document, so this also shows that the two
    // rejected posts left no record.
    const QJsonDocument record = QJsonDocument::fromJson(support::readFile(server.recordsFile()));
    EXPECT_EQ(record["fields"]["field_3"].toString(), "b\nc");
}

TEST_F(RealHttp, ACutBodyAStallAndAClosedPortAllFail)
{
    QTcpServer faulty;
    ASSERT_TRUE(faulty.listen(QHostAddress::LocalHost));
    const QString address = QString("http://127.0.0.1:%1/").arg(faulty.serverPort());
    QObject::connect(&faulty, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = faulty.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [socket] {
            const bool cuts = socket->readAll().contains("/cut");
            // The header promises 100 bytes and 9 follow. With "/cut" the connection then closes;
            // otherwise it stays open until the client's patience of 200 ms ends.
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly this");
            if (cuts)
                socket->disconnectFromHost();
        });
    });

    EXPECT_FALSE(ask({address + "cut"}).succeeded());
    EXPECT_FALSE(ask({address + "stall"}, 200ms).succeeded());
    faulty.close();
    // Nobody listens any more, so there is no HTTP status to report. The address was put together
    // before the close, while the port was still known.
    EXPECT_EQ(ask({address}).status, 0);
}

} // namespace
} // namespace platform
