#pragma once

#include "toolkit/panels/panel.h"

namespace lessons {

/// The bars of the line and of the learner's voice, each with a toggle that plays or stops it.
class RecordProgressGroup : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the recorder")
    Q_PROPERTY(qreal playNum READ playNum NOTIFY progressed)
    Q_PROPERTY(qreal recordNum READ recordNum NOTIFY progressed)
    Q_PROPERTY(bool isMusicPlaying READ isMusicPlaying NOTIFY changed)
    Q_PROPERTY(bool isRecordPlaying READ isRecordPlaying NOTIFY changed)
    Q_PROPERTY(bool recordVisiable READ recordVisiable NOTIFY changed)

public:
    /// The toggle that shows its stop face.
    enum class Playing { Neither, Music, Record };

    using Panel::Panel;

    qreal playNum() const { return m_playNum; }
    void setPlayNum(qreal share) { assign(m_playNum, share, &RecordProgressGroup::progressed); }
    qreal recordNum() const { return m_recordNum; }
    void setRecordNum(qreal share) { assign(m_recordNum, share, &RecordProgressGroup::progressed); }

    bool isMusicPlaying() const { return m_playing == Playing::Music; }
    bool isRecordPlaying() const { return m_playing == Playing::Record; }
    void changeBtnState(Playing playing) { assign(m_playing, playing); }

    bool recordVisiable() const { return m_recordVisiable; }
    void setRecordVisiable(bool visible) { assign(m_recordVisiable, visible); }

    /// Makes ready for a line that is about to play.
    void cleanAll();

    Q_INVOKABLE void musicPlay() { toggle(Playing::Music, "musicPlay", "musicStop"); }
    Q_INVOKABLE void recordPlay() { toggle(Playing::Record, "recordPlay", "recordStop"); }

signals:
    void progressed();

private:
    void toggle(Playing which, const QString& playCommand, const QString& stopCommand);

    qreal m_playNum = 0;
    qreal m_recordNum = 0;
    Playing m_playing = Playing::Music;
    bool m_recordVisiable = false;
};

} // namespace lessons
