#pragma once

#include "toolkit/panels/timer.h"
#include "toolkit/singleton.h"

#include <QJsonDocument>

#include <map>

namespace shell {

/// Made first at start-up: settles the mother language and its texts, counts the launch and starts the remote
/// notice. Afterwards it posts records to the form service.
class APPData : public toolkit::Singleton<APPData> {
public:
    using Outcome = std::function<void(bool accepted)>;

    explicit APPData(Token);
    ~APPData();

    static inline QString versionNum;
    static inline QString packgeId;
    static inline QString appName;
    static inline QString installTime;
    static inline unsigned loginTime = 0;

    void sendMessage(const QString& formId, const QStringList& values, Outcome report);
    void sendFeedBack(const QString& name, const QString& email, const QString& question, Outcome report);

private:
    void decideMotherLanguage();
    void loadTexts();
    void countLaunch();

    QString m_deviceId;
    platform::Pending m_textsRead;
    std::map<int, platform::Pending> m_posts;
    int m_postCount = 0;
    QJsonDocument m_lastReply;
    /// The launch's count reaches the disk once the first view has been drawn, or with any save before then.
    toolkit::Timer m_countSave{nullptr};
};

} // namespace shell
