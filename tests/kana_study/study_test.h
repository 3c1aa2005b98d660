#pragma once

#include "kana_study/study_events.h"
#include "support/app_test.h"
#include "support/kana_files.h"
#include "support/page_samples.h"
#include "support/scene.h"

namespace kana_study {

using namespace std::chrono_literals;
using shell::Config;
using support::page_samples::soundOf;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
namespace kana_files = support::kana_files;

/// The numbers of some row files.
namespace rows {
inline constexpr int a = 225;
inline constexpr int ka = 226;
inline constexpr int sa = 227;
inline constexpr int ya = 232;
inline constexpr int wa = 234;
inline constexpr int kya = 425;
} // namespace rows

/// A test of one panel of kana study, shown without the chart.
class StudyTest : public support::AppTest {
protected:
    /// Shows a panel and counts how often it asks to be closed.
    template <class T, class... Arguments>
    T& open(Arguments&&... arguments)
    {
        T& panel = show<T>(std::forward<Arguments>(arguments)...);
        panel.addEventListener(CLOSE_EVENT, &learner, [this] { ++closeRequests; });
        return panel;
    }

    /// What is to be heard a moment from now.
    QStringList heard()
    {
        learner.wait(20ms);
        return device.speaker.playing();
    }
    void waitForSilence()
    {
        learner.waitUntil([this] { return heard().isEmpty(); });
    }

    /// The file name of the first picture that a control shows, without its extension.
    QString pictureOn(const QString& control)
    {
        for (const QQuickItem* item : support::scene::visibleItems(&learner.find(control))) {
            if (const QString path = item->property("path").toString(); !path.isEmpty())
                return path.section('/', -1).section('.', 0, 0);
        }
        return {};
    }
    /// The three places of the record-and-compare control, as in "play record noRecord".
    QString buttons()
    {
        const QString middle = learner.findAll("recordingBtn").isEmpty() ? pictureOn("recordBtn") : "bars";
        return pictureOn("playBtn") + ' ' + middle + ' ' + pictureOn("playRecordBtn");
    }
    QColor colorOf(const QString& control) { return learner.find(control).property("color").value<QColor>(); }

    int closeRequests = 0;
};

} // namespace kana_study
