#pragma once

#include "toolkit/panels/panel.h"

namespace toolkit {

/// The measures of the chips on this screen.
struct ChipMetrics {
    static int captionSize();
    static qreal height();
    /// How wide a row may be.
    static qreal rowLimit();
    /// A chip is never wider than a row; its caption shrinks instead.
    static qreal widthFor(const QString& caption);
};

/// A piece of a sentence that the learner taps.
class Chip : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a pool or an answer")
    Q_PROPERTY(QString buttonText READ buttonText CONSTANT)
    Q_PROPERTY(qreal width READ width CONSTANT)
    Q_PROPERTY(qreal height READ height CONSTANT)
    Q_PROPERTY(int captionSize READ captionSize CONSTANT)
    Q_PROPERTY(bool isSelected READ isSelected NOTIFY changed)
public:
    Chip(QObject* host, QString buttonText);

    QString buttonText() const { return m_buttonText; }
    qreal width() const { return m_width; }
    qreal height() const { return ChipMetrics::height(); }
    int captionSize() const { return ChipMetrics::captionSize(); }
    /// A selected chip is an empty slot, which takes no taps.
    bool isSelected() const { return m_isSelected; }
    void setSelected(bool selected) { assign(m_isSelected, selected); }

    Q_INVOKABLE virtual void tap() = 0;

private:
    QString m_buttonText;
    qreal m_width;
    bool m_isSelected = false;
};

/// A chip of the pool.
class ArrayButton : public toolkit::Chip {
    Q_OBJECT
public:
    /// Bubbles, when the chip has selected itself.
    static inline const QString PICK_CHIP = "pickChip";

    ArrayButton(QObject* host, QString buttonText, int index);

    /// Its place in the list that the pool was given.
    int index() const { return m_index; }
    void tap() override;

private:
    int m_index;
};

/// The copy of a pool chip that stands in the answer.
class CopyArrayButton : public toolkit::Chip {
    Q_OBJECT
public:
    /// Bubbles.
    static inline const QString RETURN_CHIP = "returnChip";

    CopyArrayButton(QObject* host, ArrayButton& parentButton);

    ArrayButton& parentButton() const { return m_parentButton; }
    void tap() override { dispatchEvent(RETURN_CHIP, Event::Bubbles); }

private:
    ArrayButton& m_parentButton;
};

} // namespace toolkit
