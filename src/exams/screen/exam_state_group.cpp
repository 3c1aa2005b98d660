/*
 * Sets the bar's state and the matching type of its action button together, so that the two agree
 * after each change.
 */
#include "exams/screen/exam_state_group.h"

#include "shell/config.h"

namespace exams {
namespace {

using shell::Config;

SureButton::Type buttonTypeOf(ExamStateGroup::State state)
{
    switch (state) {
    case ExamStateGroup::State::Select:
        return SureButton::Type::Sure;
    case ExamStateGroup::State::Right:
        return SureButton::Type::Right;
    case ExamStateGroup::State::Wrong:
        return SureButton::Type::Wrong;
    case ExamStateGroup::State::Disable:
        // Disable shares the return after the switch. Having no default lets a compiler warn when
        // a new state is not handled.
        break;
    }
    return SureButton::Type::Disable;
}

} // namespace

void ExamStateGroup::setState(State state)
{
    assign(m_state, state);
    // This runs even when the state stays the same, so it also replaces a type that was set on the
    // button directly, such as Write.
    m_sureBtn.setButtonType(buttonTypeOf(state));
}

qreal ExamStateGroup::getTitleSize()
{
    return Config::isPhonType() == shell::PhoneType::PhoneX ? 0.02 * Config::screenHeight()
                                                            : 0.03 * Config::screenWidth();
}

} // namespace exams
