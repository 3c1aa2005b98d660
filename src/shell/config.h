#pragma once

#include "records/favourite_item.h"
#include "toolkit/data/store.h"
#include "toolkit/display/texts.h"

#include <QProperty>

namespace shell {

Q_NAMESPACE

enum class PhoneType { PhoneX, Pad, Other };
Q_ENUM_NS(PhoneType)

using Favourites = toolkit::ObservableList<records::FavouriteItem>;

/// The state that the whole app shares. The QProperty members are those that looks follow.
class Config {
public:
    Config() = delete;

    static inline QString localLanguage;
    static inline QString xmlAdress = "XML/";
    static inline bool isForeign = false;
    /// Only the kana chart is offered. Nothing sets it back during a run.
    static inline bool isSingle = false;
    static inline toolkit::XmlDocument allLanguage;
    static inline QProperty<toolkit::Texts> language;

    static inline QProperty<toolkit::Ref<Favourites>> likeAc;
    static inline QProperty<bool> isShowLM{true};
    static inline QProperty<bool> isOpenMusic{true};
    static inline bool isLoopLocal = false;
    static inline bool isLoopAll = false;

    static inline QProperty<qreal> pictureWidth{qQNaN()};
    static inline QProperty<qreal> pictureHeight{qQNaN()};
    /// Names the lesson in the keys of the learner's recordings.
    static inline QString localClassStr;

    static toolkit::Store& per();
    static QString getMessageXml();
    /// The interface text under a section and key joined by dots.
    static QString text(const QString& key) { return language.value().text(key); }

    static qreal screenWidth();
    static qreal screenHeight();
    static PhoneType isPhonType();
    static qreal nScreenWidth();

    /// Sets the code and all that follows from it: folder, `isForeign`, kana-only mode, glyph forms and
    /// texts.
    static void setMotherLanguage(const QString& code);
    static void setAllLanguage(const toolkit::XmlDocument& document);

    /// Puts every member back to its initial value, at the end of a run.
    static void reset();

    /// The store keys that mirror members.
    struct Key {
        static inline const QString localLanguage = "localLangue";
        static inline const QString isShowLM = "isShowLm";
        static inline const QString isOpenMusic = "isOpenMusic";
        static inline const QString likeAc = "newLikeAc";
    };

private:
    static void chooseTexts();

    static inline std::optional<PhoneType> s_phoneType;
};

} // namespace shell
