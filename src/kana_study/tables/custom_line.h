#pragma once

#include "toolkit/panels/panel.h"

#include <QColor>

namespace kana_study {

/// A rule of a table, drawn from its own origin to the right or downwards.
class CustomLine : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a table")
    Q_PROPERTY(kana_study::CustomLine::State state MEMBER state NOTIFY changed)
    Q_PROPERTY(qreal _lineWidth MEMBER _lineWidth NOTIFY changed)
    Q_PROPERTY(qreal _lineHeight MEMBER _lineHeight NOTIFY changed)
    Q_PROPERTY(QColor _lineColor MEMBER _lineColor NOTIFY changed)
public:
    enum class State { ToX, ToY };
    Q_ENUM(State)

    static constexpr QRgb defaultColor = 0xCCCCCC;

    using Panel::Panel;

    State state = State::ToX;
    /// Its length when it runs to the right, and when it runs downwards.
    qreal _lineWidth = 0;
    qreal _lineHeight = 0;
    QColor _lineColor{defaultColor};

    void setLineHeight(qreal length) { assign(_lineHeight, length); }
};

} // namespace kana_study
