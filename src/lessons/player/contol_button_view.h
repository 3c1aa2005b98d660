#pragma once

#include "lessons/widgets/custom_button.h"

namespace lessons {

/// The player's control bar, which turns taps into "controlPlay" commands.
class ContolButtonView : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the player")
    Q_PROPERTY(lessons::CustomButton* play READ play CONSTANT)
    Q_PROPERTY(lessons::CustomButton* loop READ loop CONSTANT)
    Q_PROPERTY(lessons::CustomButton* video READ video CONSTANT)
    Q_PROPERTY(lessons::CustomButton* subBtn READ subBtn CONSTANT)
    Q_PROPERTY(lessons::CustomButton* important READ important CONSTANT)
    Q_PROPERTY(qreal buttonWidth READ buttonWidth CONSTANT)

public:
    explicit ContolButtonView(QObject* host);

    /// Whether the play button shows its paused face.
    bool isStop() const { return m_play.btnState() != 0; }
    void setIsStop(bool isStop) { m_play.changeBtnState(isStop ? 1 : 0); }

    void setVideoState(bool hasVideo) { m_video.setEnabled(hasVideo); }
    /// Turns the video off, as a tap on its button does.
    void setVideoUnVisible();
    void resetState();

    CustomButton* play() { return &m_play; }
    /// Chooses the slow recordings.
    CustomButton* loop() { return &m_loop; }
    CustomButton* video() { return &m_video; }
    CustomButton* subBtn() { return &m_subBtn; }
    CustomButton* important() { return &m_important; }
    qreal buttonWidth() const;

private:
    void send(const QString& controlWhat);

    CustomButton m_play{this, {"pause", "play"}};
    CustomButton m_loop{this, {"snail", "snail"}};
    CustomButton m_video{this, {"video", "video"}};
    CustomButton m_subBtn;
    CustomButton m_important{this, {"book-open"}};
};

} // namespace lessons
