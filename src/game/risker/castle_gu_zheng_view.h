#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/core/prelude.h"
#include "game/net/wire/schema.h"

namespace engine {
class Animator;
class Template;
struct Touch;
}  // namespace engine

namespace game {

class CastlePrizePoolCfg;
class MusicWire;
class PlayHarpSure;

// A screen rectangle in whole pixels, from the bottom left.
struct WireRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool Contains(Vec2 point) const {
    return point.x >= static_cast<float>(x) && point.x < static_cast<float>(x + width) &&
           point.y >= static_cast<float>(y) && point.y < static_cast<float>(y + height);
  }
};

// The harp of a prize pool in its room: it shows the pool's instrument, turns strokes of the mouse or a finger across
// its strings into notes, and tells the room when the player ends the play.
class CastleGuZhengView : public Component {
 public:
  static constexpr std::string_view soundParam = "note";
  static constexpr std::string_view kBobTween = "GuZhengTween";
  static constexpr float kNoteEffectGap = 0.2f, kNoteEffectLife = 3, kTrailFlight = 0.8f;
  static constexpr float kBobDepth = -0.08f, kBobDown = 0.8f, kBobRest = 0.9f, kBobUp = 1.2f;

  // Puts the pool's instrument in place of whatever the view held, and gets it ready to play.
  void SetInfo(const proto::PrizePoolInfo& info);
  const proto::PrizePoolInfo& GetInfo() const { return m_Info; }
  // Finds the strings and the glow of the instrument.
  void Select();
  void PlayMove();
  void StopMove();
  void BeginPlay();
  // Ignored until a string has sounded in this play.
  void EndPlay();
  // A string by its note, from 1.
  void PlayNote(int32_t wire_index);
  void RefleshRectRegion();

  int32_t WireCount() const { return m_WireCount; }
  bool IsPlaying() const { return m_Play; }
  bool HasSounded() const { return m_FirstTouch; }
  const std::vector<WireRect>& Rects() const { return m_rect; }

  void OnUpdate() override;

 private:
  void FollowMouse();
  void FollowTouch(const Touch& touch);
  // The first string whose rectangle holds the point and, unless `any`, that has not sounded in this stroke.
  void SoundFirstUnder(Vec2 point, bool any);
  void ForgetStringsNotUnder(Vec2 point);
  void ShowNoteEffects(const MusicWire& wire);
  void TriggerGlow(std::string_view trigger);
  Ref<Node> Effect(Shared<Template>& cache, const char* path, Vec3 at);

  proto::PrizePoolInfo m_Info;
  std::vector<Ref<MusicWire>> m_wires;
  std::string m_soundEvent;
  std::vector<WireRect> m_rect;
  std::vector<bool> m_playRecord;
  int32_t m_WireCount = 0;
  bool m_Play = false, m_MouseDown = false, m_FirstTouch = false;
  float m_FirstTime = 0, m_LastTime = 0;
  Ref<Node> m_HarpTran;
  Ref<PlayHarpSure> m_playHarpSure;
  Ref<CastlePrizePoolCfg> PrizeCfg;
  Shared<Template> _YinfuEffect, _TuoweiEffect;
  float LastPlayTime = -1;
  SoundHandle bellsound;
};

}  // namespace game
