#pragma once

#include "kana_chart/model/chart_records.h"
#include "records/custom_event.h"
#include "toolkit/panels/panel.h"

namespace kana_chart {

/// Which of a step's activities is asked for: that of the tip's first button, or that of its second.
enum class BtnType { Learn, Challenge };

/// A button of the step tip, which offers one activity.
class ChooseButton : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the tip")
    Q_PROPERTY(QString buttonText MEMBER m_buttonText NOTIFY changed)
    Q_PROPERTY(QString icon MEMBER m_icon NOTIFY changed)
public:
    ChooseButton(QObject* tip, BtnType btnType)
        : Panel(tip)
        , m_btnType(btnType)
    {
    }

    /// The button takes taps unless the step is locked.
    void offer(const Ref<ChartStep>& step, const QString& buttonText, const QString& icon)
    {
        m_chooseBtnData = step;
        assign(m_buttonText, buttonText);
        assign(m_icon, icon);
        setEnabled(step->btnState != StepState::NoLearn);
    }

    const Ref<ChartStep>& chooseBtnData() const { return m_chooseBtnData; }
    BtnType btnType() const { return m_btnType; }

    Q_INVOKABLE void tap()
    {
        dispatchEvent(records::CustomEvent(records::CustomEvent::CLICK_CHOOSE_BTN, toolkit::Event::Bubbles));
    }

private:
    BtnType m_btnType;
    Ref<ChartStep> m_chooseBtnData;
    QString m_buttonText;
    QString m_icon;
};

} // namespace kana_chart
