/*
 * Starts the castle music with the parameter for the current part of the day, then changes that
 * parameter at each new part until StopCastleBGM removes the callback.
 */
#include "game/env/audio/audio_mgr.h"
#include "game/env/time_of_day/tod_manager.h"

namespace game {
namespace {

constexpr float kNightMusic = 6;

float MusicFor(proto::DaySubType type) { return type == proto::DST_NIGHT ? kNightMusic : 0; }

}  // namespace

void AudioMgr::PlayCastleBGM() {
  TODManager& day = TODManager::S();
  PlayBGM(SoundID::S_BGCastle, {{mainBGMParam, MusicFor(day.GetDSType())}});
  day.AddDaySubCallFunction(
      *this, [this](proto::DaySubType type) { bgm_instance_.SetParameter(mainBGMParam, MusicFor(type)); });
}

void AudioMgr::StopCastleBGM() {
  StopBGM();
  // The manager may already be gone, and the callback with it.
  if (TODManager::IsSingletonAvailable()) TODManager::S().RemoveDaySubCallFunction(*this);
}

}  // namespace game
