#include "exercises/result/exam_state_group.h"

#include "media/sound/players.h"
#include "shell/config.h"

namespace exercises {

using shell::Config;

ExamStateGroup::ExamStateGroup(QObject* host, const Exercise& examAc, bool isLast)
    : Panel(host)
    , m_examAc(examAc)
    , m_sureBtn(this, isLast)
{
}

void ExamStateGroup::setState(State state)
{
    using Type = SureButton::Type;
    static const QMap<State, Type> buttonTypes{{State::Disable, Type::Disable},
                                               {State::Select, Type::Sure},
                                               {State::Right, Type::Right},
                                               {State::Wrong, Type::Wrong}};
    assign(m_state, state);
    m_sureBtn.setButtonType(buttonTypes[state]);
}

qreal ExamStateGroup::getTitleSize() const
{
    return Config::isPhonType() == shell::PhoneType::PhoneX ? 0.025 * Config::screenHeight()
                                                            : 0.03 * Config::screenWidth();
}

void ExamStateGroup::playLine() const
{
    media::exercise::CustomPlayMp3::getStance().playMp3(m_examAc.mp3);
}

} // namespace exercises
