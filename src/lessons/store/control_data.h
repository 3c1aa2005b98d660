#pragma once

#include "lessons/store/down_load.h"
#include "shell/home/home_page_render.h"
#include "toolkit/panels/navigator.h"

namespace lessons {

class ClassView;

/// Starts the lesson that the learner chooses, shows its download, and opens it when it is ready.
class ControlData : public QObject, public toolkit::Singleton<ControlData> {
public:
    explicit ControlData(Token) {}

    /// Opens the kana chart, or starts or resumes the tile's lesson; on the loading tile, cancels.
    void decideDonwload(shell::HomePageRender& tile);
    /// What the player asks for: "next", "previous" or "loopAll".
    void decideDonwload(const QString& what);

    void setPartent(toolkit::View* homeView) { m_homeView = homeView; }
    void setPartent(ClassView* playView);

    void setRate(double rate);

    /// Cancels any download and forgets the lesson screen.
    void cleanAll();

private:
    void listen();
    void cancel();
    void showLoading();
    void showLesson();
    void showFailure();
    /// Puts the current tile to rest, and leaves none current.
    void releaseTile();
    void open(const QString& view);

    DownLoad& m_download = DownLoad::getInstance();
    /// A change of language takes the tile away; its item still learns how the download went.
    QPointer<shell::HomePageRender> m_nowHomeRender;
    toolkit::Ref<records::HomeListItem> m_nowItem;
    QPointer<ClassView> m_playView;
    QPointer<toolkit::View> m_homeView;
};

} // namespace lessons
