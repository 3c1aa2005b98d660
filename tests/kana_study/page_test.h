#pragma once

#include "kana_study/basics/custom_ui.h"
#include "kana_study/study_test.h"

namespace kana_study {

using records::BasicsSlides;
using records::PageElements;
using support::page_samples::line;
using support::scene::rectOf;

/// A test of a basics page, on a screen of 400 by 800.
class PageTest : public StudyTest {
protected:
    void SetUp() override
    {
        device.system.about.screen = {400, 800};
        startIn("cn");
    }

    CustomUI& openPage(const PageElements& elements, const BasicsSlides& slides,
                       PageKind kind = PageKind::Culture)
    {
        return open<CustomUI>(kind, elements, slides);
    }
    /// Slides of one line each, which reads as the slide's number.
    static BasicsSlides numberedSlides(int count)
    {
        BasicsSlides slides;
        for (int slide = 0; slide < count; ++slide)
            slides.append(records::BasicsList{line(QString::number(slide))});
        return slides;
    }

    /// What an item shows, its texts joined by blanks.
    static QString textIn(QQuickItem* item)
    {
        QStringList texts;
        for (const QQuickItem* each : support::scene::visibleItems(item))
            texts.append(support::scene::textOf(each));
        return texts.join(' ').simplified();
    }
    /// The same for every item of a name, in order.
    QStringList textsOf(const QString& name)
    {
        QStringList texts;
        for (QQuickItem* item : learner.findAll(name))
            texts.append(textIn(item));
        return texts;
    }
    QQuickItem& showing(const QString& name, const QString& text)
    {
        QQuickItem* item = learner.findAll(name).value(textsOf(name).indexOf(text));
        if (!item)
            throw std::runtime_error("Nothing shows " + text.toStdString());
        return *item;
    }
};

} // namespace kana_study
