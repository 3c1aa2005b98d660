/*
 * Gives exam code one short name for the player that getStance() returns.
 */
#pragma once

#include "media/sound/players.h"

namespace exams {

inline media::exam::CustomPlayMp3& examPlayer()
{
    return media::exam::CustomPlayMp3::getStance();
}

} // namespace exams
