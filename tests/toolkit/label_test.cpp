/*
 * Shows texts in boxes of differing width and height and checks when a label wraps, when it
 * shrinks, and that none is clipped. SetUp builds the QML column on the running app's screen, and
 * the test looks up each label by its object name.
 */
#include "support/app_test.h"
#include "support/scene.h"

#include <QQmlComponent>

namespace toolkit {
namespace {

using namespace std::chrono_literals;

// Each label shows its text in a box narrower than the text's one line at full size, and some in a box of
// given height: of two lines, or of one.
const QByteArray labels = R"(
import QtQuick
import Sorvane.Toolkit

Column {
    readonly property string prompt: "早上好。我是结衣。妮娜，你是学生吗?"
    readonly property string word: "Anticonstitutionnellement"

    Label { id: line; text: parent.prompt }
    Label { id: wordLine; text: parent.word }
    Label { objectName: "growing"; width: 0.6 * line.width; text: parent.prompt }
    Label { objectName: "twoLinesHigh"; width: 0.6 * line.width; height: 2 * line.height; text: parent.prompt }
    Label { objectName: "oneLineHigh"; width: 0.6 * line.width; height: line.height; text: parent.prompt }
    Label { objectName: "narrowerThanAWord"; width: 0.8 * wordLine.width; text: parent.word }
}
)";

class Labels : public support::AppTest {
protected:
    void SetUp() override
    {
        startIn("cn");
        QQmlComponent component(qmlEngine(&screen()));
        component.setData(labels, {});
        // With the screen as parent from the start, the column joins the live scene. The object
        // itself still belongs to m_labels.
        m_labels.reset(component.createWithInitialProperties({{"parent", QVariant::fromValue(&screen())}}));
        // A fatal failure in SetUp keeps the test body from running, so `label` is not called on a
        // null column.
        ASSERT_TRUE(m_labels) << component.errorString().toStdString();
        learner.wait(0ms);
    }

    QQuickItem& label(const QString& name) { return *m_labels->findChild<QQuickItem*>(name); }

private:
    std::unique_ptr<QObject> m_labels;
};

TEST_F(Labels, WrapAtFullSizeIntoTheLinesOfTheirBoxAndShrinkOnlyWhereThoseDoNotHoldTheText)
{
    struct Case {
        const char* label;
        int lines;
        bool shrunk;
    };
    // At 0.6 of its width the sentence needs two lines. A growing box or one of two lines holds
    // them at full size, while a box of one line forces the text to shrink. The long word has no
    // place to break, so at 0.8 of its width it stays on one line and shrinks.
    const Case cases[] = {
        {"growing", 2, false},
        {"twoLinesHigh", 2, false},
        {"oneLineHigh", 0, true},
        {"narrowerThanAWord", 1, true},
    };
    for (const auto& [name, lines, shrunk] : cases) {
        const QQuickItem& shown = label(name);
        // Zero leaves the line count unchecked, since it then depends on how far the text shrinks.
        if (lines > 0) {
            EXPECT_EQ(shown.property("lineCount").toInt(), lines) << name;
        }
        EXPECT_EQ(support::scene::isShrunk(&shown), shrunk) << name;
        EXPECT_FALSE(support::scene::isClipped(&shown)) << name;
    }
}

} // namespace
} // namespace toolkit
