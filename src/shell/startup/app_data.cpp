/*
 * Gathers the facts that the app needs at start-up and posts form records over HTTP. The
 * constructor's order counts: the device facts come first, because loadTexts() builds its key from
 * versionNum and the device id ends in packgeId. Reads and posts under way are held in members
 * until their answers arrive.
 */
#include "shell/startup/app_data.h"

#include "shell/config.h"
#include "shell/native/android_method.h"
#include "shell/notice/custom_advertise.h"
#include "shell/startup/mother_language.h"
#include "toolkit/panels/navigator.h"

#include <QJsonObject>

namespace shell {
namespace {

const QString installTimeKey = "installTime";
const QString loginTimeKey = "loginTime";

// Names each field by its place, counted from 1, and leaves out empty values without moving the
// rest: {"a", "", "c"} gives field_1 and field_3.
QByteArray formRecord(const QStringList& values)
{
    QJsonObject record;
    for (qsizetype index = 0; index < values.size(); ++index) {
        if (!values[index].isEmpty())
            record.insert("field_" + QString::number(index + 1), values[index]);
    }
    return QJsonDocument(record).toJson(QJsonDocument::Compact);
}

} // namespace

APPData::APPData(Token)
{
    const platform::DeviceFacts& facts = toolkit::device().system.facts();
    versionNum = facts.appVersion;
    packgeId = facts.appId;
    appName = facts.appFileName;

    decideMotherLanguage();
    loadTexts();
    countLaunch();
    m_deviceId = AndroidMethod::getInstance().getPhoneID() + '_' + packgeId;
    CustomAdvertise::getInstance(Config::getMessageXml());
}

APPData::~APPData()
{
    // A timer that still runs means that this launch's count has not been saved by it, and an
    // early exit would lose the count.
    if (m_countSave.isRunning())
        Config::per().save();
    // These are static and outlive the object, so they are reset by hand.
    versionNum = packgeId = appName = installTime = QString();
    loginTime = 0;
    Config::reset();
}

void APPData::sendMessage(const QString& formId, const QStringList& values, Outcome report)
{
    const platform::Settings& settings = toolkit::settings();
    // Without a form service the report comes before this call returns, so callers must be ready
    // for that.
    if (settings.formService.isEmpty())
        return report(false);

    const platform::HttpRequest post{
        .url = settings.formService + "api/v1/forms/" + formId,
        .method = platform::HttpRequest::Method::Post,
        .headers = {{"Content-Type", "application/json"},
                    {"Authorization", "Basic " + settings.formCredential.toLatin1()}},
        .body = formRecord(values),
    };
    // Each post has its own number, so several can be under way and an answer removes just its own
    // entry.
    const int number = ++m_postCount;
    m_posts[number] =
        toolkit::device().http.send(post, [this, number, report](const platform::HttpAnswer& answer) {
            m_posts.erase(number);
            // A body that is not JSON leaves a null document here; success is judged by the answer
            // alone.
            m_lastReply = QJsonDocument::fromJson(answer.body);
            report(answer.succeeded());
        });
}

void APPData::sendFeedBack(const QString& name, const QString& email, const QString& question, Outcome report)
{
    // The order is the form's layout. The seventh value is empty, so field_7 is left out and the
    // device id is still field_8.
    sendMessage(toolkit::settings().feedbackForm,
                {name, email, question, "android", "phone", versionNum, "", m_deviceId}, std::move(report));
}

void APPData::decideMotherLanguage()
{
    QString code = Config::per().read<QString>(Config::Key::localLanguage).value_or("");
    if (code.isEmpty()) {
        code = motherLanguageOf(toolkit::device().system.facts());
        // Not saved here: the save that countLaunch() schedules writes it too.
        Config::per().set(Config::Key::localLanguage, code);
    }
    Config::setMotherLanguage(code);
}

void APPData::loadTexts()
{
    // The version is part of the key, so after an update the stored texts are not found and the
    // packaged ones are loaded: version 2.1 looks for "2.1language".
    const QString key = versionNum + "language";
    if (const auto stored = Config::per().read<toolkit::XmlDocument>(key))
        return Config::setAllLanguage(*stored);

    m_textsRead = toolkit::XmlDocument::load("language.xml", [key](const auto& document) {
        if (!document)
            return;
        Config::setAllLanguage(*document);
        Config::per().set(key, *document);
        Config::per().save();
    });
}

void APPData::countLaunch()
{
    toolkit::Store& store = Config::per();
    const QString now = toolkit::device().clock.now().toString("yyyy-M-d H:m:s");
    installTime = store.read<QString>(installTimeKey).value_or(now);
    // A first launch finds nothing and counts 0 + 1 = 1. The install time, once stored, stays as
    // it is.
    loginTime = store.read<unsigned>(loginTimeKey).value_or(0) + 1;
    store.set(installTimeKey, installTime);
    store.set(loginTimeKey, loginTime);
    // Saved once the first view has been drawn: waiting for the disk held up the first view by about a
    // millisecond.
    m_countSave.start(toolkit::Navigator::firstViewTime, [] { Config::per().save(); });
}

} // namespace shell
