/*
 * Joins the result bar to its exercise's sound and caption size.
 */
#include "exercises/result/exam_state_group.h"

#include "media/sound/players.h"
#include "shell/screen_share.h"

namespace exercises {

// examAc is kept by reference, so the exercise must outlive this panel.
ExamStateGroup::ExamStateGroup(QObject* host, const Exercise& examAc, bool isLast)
    : ResultBar(host)
    , m_examAc(examAc)
    , m_sureBtn(this, isLast)
{
}

qreal ExamStateGroup::getTitleSize() const
{
    return shell::screenShare(0.025, 0.03);
}

void ExamStateGroup::playLine() const
{
    media::exercise::CustomPlayMp3::getStance().playMp3(m_examAc.mp3);
}

} // namespace exercises
