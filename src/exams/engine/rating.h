#pragma once

namespace exams {

/// 1 for no wrong answer, 2 for up to a tenth of the questions, 3 for up to a fifth, and 0 for a failure.
constexpr unsigned ratingOf(unsigned wrongAnswers, unsigned questions)
{
    if (questions == 0 || 5 * wrongAnswers > questions)
        return 0;
    if (10 * wrongAnswers > questions)
        return 3;
    return wrongAnswers > 0 ? 2 : 1;
}

} // namespace exams
