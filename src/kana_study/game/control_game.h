#pragma once

#include "records/kana_records.h"
#include "toolkit/singleton.h"

#include <QPointer>

namespace kana_study {

class CustomGameRender;
class KanaGame;

/// The engine of the match game: judges the picks, counts, times, keeps the best time and plays the sounds.
class ControlGame : public toolkit::Singleton<ControlGame> {
public:
    explicit ControlGame(Token);
    ~ControlGame();

    /// The kana to deal, and the store key of their best time. Set both before making the game screen.
    records::KanaList localAc;
    QString localRecordStr;
    /// A game on this screen was finished without a wrong match.
    bool isUnlock = false;

    /// Takes over a new screen.
    void addListener(KanaGame* screen);
    /// Adds a tile to the pick and judges that.
    void addListener(CustomGameRender* tile);

    /// Starts a game.
    void continueGame(KanaGame* screen = nullptr);
    /// Has the screen ask to be closed.
    void continueLearn();
    void cleanAll();

    unsigned rightNum() const { return m_rightNum; }
    unsigned wrongNum() const { return m_wrongNum; }

private:
    void reset();
    void showWrong();
    void showRight();
    void endGame();
    /// Keeps the time if it is the best so far, and gives the message that says so.
    QString recordTime(unsigned seconds) const;

    QPointer<KanaGame> m_gameGroup;
    /// The picked tiles, in order.
    QList<QPointer<CustomGameRender>> m_childArray;
    unsigned m_rightNum = 0;
    unsigned m_wrongNum = 0;
    std::chrono::seconds m_startTime{};
};

} // namespace kana_study
