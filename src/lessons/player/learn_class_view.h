#pragma once

#include "lessons/panel/more_class_message.h"
#include "lessons/player/change_sub_group.h"
#include "lessons/player/contol_button_view.h"
#include "lessons/player/custom_move_picture.h"
#include "lessons/player/down_load_group.h"
#include "lessons/player/end_control_button_group.h"
#include "lessons/player/line_voice.h"
#include "lessons/player/sub_group.h"
#include "media/video/video_group.h"
#include "toolkit/panels/interfaces.h"

namespace lessons {

/// The player: takes the learner through a lesson page by page and line by line.
class LearnClassView : public toolkit::Panel, public toolkit::ICleanAll {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the lesson screen")
    Q_PROPERTY(lessons::customMovePicture* movePictureGroup READ movePictureGroup CONSTANT)
    Q_PROPERTY(toolkit::Panel* progressGroup READ progressGroup CONSTANT)
    Q_PROPERTY(lessons::RowList* subGroup READ subGroup CONSTANT)
    Q_PROPERTY(toolkit::Panel* controlSub READ controlSub CONSTANT)
    Q_PROPERTY(lessons::ContolButtonView* controlBtn READ controlBtn CONSTANT)
    Q_PROPERTY(toolkit::Panel* playOverGroup READ playOverGroup CONSTANT)
    Q_PROPERTY(lessons::EndControlButtonGroup* endGroup READ endGroup CONSTANT)
    Q_PROPERTY(toolkit::Panel* videoUi READ videoUi CONSTANT)
    Q_PROPERTY(toolkit::Panel* messageGroup READ messageGroup CONSTANT)
    Q_PROPERTY(toolkit::Panel* popUpProgress READ popUpProgress CONSTANT)

public:
    explicit LearnClassView(QObject* host);

    /// Begins at the first line. There must be a page, and a list of lines for each.
    void start(const Slides& pvArray, const QList<Lines>& msArray);
    void cleanAll() override;

    /// Opens or closes the lesson panel. A download goes on without its overlay.
    void showMessageEvent();
    void changeLmSub() { m_subGroup.setLmAc(); }

    Q_INVOKABLE void pictureGestureMove(int offset);
    Q_INVOKABLE void showMessage() { m_messageGroup.setVisible(true); }
    Q_INVOKABLE void closePlayOver();

    customMovePicture* movePictureGroup() { return &m_movePictureGroup; }
    media::ProgressGroup* progressGroup() { return &m_progressGroup; }
    SubGroup* subGroup() { return &m_subGroup; }
    ChangeSubGroup* controlSub() { return &m_controlSub; }
    ContolButtonView* controlBtn() { return &m_controlBtn; }
    Panel* playOverGroup() { return &m_playOverGroup; }
    EndControlButtonGroup* endGroup() { return &m_endGroup; }
    media::VideoGroup* videoUi() { return &m_videoUi; }
    MoreClassMessage* messageGroup() { return &m_messageGroup; }
    DownLoadGroup* popUpProgress() { return &m_popUpProgress; }

private:
    // The way through the lines.
    void showPage(int page, double rate);
    void showLines();
    void playLine();
    void playLineAgain();
    void stopMp3();
    void playOverEvent();
    void advanceLine();
    void turnPage(customMovePicture::Direction direction);
    void classOver();
    void showPlayOver();
    void setPlayOverVisible(bool visible);
    void replay();
    void setStopBoolean(bool isPaused);
    bool isOnLastPage() const { return m_progressNum + 1 >= m_pvArray.size(); }
    bool isOnLastLineOfPage() const { return m_playDialogueNum + 1 >= m_msArray.value(m_progressNum).size(); }

    // What the learner asks for, in learn_class_view_controls.cpp.
    void hearControls();
    void control(const QString& what);
    void play();
    void pause();
    void toggleSlow();
    void setSubNum(SubMode mode);
    void endControl(const QString& what);
    void subClickEvent(int row);
    void messageStopOutMp3();
    void openVideo();
    void leaveVideoMode();

    Slides m_pvArray;
    QList<Lines> m_msArray;
    /// The current page, which changes only when the carousel has come to rest, and the line on it.
    int m_progressNum = 0;
    int m_playDialogueNum = 0;
    bool m_stopBoolean = false;
    bool m_isVideoPlay = false;
    SubMode m_subNum = SubMode::Both;

    LineVoice m_voice{this, [this] { playOverEvent(); }};
    /// The wait after a line, and the one before the first.
    toolkit::Timer m_clearTime{this};
    toolkit::Timer m_delayPlayNum{this};

    customMovePicture m_movePictureGroup{this};
    media::ProgressGroup m_progressGroup{this};
    SubGroup m_subGroup{this};
    ChangeSubGroup m_controlSub{this};
    ContolButtonView m_controlBtn{this};
    Panel m_playOverGroup{this, Hidden};
    EndControlButtonGroup m_endGroup{this};
    media::VideoGroup m_videoUi{this};
    MoreClassMessage m_messageGroup{this};
    DownLoadGroup m_popUpProgress{this};
};

} // namespace lessons
