#pragma once

#include "exams/questions/pairing/pairing_board.h"

namespace exams {

/// A board of text cards, on which a wrong pair stops the learner and shows the correct answer.
class MatchExamGroup : public exams::PairingBoard {
    Q_OBJECT
public:
    using PairingBoard::PairingBoard;

    void initMatchExam(const ExamItemRef& item);

private:
    void miss(const MatchButton& first) override;
};

} // namespace exams
