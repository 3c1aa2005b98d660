#pragma once

#include "lessons/panel/list_playback.h"
#include "lessons/widgets/custom_button.h"
#include "lessons/widgets/top_choose_item_view.h"
#include "shell/config.h"

namespace lessons {

/// The lesson panel: plays the favourites or a lesson's lines or words, and shows its notes.
class MoreClassMessage : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its host")
    Q_PROPERTY(lessons::TopChooseItemView* tabBar READ tabBar CONSTANT)
    Q_PROPERTY(lessons::RowList* likeList READ likeList CONSTANT)
    Q_PROPERTY(lessons::CustomButton* playBtn READ playBtn CONSTANT)
    Q_PROPERTY(lessons::CustomButton* loopBtn READ loopBtn CONSTANT)
    Q_PROPERTY(lessons::CustomButton* delBtn READ delBtn CONSTANT)
    Q_PROPERTY(bool showsFavourites READ showsFavourites NOTIFY changed)
    Q_PROPERTY(bool showsNotes READ showsNotes NOTIFY changed)
    Q_PROPERTY(QString keyLabel MEMBER m_keyLabel NOTIFY changed)
    Q_PROPERTY(QString normalLabel MEMBER m_normalLabel NOTIFY changed)

public:
    /// Sent before the first sound after each showing, so that the host's own sound can pause.
    static inline const QString STOP_OUT_MP3 = "stopOutMp3";

    explicit MoreClassMessage(QObject* host);

    void setVisible(bool visible) override;
    Q_INVOKABLE void close() { setVisible(false); }

    /// Takes the notes of the lesson that has just started, and turns to that lesson.
    void setSubMessage(const QString& notes);

    /// True until a tab is chosen.
    bool showsFavourites() const { return m_source == Source::Favourites && !showsNotes(); }
    bool showsNotes() const { return m_tabBar.lastClickGroup() == "key"; }

    TopChooseItemView* tabBar() { return &m_tabBar; }
    RowList* likeList() { return &m_likeList; }
    CustomButton* playBtn() { return &m_playBtn; }
    CustomButton* loopBtn() { return &m_loopBtn; }
    CustomButton* delBtn() { return &m_delBtn; }

private:
    enum class Source { Favourites, LessonLines, LessonWords };

    void chooseTab(const QString& tab);
    void followFavourites();
    void fillList();
    void followPlayback();
    void playSubLike(int row);
    void deleteSelected();

    Source m_source = Source::Favourites;
    /// The notes as rich text, or else as plain text.
    QString m_keyLabel;
    QString m_normalLabel;
    bool m_fristStopOut = true;

    TopChooseItemView m_tabBar{this, "collect"};
    RowList m_likeList{this};
    ListPlayback m_playback{this, m_likeList};
    CustomButton m_playBtn{this, {"play", "square"}};
    CustomButton m_loopBtn{this, {"repeat", "repeat"}};
    CustomButton m_delBtn{this, {"trash"}};
    QPropertyNotifier m_likeAc = shell::Config::likeAc.addNotifier([this] { followFavourites(); });
    QPropertyNotifier m_isShowLM = shell::Config::isShowLM.addNotifier([this] { fillList(); });
};

} // namespace lessons
