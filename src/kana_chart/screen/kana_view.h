/*
 * Ties the road to the panels that its steps open, which are members held by value and so live
 * exactly as long as the view; that is why their properties can be CONSTANT. Creation ends in
 * loadChart. The header stores neither title nor colours: each read works them out from
 * m_partInView, so QML sees a new part only when changed is emitted after that pointer moves.
 */
#pragma once

#include "kana_chart/road/road_slide.h"
#include "kana_chart/screen/play_group.h"
#include "kana_chart/screen/progress_group.h"
#include "kana_chart/tip/home_show_tip.h"
#include "kana_study/words/more_phonetic_group.h"
#include "shell/side_menu/slide_bar.h"
#include "shell/widgets/exit_group.h"
#include "toolkit/panels/navigator.h"

namespace kana_chart {

/// The kana chart: the road of the mother language's course, under everything that its steps open.
class KanaView : public toolkit::View, public toolkit::IBackClean {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(bool isSingle READ isSingle CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QColor topColor READ topColor NOTIFY changed)
    Q_PROPERTY(QColor backColor READ backColor NOTIFY changed)
    Q_PROPERTY(kana_chart::RoadSlide* roadSlide READ roadSlide CONSTANT)
    Q_PROPERTY(toolkit::Panel* showTip READ showTip CONSTANT)
    Q_PROPERTY(kana_chart::PlayGroup* playGroup READ playGroup CONSTANT)
    Q_PROPERTY(kana_chart::PlayGroup* testPlayGroup READ testPlayGroup CONSTANT)
    Q_PROPERTY(toolkit::Panel* progress READ progress CONSTANT)
    Q_PROPERTY(toolkit::Panel* morePhonetic READ morePhonetic CONSTANT)
    Q_PROPERTY(shell::SlideBar* slideBar READ slideBar CONSTANT)
    Q_PROPERTY(toolkit::Panel* exitGroup READ exitGroup CONSTANT)
public:
    KanaView(toolkit::Navigator* navigator, const shell::SideMenuLinks& menuLinks);

    void creationComplete() override { loadChart(); }
    void androidBack() override;
    /// Leaves the chart; in kana-only mode, where there is nothing to go back to, toggles the exit dialog.
    Q_INVOKABLE void backClean() override;

    bool isSingle() const;
    /// The header follows the part at the top of the screen.
    QString title() const { return m_partInView ? m_partInView->numClass() : QString(); }
    QColor topColor() const { return headerStyle().topColor; }
    QColor backColor() const { return headerStyle().backColor; }

    RoadSlide* roadSlide() { return &m_roadSlide; }
    // C++ gets the exact class here, while the property shows QML the plain Panel.
    HomeShowTip* showTip() { return &m_showTip; }
    PlayGroup* playGroup() { return &m_playGroup; }
    PlayGroup* testPlayGroup() { return &m_testPlayGroup; }
    ProgressGroup* progress() { return &m_progress; }
    kana_study::MorePhoneticGroup* morePhonetic() { return &m_morePhonetic; }
    shell::SlideBar* slideBar() { return &m_slideBar; }
    shell::ExitGroup* exitGroup() { return &m_exitGroup; }

private:
    void loadChart();
    void layOutRoad(const Chart& chart);
    void followLanguage();
    void followScrolling();
    // With no part in view the colours fall back to those of part 0, while title() gives an empty
    // string.
    PartStyle headerStyle() const { return m_partInView ? m_partInView->style() : PartStyle::ofPart(0); }

    void tapStep(const toolkit::Event& event);
    void tapMascot(const toolkit::Event& event);
    // The `const auto&` makes this a template, so one body can take either kind of record that
    // HomeShowTip::setData accepts.
    void toggleTip(const HomeItem& item, const auto& record);

    RoadSlide m_roadSlide;
    HomeShowTip m_showTip{this};
    // PlayGroup has no default constructor, so the view's constructor must give each of the two
    // its host and reveal time.
    PlayGroup m_playGroup;
    PlayGroup m_testPlayGroup;
    ProgressGroup m_progress{this};
    kana_study::MorePhoneticGroup m_morePhonetic{this};
    shell::SlideBar m_slideBar;
    shell::ExitGroup m_exitGroup{this};

    // A QPointer turns null when the part is destroyed, and the header then falls back as it does
    // before any part is in view.
    QPointer<SingleHomeGroup> m_partInView;
    /// The step or mascot that the tip was last shown for.
    QPointer<const HomeItem> m_tipOwner;
    // Declared last and therefore destroyed first, while the panels above it are still whole.
    platform::Pending m_chartRead;
};

} // namespace kana_chart
