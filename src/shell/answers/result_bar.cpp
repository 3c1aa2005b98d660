/*
 * Derives the button's type from the state of the question, so that the verdict and the button
 * change in one call.
 */
#include "shell/answers/result_bar.h"

namespace shell {
namespace {

ActionButton::Type buttonTypeOf(ResultBar::State state)
{
    switch (state) {
    case ResultBar::State::Select:
        return ActionButton::Type::Sure;
    case ResultBar::State::Right:
        return ActionButton::Type::Right;
    case ResultBar::State::Wrong:
        return ActionButton::Type::Wrong;
    case ResultBar::State::Disable:
        break;
    }
    // `Unset` and `Write` have no matching state, so setState() never gives them to the button.
    return ActionButton::Type::Disable;
}

} // namespace

void ResultBar::setState(State state)
{
    assign(m_state, state);
    sureBtn()->setButtonType(buttonTypeOf(state));
}

} // namespace shell
