#pragma once

#include "kana_study/memory_tip.h"
#include "toolkit/panels/panel.h"

// The three panels that lie over the board.
namespace kana_study {

/// Explains the rules before the first game, unless the learner has asked not to see them again.
class GameDescribe : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game screen")
public:
    static inline const QString START_GAME = "startGame";

    explicit GameDescribe(QObject* host);

    Q_INVOKABLE void start() { dispatchEvent(START_GAME); }
    Q_INVOKABLE void startAndNeverShowAgain();
};

/// Reminds the learner of a kana after a wrong match, on a cover that blocks the board.
class GameTips : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game screen")
    Q_PROPERTY(qreal titleSize READ getTitleSize CONSTANT)
    Q_PROPERTY(QString faces READ faces NOTIFY changed)
    Q_PROPERTY(QString explain READ explain NOTIFY changed)
    Q_PROPERTY(bool hasMemoryTip READ hasMemoryTip NOTIFY changed)
    Q_PROPERTY(QString explainImg READ explainImg NOTIFY changed)
public:
    static inline const QString CLOSE_TIPS = "closeTips";

    explicit GameTips(QObject* host);

    void setTips(const records::KanaItem& kana);
    static qreal getTitleSize();
    /// The kana's three faces, unless `explain` begins with them.
    const QString& faces() const { return m_faces; }
    bool hasMemoryTip() const { return m_hasMemoryTip; }
    const QString& explain() const { return m_tip.text; }
    const QString& explainImg() const { return m_tip.picture; }

    Q_INVOKABLE void close() { dispatchEvent(CLOSE_TIPS); }

private:
    QString m_faces;
    bool m_hasMemoryTip = false;
    MemoryTip m_tip;
};

/// Shows the stars and the message of a finished game.
class GameOverGroup : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game screen")
    Q_PROPERTY(QString resultLabel READ resultLabel NOTIFY changed)
    Q_PROPERTY(QString resultImg READ resultImg NOTIFY changed)
    Q_PROPERTY(bool flawless READ isFlawless NOTIFY changed)
public:
    explicit GameOverGroup(QObject* host);

    void setResultLable(const QString& message, unsigned wrongMatches = 0);
    const QString& resultLabel() const { return m_resultLabel; }
    QString resultImg() const;
    bool isFlawless() const { return m_wrongMatches == 0; }

    Q_INVOKABLE void continueLearn();
    Q_INVOKABLE void playAgain();

private:
    QString m_resultLabel;
    unsigned m_wrongMatches = 0;
};

} // namespace kana_study
