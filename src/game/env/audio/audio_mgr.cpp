/*
 * Starts sounds with the common volume and keeps their handles in instances_, so that stopping and
 * volume changes reach them together. Music also goes through PlaySound, so StopAll and SetVOLUME
 * act on it too, while bgm_instance_ singles it out.
 */
#include "game/env/audio/audio_mgr.h"

#include "game/core/log/debuger.h"

namespace game {

SoundHandle AudioMgr::PlaySound(std::string_view path, Vec3 position, Parameters parameters) {
  if (path.empty()) {
    Debuger::LogErrorFormat("S:[{2}]<{0}>{1}", "Path ", "sound path is null", "AudioMgr");
    return {};
  }
  SoundHandle sound = Audio::Play(path);
  sound.SetPosition(position);
  sound.SetVolume(volume_);
  for (const SoundParameter& parameter : parameters) sound.SetParameter(parameter.name, parameter.value);
  // Handles that are no longer valid are dropped at each new sound, which keeps the list from
  // growing without end.
  std::erase_if(instances_, [](const SoundHandle& instance) { return !instance.IsValid(); });
  instances_.push_back(sound);
  return sound;
}

void AudioMgr::StopAll(StopMode mode) {
  for (SoundHandle& sound : instances_) sound.Stop(mode);
}

void AudioMgr::StopShotAll(StopMode mode) {
  for (SoundHandle& sound : instances_) {
    if (sound.IsOneShot()) sound.Stop(mode);
  }
}

void AudioMgr::PlayBGM(std::string_view path, Parameters parameters, bool stop_last) {
  if (stop_last) StopBGM();
  const SoundHandle music = PlaySound(path, Vec3(0), parameters);
  // A failed start leaves the former handle in place.
  if (music.IsValid()) bgm_instance_ = music;
}

bool AudioMgr::PauseBGM(bool pause) {
  bgm_instance_.SetPaused(pause);
  return bgm_instance_.IsValid();
}

void AudioMgr::SetVOLUME(float volume) {
  // Kept for sounds started later, too.
  volume_ = volume;
  for (SoundHandle& sound : instances_) sound.SetVolume(volume);
}

}  // namespace game
