#pragma once

#include "kana_chart/screen/kana_view.h"
#include "shell/startup/mother_language.h"
#include "support/app_test.h"
#include "support/chart_progress.h"
#include "support/scene.h"

namespace kana_chart {

using namespace std::chrono_literals;

/// A learner on the kana chart of the whole app.
class ChartTest : public support::AppTest {
protected:
    /// Starts the app, or starts it again, and goes to the chart.
    void openChart(const QString& language = "cn")
    {
        startIn(language);
        if (!shell::Config::isSingle)
            learner.tap("tile0");
        learner.settle();
    }
    /// The same, with every step before `next` done.
    void openChartAt(unsigned next, const QString& language = "cn")
    {
        end();
        keep(language + "kanaAc", support::chartAt(shell::contentFolderOf(language), next));
        openChart(language);
    }
    void back()
    {
        learner.pressBack();
        learner.settle();
    }

    KanaView& chart() { return view<KanaView>(); }
    qreal position() { return chart().roadSlide()->position(); }
    QRectF rectOf(const QString& control) { return support::scene::rectOf(learner.findAll(control).at(0)); }
    QColor colorOf(const QString& control)
    {
        return learner.findAll(control).at(0)->property("color").value<QColor>();
    }
    bool isAwake(int part)
    {
        const QString picture = QString("part%1/mascot/picture").arg(part);
        return !learner.findAll(picture).at(0)->property("path").toString().contains("Black");
    }

    /// The saved chart, a letter for each step: done (#), open (>), skip (s) or locked (.), by parts.
    QString savedStates()
    {
        QStringList parts;
        for (const Chart stored = saved<Chart>(shell::Config::localLanguage + "kanaAc").value();
             const auto& part : stored) {
            QString& letters = parts.emplaceBack();
            for (const auto& step : std::as_const(part->ac))
                letters += ".>s#"[static_cast<int>(step->btnState)];
        }
        return parts.join(' ');
    }
};

} // namespace kana_chart
