#pragma once

#include "exams/questions/pairing/match_button.h"
#include "exams/questions/question.h"
#include "toolkit/panels/panel_list.h"

namespace exams {

/// Two columns of cards that the learner pairs by tapping, with no confirm step.
class PairingBoard : public exams::Question {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the exam screen")
    Q_PROPERTY(toolkit::ListModel* verbsGroup READ verbsGroup CONSTANT)
public:
    explicit PairingBoard(ExamGroup* screen);

    /// The cards, row by row.
    toolkit::PanelList<MatchButton>* verbsGroup() { return &m_cards; }

    void carryOn() override;

protected:
    void deal(const QList<Card>& left, const QList<Card>& right);
    static void play(const MatchButton& card);

    /// Records a wrong pair, which began with `first`.
    virtual void miss(const MatchButton& first) = 0;

private:
    void checkMatchExam(MatchButton& tapped);
    void select(MatchButton& card);
    void match(MatchButton& first, MatchButton& second);
    void mismatch(MatchButton& first, MatchButton& second);
    bool isMatchOver() const { return m_matchNum == item().allNum; }

    toolkit::PanelList<MatchButton> m_cards{this};
    MatchButton* m_preMatchBtn = nullptr;
    int m_matchNum = 0;
    bool m_hasMissed = false;
};

} // namespace exams
