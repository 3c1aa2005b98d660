/*
 * Gives kana study short names for the shared sound player and microphone recorder of the media
 * code.
 */
#pragma once

#include "media/recording/recorders.h"
#include "media/sound/players.h"

namespace kana_study {

using media::kana::CustomPlayMp3;
using media::kana::RecordMic;

inline CustomPlayMp3& kanaPlayer()
{
    return CustomPlayMp3::getStance();
}

inline RecordMic& kanaRecorder()
{
    return RecordMic::getInstance();
}

} // namespace kana_study
