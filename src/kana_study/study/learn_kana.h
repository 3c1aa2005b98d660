#pragma once

#include "kana_study/study/member_kana.h"
#include "kana_study/study_events.h"
#include "toolkit/data/observable_list.h"
#include "toolkit/panels/interfaces.h"
#include "toolkit/panels/timer.h"

namespace kana_study {

/// The study panel of a kana row: a strip of its kana, the selected one in detail, and two tests.
/// Its host hears CLOSE_EVENT, OpenTestEvent and ShowMorePhoneticEvent from it.
class LearnKana : public toolkit::Panel, public toolkit::IBackClean, public toolkit::IAndroidBack {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the chart's controller")
    Q_PROPERTY(toolkit::ListModel* kanaList READ kanaList CONSTANT)
    Q_PROPERTY(kana_study::MemberKana* member READ member CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool examOne READ offersChoiceTest CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
public:
    /// Closes the word overlay, and says whether it was open.
    using CloseMore = std::function<bool()>;

    /// `jsonStr` names the loaded row file, and `row` holds the first record of each of its slides.
    LearnKana(QObject* host, const QString& jsonStr, const records::KanaList& row, CloseMore closeMore);

    const records::KanaList& ac() const { return m_kanaList.items(); }
    toolkit::ListModel* kanaList() { return &m_kanaList; }
    MemberKana* member() { return &m_member; }
    QString title() const;
    bool offersChoiceTest() const;
    int selectedIndex() const { return m_selectedIndex; }

    Q_INVOKABLE void tapKana(int index);
    Q_INVOKABLE void openChoiceTest() { openTest(TestKind::Choose); }
    Q_INVOKABLE void openWritingTest() { openTest(TestKind::Write); }
    Q_INVOKABLE void close() { dispatchEvent(CLOSE_EVENT); }

    void androidBack() override;
    void backClean() override;

signals:
    void selectedIndexChanged();

private:
    void openTest(TestKind kind);
    void fallSilent();

    CloseMore m_closeMore;
    toolkit::ObservableList<records::KanaItem> m_kanaList{this};
    int m_selectedIndex = 0;
    MemberKana m_member{this};
    toolkit::Timer m_detailDelay{this};
};

} // namespace kana_study
