#pragma once

#include "kana_study/audio_bar/page_audio.h"
#include "kana_study/study_events.h"
#include "records/page_element.h"
#include "toolkit/panels/interfaces.h"
#include "toolkit/panels/panel_list.h"

namespace kana_study {

enum class PageKind { Culture, PhoneticUi, Verbs, Kana };

/// A reading page, as large as the screen: explanations with sample words, tables and pictures.
/// Its host hears CLOSE_EVENT from it.
class CustomUI : public toolkit::Panel,
                 public toolkit::IBackClean,
                 public toolkit::IBackClose,
                 public toolkit::IAndroidBack {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the chart's controller")
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(toolkit::ListModel* uiList READ uiList CONSTANT)
    Q_PROPERTY(kana_study::AudioGroup* audio READ audio CONSTANT)
    Q_PROPERTY(qreal scrollerHeight MEMBER m_scrollerHeight CONSTANT)
public:
    /// `msArray` holds the slides of the file that `uiArray` comes from.
    CustomUI(QObject* host, PageKind uiType, const records::PageElements& uiArray,
             const records::BasicsSlides& msArray);
    /// A page of the kind Kana, from the first record of each slide of a row file.
    CustomUI(QObject* host, const records::PageElements& uiArray, const records::KanaList& kana);

    /// The blocks, from the header down.
    toolkit::PanelList<>* uiList() { return &m_uiList; }
    AudioGroup* audio() { return &m_audio; }

    Q_INVOKABLE void close() { dispatchEvent(CLOSE_EVENT); }

    void androidBack() override { close(); }
    void backClose() override { close(); }
    void backClean() override;

private:
    void addHeader(PageKind uiType);
    void setUpAudio(PageKind uiType, const records::BasicsSlides& msArray);

    QString m_title;
    /// 0 for all the room that the bars leave.
    qreal m_scrollerHeight = 0;
    toolkit::PanelList<> m_uiList{this};
    AudioGroup m_audio{this};
    PageAudio m_pageAudio{m_audio};
};

} // namespace kana_study
