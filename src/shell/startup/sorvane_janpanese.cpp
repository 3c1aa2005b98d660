/*
 * Starts the app in two steps. The constructor works out the likely language from the store or the
 * device, for the glyph forms and the likely first view, and writes nothing to the store. start()
 * then settles the real settings, shows the first view and hides the start picture.
 */
#include "shell/startup/sorvane_janpanese.h"

#include "shell/config.h"
#include "shell/startup/app_data.h"
#include "shell/startup/mother_language.h"
#include "shell/startup/splash_screen_image_source_png.h"
#include "shell/view_names.h"
#include "toolkit/display/stage.h"

namespace shell {
namespace {

void readSwitches()
{
    Config::isShowLM = Config::per().read<bool>(Config::Key::isShowLM).value_or(true);
    Config::isOpenMusic = Config::per().read<bool>(Config::Key::isOpenMusic).value_or(true);
}

void readFavourites()
{
    auto favourites = Config::per().read<toolkit::Ref<Favourites>>(Config::Key::likeAc);
    // A store without favourites gets a new object at once, since the side menu uses
    // Config::likeAc without a test.
    if (!favourites) {
        favourites = std::make_shared<Favourites>();
        Config::per().set(Config::Key::likeAc, *favourites);
        Config::per().save();
    }
    Config::likeAc = *favourites;
}

} // namespace

SorvaneJanpanese::SorvaneJanpanese()
    : Panel(nullptr)
{
    // Before the window lays out its first text. The start-up decides the mother language as before.
    QString language = Config::per().read<QString>(Config::Key::localLanguage).value_or("");
    if (language.isEmpty())
        language = motherLanguageOf(toolkit::device().system.facts());
    toolkit::Stage::getInstance().embedGlyphFormsOf(language);
    m_likelyFirstView = isKanaOnlyLanguage(language) ? views::kanaChart : views::home;
}

void SorvaneJanpanese::start()
{
    APPData::getInstance();
    readSwitches();
    readFavourites();
    // Comes after the settings and favourites, which the views' menus read.
    m_navigator.pushView(Config::isSingle ? views::kanaChart : views::home);
    m_splash.setVisible(false);
}

void SorvaneJanpanese::keyDown(Qt::Key key)
{
    toolkit::View* view = m_navigator.activeView();
    // On a simulated stage any key counts as the back key.
    if (view && (key == Qt::Key_Back || toolkit::Stage::isSimulated()))
        view->androidBack();
}

QString SorvaneJanpanese::splashPicture() const
{
    return SplashScreenImageSourcePNG::getImageClass();
}

} // namespace shell
