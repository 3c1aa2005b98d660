#pragma once

#include "exams/questions/pairing/pairing_board.h"

namespace exams {

/// A board of sounds and texts, on which a wrong pair is counted and the learner just goes on.
class MatchSoundGroup : public exams::PairingBoard {
    Q_OBJECT
public:
    using PairingBoard::PairingBoard;

    void initMatchExam(const ExamItemRef& item);

private:
    void miss(const MatchButton&) override { engine().countWrong(); }
};

} // namespace exams
