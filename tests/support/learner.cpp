/*
 * Finds items by name in the window's tree, checks that they can be seen and sends pointer and key
 * events, while waiting goes through m_clock. lookAt() must come first, since the lookups and
 * touches need m_window. Lookups go through root(), which lays the window out again, so that they
 * see its present state. Touches share m_finger: pressAt() sets it, moveBy() shifts it and
 * release() lifts it where it stands. A control that cannot be found or touched ends in giveUp(),
 * which throws.
 */
#include "support/learner.h"

#include "support/scene.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

namespace support {
namespace {

constexpr auto frame = 16ms;
constexpr auto glance = 50ms;
constexpr int stepsOfAMove = 8;

[[noreturn]] void giveUp(const QString& reason)
{
    throw std::runtime_error("The learner " + reason.toStdString());
}

// The class and its status are looked up by name because QQuickImageBase is private to Qt; 2 is
// its Loading state.
bool isLoading(const QQuickItem* item)
{
    constexpr int loading = 2;
    return item->inherits("QQuickImageBase") && item->property("status").toInt() == loading;
}

} // namespace

void Learner::lookAt(QQuickWindow& window)
{
    m_window = &window;
    // Only under a virtual clock are frames held back; screenshot() still gets its picture, as
    // grabWindow() renders on demand.
    if (m_clock.isVirtual())
        window.installEventFilter(this);
}

bool Learner::eventFilter(QObject*, QEvent* event)
{
    // Painting frames that nobody looks at would take most of a test's time.
    return event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose;
}

void Learner::wait(Duration span)
{
    m_clock.advance(span);
    if (m_window)
        scene::layOut(m_window->contentItem());
}

void Learner::waitUntil(const std::function<bool()>& condition, Duration limit)
{
    // Tests the condition before the first wait, then every 50 ms. With a limit of 120 ms it looks
    // at 0, 50, 100 and 150 ms and then gives up.
    for (const Duration end = m_clock.elapsed() + limit; !condition(); wait(glance)) {
        if (m_clock.elapsed() >= end)
            giveUp("waited in vain");
    }
}

void Learner::waitFor(const QString& control, Duration limit)
{
    for (const Duration end = m_clock.elapsed() + limit; !sees(control); wait(glance)) {
        if (m_clock.elapsed() >= end)
            giveUp("waited in vain for " + control);
    }
}

bool Learner::sees(const QString& control)
{
    return inSight(control);
}

bool Learner::reads(const QString& text)
{
    // Every string contains the empty one, so the search would succeed on any text in sight.
    if (text.isEmpty())
        giveUp("was asked to read an empty text");
    return std::ranges::any_of(scene::visibleItems(root()), [&](QQuickItem* item) {
        return scene::textOf(item).contains(text) && scene::isInSight(item);
    });
}

QString Learner::textOf(const QString& control)
{
    QStringList texts;
    for (const QQuickItem* item : scene::visibleItems(&find(control)))
        texts.append(scene::textOf(item));
    texts.removeAll("");
    return texts.join('\n');
}

QQuickItem& Learner::find(const QString& control)
{
    // An item already in sight is taken as it is, so that nothing scrolls without need. Otherwise
    // the last candidate is scrolled to, and a second look makes sure that it can really be seen.
    if (QQuickItem* item = inSight(control))
        return *item;
    const QList<QQuickItem*> candidates = findAll(control);
    if (candidates.isEmpty())
        giveUp("finds no " + control);
    scene::scrollIntoView(candidates.last());
    if (QQuickItem* item = inSight(control))
        return *item;
    giveUp("finds " + control + " covered or off the screen");
}

QList<QQuickItem*> Learner::findAll(const QString& control)
{
    return scene::itemsAt(root(), control);
}

QList<QQuickItem*> Learner::controls()
{
    QList<QQuickItem*> items = scene::visibleItems(root());
    items.removeIf(std::not_fn(scene::takesTouches));
    return items;
}

QStringList Learner::clippedTexts()
{
    QStringList texts;
    for (const QQuickItem* item : scene::visibleItems(root())) {
        if (scene::isClipped(item))
            texts.append(scene::textOf(item));
    }
    return texts;
}

QStringList Learner::upsideDownPictures()
{
    constexpr int noMirroring = 0;
    QStringList pictures;
    for (const QQuickItem* item : scene::visibleItems(root())) {
        if (!item->inherits("QQuickShaderEffectSource") ||
            item->property("textureMirroring").toInt() == noMirroring)
            continue;
        const auto* source = item->property("sourceItem").value<QQuickItem*>();
        pictures.append(source ? QString("%1 %2").arg(source->metaObject()->className(), source->objectName())
                               : QString("nothing"));
    }
    return pictures;
}

QStringList Learner::textsLackingGlyphs()
{
    QStringList texts;
    for (const QQuickItem* item : scene::visibleItems(root())) {
        if (const QString lacking = scene::lackingGlyphs(item); !lacking.isEmpty())
            texts.append(scene::textOf(item).left(40) + " lacks " + lacking);
    }
    return texts;
}

void Learner::holdEndlessMotions()
{
    for (QObject* animation : scene::endlessAnimations(root())) {
        animation->setProperty("paused", true);
        // Held by QPointer, as an animation may be destroyed before it is let go; the pointer is
        // then null and skipped.
        m_heldMotions.append(animation);
    }
}

void Learner::letGoOfEndlessMotions()
{
    for (QObject* animation : std::exchange(m_heldMotions, {})) {
        if (animation)
            animation->setProperty("paused", false);
    }
}

QImage Learner::screenshot()
{
    // Pictures are decoded on another thread, in real time.
    if (!QTest::qWaitFor([this] { return std::ranges::none_of(scene::visibleItems(root()), isLoading); }))
        giveUp("waited in vain for the pictures");
    return m_window->grabWindow();
}

QRect Learner::stalePaint(const QImage& shown)
{
    // Painting in software paints only what changed. Covering the screen and uncovering it makes the next
    // frame paint all of it afresh.
    QQuickItem* const screen = m_window->contentItem();
    QQmlEngine* engine = nullptr;
    // Takes the engine of the first child that has one, since the cover cannot be made without it.
    for (const QQuickItem* item : screen->childItems())
        engine = engine ? engine : qmlEngine(item);
    QQmlComponent cover(engine);
    cover.setData("import QtQuick\nRectangle { anchors.fill: parent; z: 1e9; color: 'black' }", {});
    std::unique_ptr<QObject> made(
        cover.createWithInitialProperties({{"parent", QVariant::fromValue(screen)}}));
    m_window->grabWindow();
    made.reset();
    const QImage fresh = m_window->grabWindow().convertToFormat(shown.format());
    if (fresh.size() != shown.size())
        return fresh.rect();

    // Edges painted twice over themselves come out a shade darker; that is no paint left behind. What is left
    // behind lies on a plain ground.
    const auto isPlain = [&](int x, int y) {
        // Plain means that the fresh picture has one colour in the 3 by 3 pixels around the point;
        // at the border, clamping repeats the edge pixels.
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (fresh.pixel(std::clamp(x + dx, 0, fresh.width() - 1),
                                std::clamp(y + dy, 0, fresh.height() - 1)) != fresh.pixel(x, y))
                    return false;
            }
        }
        return true;
    };
    QRect stale;
    for (int y = 0; y < fresh.height(); ++y) {
        for (int x = 0; x < fresh.width(); ++x) {
            // The result is the one rectangle around all stale pixels: (2, 3) and (10, 5) give 9
            // by 3 from (2, 3).
            if (fresh.pixel(x, y) != shown.pixel(x, y) && isPlain(x, y))
                stale |= QRect(x, y, 1, 1);
        }
    }
    return stale;
}

void Learner::tap(QQuickItem& control)
{
    // The item may come from controls() rather than from find(), so it is scrolled and checked
    // here.
    scene::scrollIntoView(&control);
    if (!scene::isInSight(&control))
        giveUp("finds " + control.objectName() + " covered or off the screen");
    tapAt(scene::rectOf(&control).center());
}

void Learner::tapAt(QPointF point)
{
    pressAt(point);
    release();
}

void Learner::open(const QString& control)
{
    tap(control);
    settle();
}

void Learner::press(const QString& control)
{
    pressAt(scene::rectOf(&find(control)).center());
}

void Learner::pressAt(QPointF point)
{
    m_finger = point;
    sendPointer(QEvent::MouseButtonPress);
}

void Learner::moveBy(QPointF way)
{
    // Eight steps of 16 ms make 128 ms; a way of 80 pixels is covered in moves of 10.
    for (int step = 0; step < stepsOfAMove; ++step) {
        m_clock.advance(frame);
        m_finger += way / stepsOfAMove;
        sendPointer(QEvent::MouseMove);
    }
}

void Learner::release()
{
    sendPointer(QEvent::MouseButtonRelease);
}

void Learner::drag(const QString& control, QPointF way)
{
    press(control);
    moveBy(way);
    release();
}

void Learner::scrollTo(const QString& list, const QString& control)
{
    QQuickItem& scroller = find(list);
    // The top of a list's content need not be at 0, so offsets are counted from originY.
    const qreal top = scroller.property("originY").toReal();
    // A list makes items only near its view, so it is paged down by its own height until the
    // control exists: a height of 600 and a content of 1500 give 0, 600 and 1200. contentHeight is
    // read anew each time, as a list's estimate may change on the way.
    for (qreal y = 0; findAll(control).isEmpty() && y < scroller.property("contentHeight").toReal();
         y += scroller.height())
        scroller.setProperty("contentY", top + y);
    find(control);
}

void Learner::pressKey(Qt::Key key, const QString& text)
{
    QTest::sendKeyEvent(QTest::Click, m_window.data(), key, text, Qt::NoModifier);
    m_clock.advance(0ms);
}

void Learner::type(const QString& text)
{
    // Goes by code points, so a character beyond 16 bits is one key press and not two halves.
    for (const char32_t character : text.toUcs4())
        pressKey(character == '\n' ? Qt::Key_Return : Qt::Key_unknown, QString::fromUcs4(&character, 1));
}

QQuickItem* Learner::root()
{
    wait(0ms);
    return m_window->contentItem();
}

QQuickItem* Learner::inSight(const QString& control)
{
    const QList<QQuickItem*> candidates = findAll(control);
    const auto topmost = std::find_if(candidates.rbegin(), candidates.rend(), scene::isInSight);
    return topmost == candidates.rend() ? nullptr : *topmost;
}

void Learner::sendPointer(QEvent::Type type)
{
    // Qt wants the button that caused the event and those held after it: a move has no cause, and
    // a release leaves none held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, m_finger, m_finger, m_window->mapToGlobal(m_finger), button, held,
                      Qt::NoModifier);
    // Each test's clock starts at nought, but Qt measures no speed for a pointer whose time has run
    // backwards.
    static Duration latest{};
    static Duration lead{};
    // If one test ends at 5000 ms, the next starts with a lead of 5000, and its press at 16 ms is
    // stamped 5016. The lead never shrinks.
    lead = std::max(lead, latest - m_clock.elapsed());
    latest = lead + m_clock.elapsed();
    event.setTimestamp(latest.count());
    QCoreApplication::sendEvent(m_window, &event);
    m_clock.advance(0ms);
}

} // namespace support
