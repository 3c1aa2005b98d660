/*
 * Declares the home view, which owns its panels by value and hands QML constant pointers to them.
 * The course list is the part that is rebuilt while the view lives, and subjectsChanged tells QML
 * to read the derived titles again. The panels take the view as their host, so they live exactly
 * as long as it does.
 */
#pragma once

#include "shell/home/home_list.h"
#include "shell/home/home_page_render.h"
#include "shell/notice/update_group.h"
#include "shell/side_menu/slide_bar.h"
#include "shell/widgets/exit_group.h"
#include "shell/widgets/top_navigator_group.h"
#include "toolkit/panels/navigator.h"

namespace shell {

/// The home view: the course list, under the side menu and the app's dialogs.
class SorvaneJanpaneseView : public toolkit::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(toolkit::Panel* topBar READ topBar CONSTANT)
    Q_PROPERTY(toolkit::ListModel* homePageList READ homePageList CONSTANT)
    /// The lessons' titles, in the list's order.
    Q_PROPERTY(QStringList subjects READ subjects NOTIFY subjectsChanged)
    Q_PROPERTY(toolkit::Panel* slideBar READ slideBar CONSTANT)
    Q_PROPERTY(toolkit::Panel* privateGroup READ privateGroup CONSTANT)
    Q_PROPERTY(toolkit::Panel* updateGroup READ updateGroup CONSTANT)
    Q_PROPERTY(toolkit::Panel* exitGroup READ exitGroup CONSTANT)
public:
    SorvaneJanpaneseView(toolkit::Navigator* navigator, const SideMenuLinks& menuLinks);

    void creationComplete() override;
    // Closes the first open panel or dialog it finds, or else toggles the exit dialog.
    void androidBack() override;
    Q_INVOKABLE void openStorePage();

    TopNavigatorGroup* topBar() { return &m_topBar; }
    toolkit::PanelList<HomePageRender>* homePageList() { return &m_homePageList; }
    QStringList subjects() const;
    SlideBar* slideBar() { return &m_slideBar; }
    PrivateGroup* privateGroup() { return &m_privateGroup; }
    UpdateGroup* updateGroup() { return &m_updateGroup; }
    ExitGroup* exitGroup() { return &m_exitGroup; }

signals:
    // Must follow each clearing or filling of the list, since subjects() is computed on demand and
    // QML can't see it change.
    void subjectsChanged();

private:
    // Empties the list first, so it can be called again at any time for another language.
    void loadList();
    // Appends to the tiles already there; the caller has to clear them.
    void showList(const HomeList& ac);
    void offerLanguagesOnce();
    void followLanguage();

    TopNavigatorGroup m_topBar{this, TopNavigatorGroup::Place::Home};
    toolkit::PanelList<HomePageRender> m_homePageList{this};
    // Initialized in the constructor, because it needs the menu links.
    SlideBar m_slideBar;
    PrivateGroup m_privateGroup{this, Shown};
    UpdateGroup m_updateGroup{this};
    ExitGroup m_exitGroup{this};

    HomeListReader m_reader;
    platform::Pending m_listRead;
    // Declared last and so destroyed first, which ends the title updates before the top bar they
    // write to is gone.
    QPropertyNotifier m_texts;
};

} // namespace shell
