#pragma once

#include <initializer_list>

#include "engine/audio/audio.h"
#include "game/core/singleton.h"
#include "game/env/audio/sound_id.h"

namespace game {

struct SoundParameter {
  std::string_view name;
  float value = 0;
};

// Plays every sound of the game, and keeps track of them so that they can be stopped or turned down together.
class AudioMgr : public XSingleton<AudioMgr> {
 public:
  // The castle's music, whose "musictype" is 6 at night and 0 by day.
  static constexpr std::string_view mainBGMParam = "musictype";
  void PlayCastleBGM();
  using Parameters = std::initializer_list<SoundParameter>;

  // An empty or unknown path is logged, and gives an invalid handle.
  SoundHandle PlaySound(std::string_view path, Vec3 position = Vec3(0), Parameters parameters = {});
  void Stop(SoundHandle sound, StopMode mode = StopMode::kFadeOut) { sound.Stop(mode); }
  void StopAll(StopMode mode = StopMode::kFadeOut);
  // Leaves the music and the other loops.
  void StopShotAll(StopMode mode = StopMode::kFadeOut);

  void PlayBGM(std::string_view path, Parameters parameters = {}, bool stop_last = true);
  void StopBGM() { bgm_instance_.Stop(); }
  const SoundHandle& BGM() const { return bgm_instance_; }
  // Also stops the music following the time of day.
  void StopCastleBGM();
  // False if there is no music.
  bool PauseBGM(bool pause);

  float VOLUME() const { return volume_; }
  void SetVOLUME(float volume);

  void OnCreated() override { GetNode().KeepAcrossScenes(); }

 private:
  std::vector<SoundHandle> instances_;
  SoundHandle bgm_instance_;
  float volume_ = 1;
};

}  // namespace game
