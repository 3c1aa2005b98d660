#pragma once

#include "kana_study/compare/comparer.h"
#include "kana_study/compare/phonetci_control.h"
#include "kana_study/memory_tip.h"
#include "toolkit/strokes/stroke_clip.h"

namespace kana_study {

/// Shows one kana: both scripts, the record-and-compare control, its tip, its strokes and its example words.
class MemberKana : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the study panel")
    Q_PROPERTY(kana_study::RecordControl* controlPhonetic READ controlPhonetic CONSTANT)
    Q_PROPERTY(toolkit::StrokeClip* leftSwf READ leftSwf CONSTANT)
    Q_PROPERTY(toolkit::StrokeClip* rightSwf READ rightSwf CONSTANT)
    Q_PROPERTY(QString lSub READ lSub NOTIFY kanaChanged)
    Q_PROPERTY(QString rSub READ rSub NOTIFY kanaChanged)
    Q_PROPERTY(QString memberStr READ memberStr NOTIFY kanaChanged)
    Q_PROPERTY(QString memberImg READ memberImg NOTIFY kanaChanged)
    Q_PROPERTY(QString writeImg READ writeImg NOTIFY kanaChanged)
    Q_PROPERTY(QString swfStr READ swfStr NOTIFY kanaChanged)
    Q_PROPERTY(QVariantList jpWord READ jpWord NOTIFY kanaChanged)
    Q_PROPERTY(bool katakanaTapped READ isKatakanaTapped NOTIFY changed)
public:
    explicit MemberKana(QObject* host);

    PhonetciControl* controlPhonetic() { return &m_controlPhonetic; }
    toolkit::StrokeClip* leftSwf() { return &m_leftSwf; }
    toolkit::StrokeClip* rightSwf() { return &m_rightSwf; }

    void settingData(const records::KanaItem& kana);
    /// Ends a running recording and puts the control to rest. A sound plays on.
    void stopAll();

    /// The hiragana and the katakana.
    QString lSub() const { return m_kana.eSub.section('/', 0, 0); }
    QString rSub() const { return m_kana.eSub.section('/', 1, 1); }
    bool isKatakanaTapped() const { return m_isKatakanaTapped; }

    QString memberStr() const { return memoryTipOf(m_kana).text; }
    QString memberImg() const { return memoryTipOf(m_kana).picture; }
    /// The stroke-order picture, which only a kana with a memory tip shows.
    QString writeImg() const { return m_kana.lSub.isEmpty() ? QString() : m_kana.img; }
    /// The stem of the names of the two stroke clips; empty when there are none.
    QString swfStr() const;
    /// The example words, each with `eSub` as styled text, the plain `word`, `cSub` and `pSub`.
    QVariantList jpWord() const;

    Q_INVOKABLE void tapHiragana() { tapKana(false); }
    Q_INVOKABLE void tapKatakana() { tapKana(true); }
    Q_INVOKABLE void playWord(int index);
    Q_INVOKABLE void openWord(int index);

signals:
    void kanaChanged();

private:
    using Phase = RecordControl::Phase;
    using Command = PhonetciControl::Command;

    void tapKana(bool isKatakana);
    void showStrokes(bool isShown);
    void follow(Phase phase);
    bool hasSamples() const { return m_recordByte && !m_recordByte->isEmpty(); }

    records::KanaItem m_kana;
    bool m_isKatakanaTapped = false;
    /// The one recording, which stays when another kana is shown.
    toolkit::Ref<media::Samples> m_recordByte;
    toolkit::StrokeClip m_leftSwf{this, Hidden};
    toolkit::StrokeClip m_rightSwf{this, Hidden};
    PhonetciControl m_controlPhonetic{this};
    Comparer m_comparer{m_controlPhonetic, [this] { m_controlPhonetic.setBtnState(Command::Mp3Stop); }};
};

} // namespace kana_study
