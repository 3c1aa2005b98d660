#pragma once

#include "support/pace.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace support {

/// Uses the app as a person does: by looking at the real looks and touching them.
///
/// A control is named by a path of object names ("cancel", "exitGroup/cancel"). Touching one that is missing,
/// off the screen or covered throws, which fails the test. No time passes unless the learner waits.
class Learner : public QObject {
public:
    explicit Learner(Pace& clock)
        : m_clock(clock)
    {
    }

    void lookAt(QQuickWindow& window);

    void wait(Duration span);
    /// Waits long enough for any slide or fade to end.
    void settle() { wait(1200ms); }
    /// Throws if `condition` has not come true within `limit`.
    void waitUntil(const std::function<bool()>& condition, Duration limit = 60s);
    void waitFor(const QString& control, Duration limit = 60s);

    bool sees(const QString& control);
    /// Some text in sight contains `text`.
    bool reads(const QString& text);
    /// The texts that a control shows, joined by line breaks.
    QString textOf(const QString& control);
    /// The control, scrolled into view if need be.
    QQuickItem& find(const QString& control);
    /// Every visible item of that name, in sight or not.
    QList<QQuickItem*> findAll(const QString& control);
    /// Everything that takes touches, in sight or not.
    QList<QQuickItem*> controls();
    QStringList clippedTexts();
    /// Items drawn through a picture that the software painter paints upside down, and may then read from far
    /// outside its pixels: a ShaderEffectSource that keeps its default mirroring, as every enabled layer
    /// does.
    QStringList upsideDownPictures();
    /// Texts whose font lacks some of their characters, each followed by those characters.
    QStringList textsLackingGlyphs();
    QImage screenshot();
    /// Holds every motion in sight that loops for ever, such as a spinner's turn or a bobbing label, where it
    /// stands, so that the rest can come to an end.
    void holdEndlessMotions();
    void letGoOfEndlessMotions();
    /// Where `shown`, a screenshot just taken, differs from the screen painted afresh: what painting only the
    /// changes left behind. Empty where nothing differs.
    QRect stalePaint(const QImage& shown);

    void tap(const QString& control) { tap(find(control)); }
    void tap(QQuickItem& control);
    void tapAt(QPointF point);
    /// Taps, and waits for whatever that sets in motion.
    void open(const QString& control);
    void press(const QString& control);
    void pressAt(QPointF point);
    /// Moves the finger in several steps, a frame apart.
    void moveBy(QPointF way);
    void release();
    void drag(const QString& control, QPointF way);
    /// Scrolls a list down from its top until it has made the control.
    void scrollTo(const QString& list, const QString& control);

    void pressBack() { pressKey(Qt::Key_Escape); }
    void pressKey(Qt::Key key, const QString& text = {});
    void type(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QQuickItem* root();
    QQuickItem* inSight(const QString& control);
    void sendPointer(QEvent::Type type);

    Pace& m_clock;
    QPointer<QQuickWindow> m_window;
    QPointF m_finger;
    QList<QPointer<QObject>> m_heldMotions;
};

} // namespace support
