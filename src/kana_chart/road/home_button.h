#pragma once

#include "kana_chart/model/chart_records.h"
#include "kana_chart/road/home_item.h"

namespace kana_chart {

class SingleHomeGroup;

/// One step on the road. It holds no progress of its own, and shows that of its record.
class HomeButton : public kana_chart::HomeItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its part")
    Q_PROPERTY(int btnNum READ btnNum CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString showStr READ showStr CONSTANT)
    Q_PROPERTY(QString modelImg READ modelImg CONSTANT)
    Q_PROPERTY(bool isDone READ isDone NOTIFY changed)
    Q_PROPERTY(bool isNext READ isNext NOTIFY changed)
    Q_PROPERTY(QString labelStr READ labelStr NOTIFY changed)
    Q_PROPERTY(QString edward READ edward NOTIFY changed)
    Q_PROPERTY(QString levelLabel READ levelLabel NOTIFY changed)
public:
    HomeButton(SingleHomeGroup* part, const QRectF& place, Ref<ChartStep> btnData);

    const Ref<ChartStep>& btnData() const { return m_btnData; }
    SingleHomeGroup& part() const { return *m_part; }
    /// The part that this step is the last of, if it is.
    SingleHomeGroup* partent() const;

    /// Takes the look of `state`, or that of the record.
    void controlBtn(std::optional<StepState> state = {});
    void tap() override;

    /// That of the discs, or of the trophy that has replaced them.
    QRectF place() const override;
    int btnNum() const { return static_cast<int>(m_btnData->btnNum); }
    QString title() const { return m_btnData->title; }
    QString showStr() const;
    QString modelImg() const;
    bool isDone() const { return m_state == StepState::HadLearn; }
    bool isNext() const { return m_state == StepState::Start; }
    /// The text of the bobbing label, the trophy's picture and its rank; each is empty while there is none.
    QString labelStr() const;
    QString edward() const;
    QString levelLabel() const;

private:
    SingleHomeGroup* m_part;
    Ref<ChartStep> m_btnData;
    StepState m_state;
};

} // namespace kana_chart
