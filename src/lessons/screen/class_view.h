#pragma once

#include "exercises/array_exam_view.h"
#include "lessons/player/learn_class_view.h"
#include "lessons/recorder/record_view.h"
#include "lessons/widgets/top_choose_item_view.h"
#include "shell/side_menu/slide_bar.h"
#include "shell/widgets/top_navigator_group.h"
#include "toolkit/panels/navigator.h"

namespace lessons {

/// The lesson screen: the player, the exercises and the recorder, of which only the one in view runs.
class ClassView : public toolkit::View, public toolkit::ICleanAll {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(toolkit::Panel* topNavigator READ topNavigator CONSTANT)
    Q_PROPERTY(lessons::TopChooseItemView* tabBar READ tabBar CONSTANT)
    Q_PROPERTY(toolkit::Panel* learn READ learn CONSTANT)
    Q_PROPERTY(toolkit::Panel* list READ list CONSTANT)
    Q_PROPERTY(toolkit::Panel* record READ record CONSTANT)
    Q_PROPERTY(toolkit::Panel* slideBar READ slideBar CONSTANT)

public:
    enum class Tab { Learn, List, Record };
    Q_ENUM(Tab)

    ClassView(toolkit::Navigator* navigator, const shell::SideMenuLinks& menuLinks);

    void creationComplete() override;
    void androidBack() override;
    /// Each tab is cleaned when it is left, so nothing remains for this.
    void cleanAll() override {}

    /// Turns to the lesson that has just been published.
    void changeLesson();

    shell::TopNavigatorGroup* topNavigator() { return &m_topNavigator; }
    TopChooseItemView* tabBar() { return &m_tabBar; }
    LearnClassView* learn() { return &m_learn; }
    exercises::ArrayExamView* list() { return &m_list; }
    RecordView* record() { return &m_record; }
    shell::SlideBar* slideBar() { return &m_slideBar; }

private:
    void changeTab(const QString& name);
    void chooseWhat(Tab tab);
    void cleanTab();
    void followSwitch(const QString& name);
    void close();

    Tab m_preChoose = Tab::Learn;
    shell::TopNavigatorGroup m_topNavigator{this, shell::TopNavigatorGroup::Place::Lesson};
    TopChooseItemView m_tabBar{this, toolkit::nameOf(m_preChoose)};
    LearnClassView m_learn{this};
    exercises::ArrayExamView m_list{this, Hidden};
    RecordView m_record{this};
    shell::SlideBar m_slideBar;
};

} // namespace lessons
