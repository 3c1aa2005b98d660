#pragma once

#include "media/recording/recorders.h"
#include "toolkit/panels/panel.h"

namespace kana_study {

/// What the two record-and-compare controls share: the three buttons, the level meter and the report.
class RecordControl : public toolkit::Panel, public media::IRecordControl {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(qreal height READ height CONSTANT)
    Q_PROPERTY(QString playBtn READ playBtn NOTIFY changed)
    Q_PROPERTY(QString playRecordBtn READ playRecordBtn NOTIFY changed)
    Q_PROPERTY(bool recording READ isRecording NOTIFY changed)
    Q_PROPERTY(QList<qreal> bars READ bars NOTIFY barsChanged)
public:
    /// What a control is doing. The `phoneticState` of its CLICK_PHONETIC events names one of these.
    enum class Phase { Normal, Playing, StopMp3, Recording, PlayRecording };
    Q_ENUM(Phase)

    explicit RecordControl(QObject* host);

    static qreal height();
    /// The pictures on the two play buttons.
    QString playBtn() const;
    QString playRecordBtn() const;
    /// The indicator with the bars stands in the record button's place.
    bool isRecording() const { return phase() == Phase::Recording; }

    /// The heights of the four bars.
    const QList<qreal>& bars() const { return m_bars; }
    void updateBars(int bar, qreal level) override;

    /// Has `owner` hear every tap that the control does not ignore.
    void reportTo(QObject* owner, const std::function<void(Phase)>& listener);

    Q_INVOKABLE virtual void tapPlay() = 0;
    Q_INVOKABLE virtual void pressRecord() {}
    Q_INVOKABLE virtual void tapRecord() = 0;
    Q_INVOKABLE virtual void tapRecording() = 0;
    Q_INVOKABLE virtual void tapPlayRecord() = 0;

signals:
    void barsChanged();

protected:
    virtual Phase phase() const = 0;
    /// The play-recording button looks as if there were something to play.
    virtual bool offersRecording() const = 0;

    /// Shows the present phase, with the bars at rest.
    void redraw();
    void report();

private:
    QList<qreal> m_bars;
};

} // namespace kana_study
