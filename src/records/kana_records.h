#pragma once

#include "records/sound_record.h"

namespace records {

/// An example word of a kana.
struct WordItem : SoundRecord {
    /// The meaning.
    QString cSub;
    /// The usual written form, or the source of a loanword.
    QString en;
    /// The word in kana; "#" opens and "&" closes each stretch that uses the kana being taught.
    QString eSub;
    /// The romaji.
    QString lSub;
    /// "pin" for a native word, "pian" for a loanword.
    QString wordType;

    void fields(auto&& field)
    {
        SoundRecord::fields(field);
        field("cSub", cSub);
        field("en", en);
        field("eSub", eSub);
        field("lSub", lSub);
        field("wordType", wordType);
    }
};

using WordList = QList<toolkit::Ref<WordItem>>;

/// One kana, in both scripts.
struct KanaItem : SoundRecord {
    /// The stroke-order picture, if it has one.
    QString img;
    /// Both scripts, as in "あ/ア".
    QString eSub;
    QString jSub;
    /// The romaji.
    QString cSub;
    /// A memory tip, or the path of a tip picture.
    QString lSub;
    QString leftSub;
    QString rightSub;
    /// Hiragana, katakana and romaji, as in "あ*ア*a".
    QString practiseTxt;
    /// Null for a kana without example words.
    toolkit::Ref<WordList> wordAc;

    void fields(auto&& field)
    {
        SoundRecord::fields(field);
        field("img", img);
        field("eSub", eSub);
        field("jSub", jSub);
        field("cSub", cSub);
        field("lSub", lSub);
        field("leftSub", leftSub);
        field("rightSub", rightSub);
        field("practiseTxt", practiseTxt);
        field("wordAc", wordAc);
    }
};

using KanaList = QList<toolkit::Ref<KanaItem>>;

/// A line of a basics page, with or without a sound.
struct BasicsItem : SoundRecord {
    QString eSub;
    QString cSub;
    /// The reading and the tense of the verb that heads a verb table. No shipped file has them.
    QString phonetic;
    int tenseNum = 0;

    void fields(auto&& field)
    {
        SoundRecord::fields(field);
        field("eSub", eSub);
        field("cSub", cSub);
        field("phonetic", phonetic);
        field("tenseNum", tenseNum);
    }
};

/// The lines of one slide of a basics file.
using BasicsList = QList<toolkit::Ref<BasicsItem>>;
/// The slides of a basics file, in file order.
using BasicsSlides = QList<BasicsList>;

} // namespace records
