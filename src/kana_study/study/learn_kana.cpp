/*
 * Runs the study panel of one kana row. The row comes from the store if it was kept there earlier;
 * its first kana fills the detail, and each tap on another replaces it. Sounds and recordings are
 * stopped before a test opens and when the panel is cleaned up.
 */
#include "kana_study/study/learn_kana.h"

namespace kana_study {
namespace {

using records::KanaList;

constexpr int kanaInAChoiceQuestion = 3;

/// The row as it was when it was first studied in this language.
KanaList keptRow(const QString& jsonStr, const KanaList& row)
{
    toolkit::Store& store = shell::Config::per();
    const QString key = "learnAc" + jsonStr;
    // A kept row wins over the loaded one, even if they differ by now. An empty one counts as not
    // kept and is overwritten.
    if (const auto kept = store.read<KanaList>(key); kept && !kept->isEmpty())
        return *kept;
    store.set(key, row);
    store.save();
    return row;
}

} // namespace

LearnKana::LearnKana(QObject* host, const QString& jsonStr, const KanaList& row, CloseMore closeMore)
    : Panel(host)
    , m_closeMore(std::move(closeMore))
{
    m_kanaList.replaceAll(keptRow(jsonStr, row));
    if (!ac().isEmpty())
        m_member.settingData(*ac().first());
}

QString LearnKana::title() const
{
    QStringList hiragana;
    for (const auto& kana : ac())
        hiragana.append(kana->leftSub);
    return hiragana.join("  ");
}

bool LearnKana::offersChoiceTest() const
{
    return ac().size() >= kanaInAChoiceQuestion;
}

void LearnKana::tapKana(int index)
{
    const auto kana = ac().at(index);
    // assign() tells whether the index changed. A second tap on the selected kana therefore only
    // repeats its sound and leaves a running recording alone.
    const bool isNew = assign(m_selectedIndex, index, &LearnKana::selectedIndexChanged);
    if (isNew)
        m_member.stopAll();
    kanaPlayer().playMp3(*kana);
    // Laying out the detail takes most of a frame, so the sound goes first.
    if (isNew)
        m_detailDelay.start({}, [this, kana] { m_member.settingData(*kana); });
}

void LearnKana::androidBack()
{
    // When the word overlay was open, closing it uses up the press and the panel stays.
    if (!m_closeMore())
        close();
}

void LearnKana::backClean()
{
    fallSilent();
}

void LearnKana::openTest(TestKind kind)
{
    fallSilent();
    dispatchEvent(OpenTestEvent(ac(), kind));
}

void LearnKana::fallSilent()
{
    m_member.stopAll();
    kanaPlayer().stopMp3Sound();
}

} // namespace kana_study
