#pragma once

#include "records/sound_record.h"

namespace exams {

Q_NAMESPACE

enum class QuestionKind {
    WordPractise,
    WordMatch,
    WriteExam,
    Choose,
    Match,
    Array,
    WordArray,
    FillWord,
    FillVerbs,
    MatchSound,
    ListenRecord,
    RecordListen,
};
Q_ENUM_NS(QuestionKind)

inline bool isDialogueLine(QuestionKind kind)
{
    return kind == QuestionKind::ListenRecord || kind == QuestionKind::RecordListen;
}

/// What a question is about, as far as an exam reads it: a kana, a word, a sentence, a verb or one of its
/// forms, a line of a dialogue, or an option of an exam text.
struct Term : records::SoundRecord {
    /// As it is written in the language being learnt.
    QString eSub;
    /// Its reading or its meaning.
    QString cSub;
    /// Of an exam text: the option's text.
    QString option;
    /// Of a kana: its stroke-order picture, and the model answer where it has none.
    QString img;
    QString practiseTxt;
    /// Of a verb.
    int tenseNum = 0;

    void fields(auto&& field)
    {
        SoundRecord::fields(field);
        field("eSub", eSub);
        field("cSub", cSub);
        field("option", option);
        field("img", img);
        field("practiseTxt", practiseTxt);
        field("tenseNum", tenseNum);
    }
};

/// Within a question a term is one record wherever it appears, and judging relies on that.
using TermRef = toolkit::Ref<const Term>;

/// A card of a pairing board.
struct Card {
    QString text;
    /// The correct answer, shown when a wrong pair began with this card.
    QString right;
    /// Two cards pair when this is equal.
    QString rightStr;
    TermRef data;

    void fields(auto&& field)
    {
        field("text", text);
        field("right", right);
        field("rightStr", rightStr);
        field("data", data);
    }
};

/// One question. Each kind fills the fields that it needs.
struct ExamItem {
    QuestionKind type = QuestionKind::WordPractise;
    /// The correct answer, shown after a wrong one.
    QString right;
    bool isWrong = false;

    /// The term asked for: the right one of the options `ac`, a kana to write, a sentence or a line.
    TermRef rightAc;
    QList<TermRef> ac;
    QString title;

    QList<Card> leftArray;
    QList<Card> rightArray;
    int allNum = 0;
    TermRef verb;
    int tenseNum = 0;

    /// What is to be put in order, and the prompts for it.
    QList<TermRef> listAc;
    QString text;
    QString eStr;
    QString cStr;

    /// The letters of the keyboard, and what is to be typed under which heading.
    QString listStr;
    QString answer;
    QString topTitle;

    void fields(auto&& field)
    {
        field("type", type);
        field("right", right);
        field("isWrong", isWrong);
        field("rightAc", rightAc);
        field("ac", ac);
        field("title", title);
        field("leftArray", leftArray);
        field("rightArray", rightArray);
        field("allNum", allNum);
        field("verb", verb);
        field("tenseNum", tenseNum);
        field("listAc", listAc);
        field("text", text);
        field("eStr", eStr);
        field("cStr", cStr);
        field("listStr", listStr);
        field("answer", answer);
        field("topTitle", topTitle);
    }
};

using Questions = QList<ExamItem>;

inline constexpr int tenseCount = 3;

/// Whether a question has all that its kind needs, which one read from a damaged store may not.
bool isAskable(const ExamItem& question);

} // namespace exams
