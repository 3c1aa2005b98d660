/*
 * Holds the logic behind the app's shared state: the class of the screen, the effects of a
 * language code and the return to initial values. The language code and the document of texts may
 * arrive in either order, since each setter chooses the texts anew.
 */
#include "shell/config.h"

#include "shell/startup/mother_language.h"
#include "toolkit/display/stage.h"

namespace shell {
namespace {

constexpr qreal tallPhoneRatio = 2.15;
constexpr qreal padRatio = 1.62;
constexpr qreal padContentShare = 0.8;

} // namespace

toolkit::Store& Config::per()
{
    return toolkit::Runtime::current().store();
}

QString Config::getMessageXml()
{
    return toolkit::settings().contentServer + "news/GJp67.xml";
}

qreal Config::screenWidth()
{
    return toolkit::Stage::width();
}

qreal Config::screenHeight()
{
    return toolkit::Stage::height();
}

PhoneType Config::isPhonType()
{
    // Measured once and kept until reset(). For example, 844 / 390 is about 2.16, a PhoneX; 1024 /
    // 768 is about 1.33, a Pad; 1920 / 1080 is about 1.78, Other.
    if (!s_phoneType) {
        const qreal ratio = screenHeight() / screenWidth();
        s_phoneType = ratio >= tallPhoneRatio ? PhoneType::PhoneX
                      : ratio <= padRatio     ? PhoneType::Pad
                                              : PhoneType::Other;
    }
    return *s_phoneType;
}

qreal Config::nScreenWidth()
{
    return isPhonType() == PhoneType::Pad ? padContentShare * screenWidth() : screenWidth();
}

void Config::setMotherLanguage(const QString& code)
{
    localLanguage = code;
    xmlAdress = contentFolderOf(code);
    isForeign = isForeignLanguage(code);
    isSingle = isSingle || isKanaOnlyLanguage(code);
    toolkit::Stage::getInstance().useGlyphFormsOf(code);
    // Comes last: it looks up localLanguage, and its assignment notifies the looks, which may then
    // read isForeign.
    chooseTexts();
}

void Config::setAllLanguage(const toolkit::XmlDocument& document)
{
    allLanguage = document;
    chooseTexts();
}

void Config::chooseTexts()
{
    // A language without an element of its own falls back to English.
    const toolkit::XmlElement own = allLanguage.root().child(localLanguage);
    language = toolkit::Texts(own ? own : allLanguage.root().child("en"));
}

void Config::reset()
{
    localLanguage.clear();
    xmlAdress = "XML/";
    isForeign = isSingle = isLoopLocal = isLoopAll = false;
    allLanguage = {};
    language = toolkit::Texts();
    likeAc = nullptr;
    isShowLM = true;
    isOpenMusic = true;
    pictureWidth = qQNaN();
    pictureHeight = qQNaN();
    localClassStr.clear();
    s_phoneType.reset();
}

} // namespace shell
