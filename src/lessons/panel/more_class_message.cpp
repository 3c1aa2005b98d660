/*
 * Fills a list with texts and sounds from the favourites, the lesson's lines or its words, and
 * ties taps, tabs and buttons to the playback of that list. Changes of source, favourites, romaji
 * setting or lesson lead to fillList(), which does nothing while the panel is hidden, so showing
 * the panel calls it again. One flag, set on hiding and on new notes, lets followPlayback()
 * announce just the first sound after either.
 */
#include "lessons/panel/more_class_message.h"

#include "lessons/panel/text_flow.h"
#include "lessons/store/down_load.h"
#include "toolkit/data/store.h"
#include "toolkit/display/stage.h"

namespace lessons {
namespace {

using shell::Config;

// A row whose tap bubbles up as an event with its index. The panel listens on itself, so a row
// needs no link to it.
class CustomLikeItemRender : public TextRow {
public:
    using TextRow::TextRow;

private:
    void reportTap(unsigned index) override
    {
        report(*this, CustomEvent::PLAY_SUB_LIKE, &CustomEvent::subLikeNum, index, toolkit::Event::Bubbles);
    }
};

/// The texts and sounds of a list's rows, from favourites, lines or words alike.
struct Rows {
    // Text and sound are appended together, so one index serves both lists. Playing a tapped row
    // depends on this.
    void add(const auto& item)
    {
        using enum TextPart::Kind;
        RowText text{{Japanese, item.jSub}, {Translation, item.cSub}};
        // Position 1 puts the romaji between the Japanese and the translation.
        if (Config::isShowLM)
            text.insert(1, {Romaji, item.lSub});
        texts.append(text);
        sounds.append(item.mp3);
    }

    QList<RowText> texts;
    QStringList sounds;
};

Rows rowsOf(const auto& items)
{
    Rows rows;
    for (const auto& item : items)
        rows.add(item);
    return rows;
}

Rows favouriteRows()
{
    Rows rows;
    if (const auto likeAc = Config::likeAc.value()) {
        for (const auto& item : *likeAc) {
            // A null favourite still gets a blank row, because deleteSelected() uses the row
            // number as the index into the favourites.
            rows.add(item ? *item : records::FavouriteItem());
            // Filling the list also writes the row's joined text back into the favourite itself.
            if (item)
                item->sub = joined(rows.texts.last());
        }
    }
    return rows;
}

} // namespace

MoreClassMessage::MoreClassMessage(QObject* host)
    : Panel(host, Hidden)
{
    hear(m_tabBar, CustomEvent::TOP_CHOOSE, &CustomEvent::chooseName, this, &MoreClassMessage::chooseTab);
    hear(*this, CustomEvent::PLAY_SUB_LIKE, &CustomEvent::subLikeNum, this, &MoreClassMessage::playSubLike);
    m_playBtn.addEventListener(CustomButton::CLICK, this,
                               [this] { m_playback.isStop() ? m_playback.resume() : m_playback.stop(); });
    m_loopBtn.addEventListener(CustomButton::CLICK, this,
                               [this] { m_playback.setAllLoop(m_loopBtn.btnState() != 0); });
    m_delBtn.addEventListener(CustomButton::CLICK, this, &MoreClassMessage::deleteSelected);
    connect(&m_playback, &ListPlayback::isStopChanged, this, &MoreClassMessage::followPlayback);
    followFavourites();
}

void MoreClassMessage::setVisible(bool visible)
{
    Panel::setVisible(visible);
    if (visible)
        return fillList();
    m_playback.stop();
    m_fristStopOut = true;
}

void MoreClassMessage::setSubMessage(const QString& notes)
{
    // At most one label gets text: rich notes go to m_keyLabel and plain ones to m_normalLabel,
    // and the other is emptied. Empty notes leave both blank.
    const std::optional<QString> richText = richTextOf(notes);
    assign(m_keyLabel, richText.value_or(""));
    const QString plainNotes = richText || notes.isEmpty() ? QString() : '\n' + notes;
    assign(m_normalLabel, richTextOfPlain(plainNotes, toolkit::Stage::japaneseFamily()));

    // The host plays again, so it must be told again before this panel does.
    m_playback.stop();
    m_fristStopOut = true;
    fillList();
}

void MoreClassMessage::chooseTab(const QString& tab)
{
    m_playback.stop();
    // The notes tab leaves the source and its rows as they were. The other tabs show lesson rows,
    // which cannot be deleted, so the delete button goes.
    if (!showsNotes()) {
        m_source = tab == "collect" ? Source::LessonLines : Source::LessonWords;
        m_delBtn.setVisible(false);
        fillList();
    }
    emit changed();
}

void MoreClassMessage::followFavourites()
{
    // This runs at construction and again when Config::likeAc changes, so that the panel listens
    // to the favourites now in use.
    if (const auto likeAc = Config::likeAc.value()) {
        connect(likeAc.get(), &shell::Favourites::dataChanged, this, &MoreClassMessage::fillList);
        connect(likeAc.get(), &shell::Favourites::countChanged, this, &MoreClassMessage::fillList);
    }
    fillList();
}

void MoreClassMessage::fillList()
{
    if (!isVisible())
        return;

    const Lesson& lesson = DownLoad::getInstance().lesson();
    const Rows rows = m_source == Source::Favourites    ? favouriteRows()
                      : m_source == Source::LessonLines ? rowsOf(lesson.allSubArray)
                                                        : rowsOf(lesson.wordArray);
    // Equal sounds are taken to mean the same rows, so switching romaji keeps the selection. The
    // comparison needs the old sounds and must stay ahead of setSounds().
    if (rows.sounds != m_playback.sounds())
        m_likeList.select(RowList::none);
    m_likeList.setRows<CustomLikeItemRender>(rows.texts);
    m_playback.setSounds(rows.sounds);
    for (CustomButton* button : {&m_playBtn, &m_loopBtn, &m_delBtn})
        button->setEnabled(!rows.texts.isEmpty());
}

void MoreClassMessage::followPlayback()
{
    m_playBtn.changeBtnState(m_playback.isStop() ? 0 : 1);
    // The stop test comes first so that stopping does not use up the flag. Playback signals before
    // it starts the sound, so the host hears of it in time.
    if (!m_playback.isStop() && std::exchange(m_fristStopOut, false))
        dispatchEvent(STOP_OUT_MP3);
}

void MoreClassMessage::playSubLike(int row)
{
    if (isVisible())
        m_playback.play(row);
}

void MoreClassMessage::deleteSelected()
{
    const int row = m_likeList.selectedIndex();
    if (row == RowList::none || m_source != Source::Favourites)
        return;
    // The row was read above because clearing the selection loses it. Playback stops before the
    // removal shifts the later rows.
    m_playback.stop();
    m_likeList.select(RowList::none);
    Config::likeAc.value()->takeAt(row);
    Config::per().save();
}

} // namespace lessons
