#pragma once

#include <QQuickItem>

namespace toolkit {

/// Reports a horizontal swipe that starts on it or on one of its children, unless that child keeps the touch.
class SwipeArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SwipeArea(QQuickItem* parent = nullptr);

signals:
    /// -1 for a swipe to the left, +1 for one to the right; once per touch.
    void swiped(int offset);

protected:
    bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int offsetTo(const QMouseEvent& move) const;

    std::optional<QPointF> m_start;
};

} // namespace toolkit
