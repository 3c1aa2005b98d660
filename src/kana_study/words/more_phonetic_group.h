#pragma once

#include "kana_study/compare/comparer.h"
#include "kana_study/compare/record_group_control.h"
#include "records/kana_records.h"

namespace kana_study {

/// The overlay that shows one example word at a time and keeps a recording for each position in a list.
/// It starts hidden; its host plays the word, calls `setData` and shows it.
class MorePhoneticGroup : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the chart screen")
    Q_PROPERTY(kana_study::RecordControl* controlPhonetic READ controlPhonetic CONSTANT)
    Q_PROPERTY(QString eSub READ eSub NOTIFY changed)
    Q_PROPERTY(QString cSub READ cSub NOTIFY changed)
    Q_PROPERTY(QString pSub READ pSub NOTIFY changed)
    Q_PROPERTY(QString eSub2 READ eSub2 NOTIFY changed)
    Q_PROPERTY(QString eSub3 READ eSub3 NOTIFY changed)
    Q_PROPERTY(bool leftBtn READ hasPrevious NOTIFY changed)
    Q_PROPERTY(bool rightBtn READ hasNext NOTIFY changed)
    Q_PROPERTY(QStringList oneList READ oneList NOTIFY listsChanged)
    Q_PROPERTY(QStringList twoList READ twoList NOTIFY listsChanged)
public:
    explicit MorePhoneticGroup(QObject* host);

    RecordGroupControl* controlPhonetic() { return &m_controlPhonetic; }

    /// Shows the word at `index` without playing it. An index outside the list changes nothing.
    void setData(const records::WordList& list, int index);
    int nowNum() const { return m_nowNum; }
    /// Forgets all recordings.
    void cleanAll();
    void setVisible(bool visible) override;

    /// The word as styled text, its meaning and its romaji.
    QString eSub() const;
    QString cSub() const { return m_data.cSub; }
    QString pSub() const { return m_data.lSub; }
    /// A caption, and under it the written form or the source of a loanword.
    QString eSub2() const;
    QString eSub3() const { return m_data.en; }
    bool hasPrevious() const { return m_nowNum > 0; }
    bool hasNext() const { return m_nowNum < m_nowAc.size() - 1; }

    /// Labels and phonetic texts to show under the word. The course has none.
    void setLists(const QStringList& labels, const QStringList& phonetics);
    const QStringList& oneList() const { return m_oneList; }
    const QStringList& twoList() const { return m_twoList; }

    Q_INVOKABLE void playWord() const { kanaPlayer().playMp3(m_data); }
    Q_INVOKABLE void showPrevious() { setData(m_nowAc, m_nowNum - 1); }
    Q_INVOKABLE void showNext() { setData(m_nowAc, m_nowNum + 1); }
    Q_INVOKABLE void close();

signals:
    void listsChanged();

private:
    using Phase = RecordControl::Phase;

    void follow(Phase phase);
    void rest() { m_controlPhonetic.setBtnState(Phase::Normal); }

    records::WordList m_nowAc;
    int m_nowNum = 0;
    records::WordItem m_data;
    QHash<int, toolkit::Ref<media::Samples>> m_recordDataArray;
    QStringList m_oneList;
    QStringList m_twoList;
    RecordGroupControl m_controlPhonetic{this};
    Comparer m_comparer{m_controlPhonetic, [this] { rest(); }};
};

} // namespace kana_study
