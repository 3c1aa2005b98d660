#pragma once

#include "kana_study/kana_sound.h"
#include "records/kana_records.h"
#include "toolkit/panels/panel_list.h"

// The sample words of a basics page.
namespace kana_study {

/// A word without sound, beside its translation.
class WordShow : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page")
    Q_PROPERTY(QString eSub READ eSub CONSTANT)
    Q_PROPERTY(QString cSub READ cSub CONSTANT)
public:
    WordShow(QObject* host, records::BasicsItem data)
        : Panel(host)
        , m_data(std::move(data))
    {
    }

    const records::BasicsItem& data() const { return m_data; }
    QString eSub() const { return m_data.eSub; }
    QString cSub() const { return m_data.cSub; }

private:
    records::BasicsItem m_data;
};

/// The same for a word whose Japanese text carries markup.
class WordStyleShow : public kana_study::WordShow {
    Q_OBJECT
public:
    using WordShow::WordShow;
};

/// A word in a speech bubble, which speaks when it is tapped.
class WordBtn : public kana_study::WordShow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page")
    Q_PROPERTY(kana_study::WordBtn::Side state MEMBER state NOTIFY changed)
    Q_PROPERTY(bool hasSound READ hasSound CONSTANT)
public:
    /// The side of the speaker on which the bubble stands.
    enum class Side { Right, Left };
    Q_ENUM(Side)

    using WordShow::WordShow;

    Side state = Side::Right;

    bool hasSound() const { return !media::pathOf(data()).isEmpty(); }
    Q_INVOKABLE void tap() const { kanaPlayer().playMp3(data()); }
};

/// The words of one slide, one under the other.
class WordGroup : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page")
    Q_PROPERTY(toolkit::ListModel* words READ words CONSTANT)
    Q_PROPERTY(qreal gap MEMBER m_gap CONSTANT)
public:
    WordGroup(QObject* host, qreal gap)
        : Panel(host)
        , m_gap(gap)
    {
    }

    toolkit::PanelList<WordShow>* words() { return &m_words; }

private:
    qreal m_gap;
    toolkit::PanelList<WordShow> m_words{this};
};

} // namespace kana_study
