#pragma once

#include "kana_chart/tip/choose_button.h"
#include "toolkit/panels/effect.h"

namespace kana_chart {

/// The bubble under a tapped step, with its activities, or under a mascot, with its task.
class HomeShowTip : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the chart")
    Q_PROPERTY(Layout layout READ layout NOTIFY changed)
    Q_PROPERTY(bool isGreyed READ isGreyed NOTIFY changed)
    Q_PROPERTY(bool isRow READ isRow NOTIFY changed)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QString secondTitle MEMBER m_secondTitle NOTIFY changed)
    Q_PROPERTY(QStringList doList MEMBER m_doList NOTIFY changed)
    Q_PROPERTY(qreal doListHeight READ doListHeight NOTIFY changed)
    Q_PROPERTY(QColor backColor MEMBER m_backColor NOTIFY changed)
    Q_PROPERTY(qreal tipX READ tipX NOTIFY changed)
    Q_PROPERTY(qreal showHeight READ showHeight NOTIFY changed)
    Q_PROPERTY(qreal pointerHeight READ pointerHeight CONSTANT)
    Q_PROPERTY(qreal zoom MEMBER m_zoom NOTIFY zoomChanged)
    Q_PROPERTY(kana_chart::ChooseButton* btnOne READ btnOne CONSTANT)
    Q_PROPERTY(kana_chart::ChooseButton* btnTwo READ btnTwo CONSTANT)
public:
    /// Not filled yet; one button; two buttons; the task list.
    enum class Layout { Disable, Single, Double, ImgList };
    Q_ENUM(Layout)

    /// The pointer is twice as wide, and starts at `tipX`.
    static constexpr qreal pointerHeight() { return 10; }

    explicit HomeShowTip(QObject* host);

    static qreal tallestHeight();

    void setBackColor(const QColor& color) { assign(m_backColor, color); }
    void setData(const Ref<ChartStep>& step);
    void setData(const ChartMascot& mascot);

    void showAt(QPointF place);
    /// Shrinks away, and then stops what play-all is playing.
    void hide();
    void finishEffects();

    Q_INVOKABLE void playAll();

    Layout layout() const { return m_layout; }
    bool isGreyed() const { return m_step && m_step->btnState == StepState::NoLearn; }
    bool isRow() const { return m_step && m_step->type == StepType::Book; }
    qreal doListHeight() const { return m_doListHeight; }
    qreal tipX() const { return m_tipX; }
    qreal showHeight() const;
    ChooseButton* btnOne() { return &m_btnOne; }
    ChooseButton* btnTwo() { return &m_btnTwo; }

signals:
    void zoomChanged();

private:
    void fill(Layout layout, const QString& title, const QString& secondTitle);

    /// Null while the tip is a mascot's.
    Ref<ChartStep> m_step;
    Layout m_layout = Layout::Disable;
    QString m_title;
    QString m_secondTitle;
    QStringList m_doList;
    qreal m_doListHeight = 0;
    QColor m_backColor = Qt::black;
    qreal m_tipX = 0;
    qreal m_zoom = 1;

    ChooseButton m_btnOne{this, BtnType::Learn};
    ChooseButton m_btnTwo{this, BtnType::Challenge};
    toolkit::Effect m_scaleShow;
    toolkit::Effect m_scalenNoShow;
};

} // namespace kana_chart
