/*
 * Runs the home view: it fills the course list for the current language, and routes top bar
 * events, language changes and the Back key to the side menu and the dialogs. A list comes from
 * the store if one is there, or else from navigator.xml, which is then stored. Either way it
 * passes through showList, and a language change starts the same path again.
 */
#include "shell/home/sorvane_janpanese_view.h"

#include "shell/config.h"
#include "shell/startup/app_data.h"
#include "shell/view_names.h"

namespace shell {
namespace {
const QString hasSetLanguageKey = "hasSetLanguage";
}

SorvaneJanpaneseView::SorvaneJanpaneseView(toolkit::Navigator* navigator, const SideMenuLinks& menuLinks)
    : View(navigator)
    , m_slideBar(this, menuLinks)
{
    const auto showTitle = [this] { m_topBar.setTitle(Config::text("main.title")); };
    showTitle();
    // The notifier has to be kept in a member: its destruction ends the subscription, and the
    // title would no longer follow the language.
    m_texts = Config::language.addNotifier(showTitle);

    m_topBar.addEventListener(TopNavigatorGroup::KEY_SHOW_EVENT, this, [this] { m_slideBar.showCollect(); });
    m_topBar.addEventListener(TopNavigatorGroup::CALL_OUT_EVENT, this, [this] { m_slideBar.clickMove(); });
    m_slideBar.addEventListener(MotherLangue::CHANGE_LANGUE, this, &SorvaneJanpaneseView::followLanguage);
}

void SorvaneJanpaneseView::creationComplete()
{
    loadList();
    offerLanguagesOnce();
}

void SorvaneJanpaneseView::androidBack()
{
    // Each press undoes one thing, and the first visible one in this order wins. With nothing
    // open, Back toggles the exit dialog, so a second press takes it away again.
    if (m_slideBar.privateGroup()->isVisible())
        m_slideBar.privateGroup()->dismiss();
    else if (m_privateGroup.isVisible())
        m_privateGroup.setUnVisible();
    else if (m_slideBar.langueView()->isVisible())
        m_slideBar.langueView()->setVisible(false);
    else if (m_slideBar.feeBack()->isVisible())
        m_slideBar.feeBack()->backClean();
    else if (m_slideBar.hasMove())
        m_slideBar.clickMove();
    else
        m_exitGroup.setVisible(!m_exitGroup.isVisible());
}

void SorvaneJanpaneseView::openStorePage()
{
    toolkit::device().system.openExternally(toolkit::settings().storePage);
}

QStringList SorvaneJanpaneseView::subjects() const
{
    QStringList subjects;
    // A title without a second line still adds an empty string, which keeps the indexes in step
    // with the tiles.
    for (const HomePageRender* tile : m_homePageList.items())
        subjects.append(tile->subject());
    return subjects;
}

void SorvaneJanpaneseView::loadList()
{
    // A read still under way belongs to the previous call; its tiles would otherwise join the new
    // list.
    m_listRead.cancel();
    m_homePageList.clear();
    emit subjectsChanged();

    // The version and the language are both part of the key, so a change of either misses the old
    // list and reads the file.
    const QString key = APPData::versionNum + Config::localLanguage + "Ac";
    if (const auto stored = Config::per().read<toolkit::Ref<HomeList>>(key))
        return showList(**stored);

    m_listRead =
        toolkit::XmlDocument::load(Config::xmlAdress + "navigator.xml", [this, key](const auto& file) {
            // After a failed read the list stays empty and nothing is stored, so the next call
            // tries the file again.
            if (!file)
                return;
            const toolkit::Ref<HomeList> ac = m_reader.read(file->root());
            showList(*ac);
            Config::per().set(key, ac);
            Config::per().save();
        });
}

void SorvaneJanpaneseView::showList(const HomeList& ac)
{
    for (const auto& item : ac)
        m_homePageList.add(item);
    emit subjectsChanged();
}

void SorvaneJanpaneseView::offerLanguagesOnce()
{
    // English is also what every language without a course of its own falls back to.
    if (Config::localLanguage != "en" || Config::per().read<bool>(hasSetLanguageKey).value_or(false))
        return;
    // The offer counts as made once it is shown, whether or not a language is then confirmed.
    m_slideBar.langueView()->setVisible(true);
    Config::per().set(hasSetLanguageKey, true);
    Config::per().save();
}

void SorvaneJanpaneseView::followLanguage()
{
    // MotherLangue sends its event after setting the language, so loadList already builds its key
    // and titles from the new one.
    m_slideBar.changeVisible();
    loadList();
    if (Config::isSingle)
        navigator().pushView(views::kanaChart);
}

} // namespace shell
