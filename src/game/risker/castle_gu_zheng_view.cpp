/*
 * Shows a pool's harp and lets the player sound its strings by mouse or touch. `SetInfo` builds
 * the model and gathers the strings; `BeginPlay` then works out a screen region for each, and
 * `OnUpdate` tests the pointer against those regions until `EndPlay`. Strings, regions and played
 * marks are parallel arrays in string order. A mark keeps a string from sounding again while the
 * pointer rests on it. The first note opens the performance with an event, a glow and a bell, and
 * `EndPlay` does nothing before it.
 */
#include "game/risker/castle_gu_zheng_view.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera/camera.h"
#include "engine/render/renderers/particle_emitter.h"
#include "engine/scene/component_type.h"
#include "engine/scene/layers.h"
#include "engine/scene/templates/template.h"
#include "engine/scene/time.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/views/scene_objects.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/risker/castle_prize_pool_cfg.h"
#include "game/ui/widgets/motion/small_animations.h"

namespace game {

REGISTER_COMPONENT(CastleGuZhengView);

namespace {

constexpr const char* kHarpLayer = "HarpRoom";
constexpr const char* kNoteEffect = "Effects/yinfu";
constexpr const char* kTrailEffect = "Effects/yinfu_tuowei";

// Falls back to the default layer if the project defines no layer of that name.
int HarpLayer() { return LayerNamed(kHarpLayer).value_or(kDefaultLayer); }

// Rounds toward zero, so -2.7 gives -2 and not -3.
int Truncated(float value) { return ToInt<int>(std::trunc(value)); }

// Along the longest side of the string's box: that is the way the string runs.
Vec3 LongAxis(const Node& wire, Vec3 size, float& length) {
  if (size.x > size.y && size.x > size.z && size.x != size.z) {
    length = size.x;
    return wire.Right();
  }
  if (size.x < size.y && size.y > size.z && size.y != size.z) {
    length = size.y;
    return wire.Up();
  }
  length = size.z;
  return wire.Forward();
}

}  // namespace

void CastleGuZhengView::SetInfo(const proto::PrizePoolInfo& info) {
  m_Info = info;
  // Must come before the children are destroyed, as it still moves the old model back to rest.
  StopMove();
  // Destroyed at once, so that the search in `Select` does not find strings of the old harp.
  for (const Ref<Node>& child : GetNode().Children()) child->DestroyNow();
  m_HarpTran = nullptr;
  m_wires.clear();
  m_WireCount = 0;
  const Ptr<const row::PeopleRecruitPay> pool = FindRow<row::PeopleRecruitPay>(info.config_id());
  if (!pool) return Debuger::LogErrorFormat("No PeopleRecruitPay row {0}", info.config_id());
  if (const Shared<Template> model = ResourcesManager::S().LoadGuzhengModle(*pool)) {
    m_HarpTran = model->Instantiate(Ref(&GetNode()));
  }
  if (m_HarpTran) {
    m_HarpTran->SetLayerOfTree(HarpLayer());
    m_HarpTran->SetLocalPosition(Vec3(0));
    m_HarpTran->SetLocalRotation(Quat(1, 0, 0, 0));
  }
  // Needs the new model in the tree, and runs even if none was made, which leaves the harp with no
  // strings.
  Select();
  PlayMove();
}

void CastleGuZhengView::Select() {
  if (const Ref<CastleGate> castle = UAppliaction::Get<CastleGate>()) PrizeCfg = castle->PrizeCfg;
  m_wires = GetNode().GetAllInTree<MusicWire>();
  // Fixes the order that everything else relies on: position i here is note i + 1. Strings with
  // equal indices keep their order in the tree.
  std::ranges::stable_sort(m_wires, {}, [](const Ref<MusicWire>& wire) { return wire->index; });
  m_WireCount = static_cast<int32_t>(m_wires.size());
  // The regions stay blank until `RefleshRectRegion` fills them, but both arrays have their full
  // size from here on, so loops over one may index the other.
  m_rect.assign(m_wires.size(), WireRect{});
  m_playRecord.assign(m_wires.size(), false);
  m_playHarpSure = GetNode().GetInTree<PlayHarpSure>();
  if (m_playHarpSure && m_playHarpSure->effect0) m_playHarpSure->effect0->SetActive(true);
  const Ptr<const row::PeopleRecruitPay> pool = FindRow<row::PeopleRecruitPay>(m_Info.config_id());
  m_soundEvent = pool ? pool->SoundEvent : std::string();
}

void CastleGuZhengView::TriggerGlow(std::string_view trigger) {
  const Ref<Node> holder = m_playHarpSure ? m_playHarpSure->animator : nullptr;
  if (const Ref<Animator> animator = holder ? holder->Get<Animator>() : nullptr) animator->SetTrigger(trigger);
}

void CastleGuZhengView::PlayMove() {
  if (!m_HarpTran) return;
  // Goes down, rests, comes back to zero and repeats without end. The id is what lets `StopMove`
  // find and kill it.
  Sequence(*m_HarpTran)
      .Append(TweenLocalPosition(*m_HarpTran, Axis::kY, kBobDepth, kBobDown).SetEase(Ease::kInOutSine))
      .AppendInterval(kBobRest)
      .Append(TweenLocalPosition(*m_HarpTran, Axis::kY, 0, kBobUp).SetEase(Ease::kInOutSine))
      .SetLoops(Tween::kForever)
      .SetId(std::string(kBobTween));
}

void CastleGuZhengView::StopMove() {
  // Killed first, since a running tween would move the harp away from zero again.
  KillTweens(kBobTween);
  if (m_HarpTran) m_HarpTran->SetLocalPosition(Vec3(0));
}

void CastleGuZhengView::BeginPlay() {
  m_Play = true;
  m_FirstTouch = false;
  // The regions are taken once, for the camera as it stands now. They do not follow later camera
  // moves.
  RefleshRectRegion();
}

void CastleGuZhengView::RefleshRectRegion() {
  const Ref<Camera> camera = PrizeCfg ? PrizeCfg->RoomCamera : nullptr;
  // The camera comes from `PrizeCfg`, which `Select` sets, so `SetInfo` has to run first. On this
  // return the regions keep what they held.
  if (!camera || m_wires.empty() || !m_wires.front()) return;
  const Node& first = m_wires.front()->GetNode();
  const Ref<BoxCollider> box = const_cast<Node&>(first).Get<BoxCollider>();
  // Without a box the length is zero, so top and bottom meet and the regions get no height.
  const Vec3 size = box ? box->size : Vec3(0);
  float length = 0;
  const Vec3 axis = LongAxis(first, size, length);
  const float bottom = camera->WorldToScreen(first.Position()).y;
  const float top = camera->WorldToScreen(first.Position() + axis * length).y;
  // The first string sets the height for all. With its origin at y = 300 and its end at y = 500,
  // each region runs from 100 to 500.
  const int half_height = Truncated(std::abs(top - bottom));
  const int centre = Truncated(bottom);

  std::vector<int> xs;
  for (const Ref<MusicWire>& wire : m_wires) {
    // A lost string still gets an entry, to keep the arrays aligned.
    xs.push_back(wire ? Truncated(camera->WorldToScreen(wire->GetNode().Position()).x) : 0);
  }
  const size_t count = xs.size();
  for (size_t j = 0; j < count; ++j) {
    int left = 0, right = 0;
    if (count == 1) {
      // A lone string is as wide as it is high, centred on itself.
      left = xs[0] - half_height;
      right = xs[0] + half_height;
    } else if (j == 0) {
      // Neighbours share the midpoint between them as their edge, and the two outer strings mirror
      // their inner half. For x = 100, 140 and 200 the regions are 80 to 120, 120 to 170 and 170
      // to 230. Widths are positive only if the strings run left to right on the screen in index
      // order.
      right = (xs[0] + xs[1]) / 2;
      left = 2 * xs[0] - right;
    } else {
      left = (xs[j] + xs[j - 1]) / 2;
      right = j + 1 < count ? (xs[j] + xs[j + 1]) / 2 : xs[j] + (xs[j] - left);
    }
    m_rect[j] = {left, centre - half_height, right - left, 2 * half_height};
  }
}

void CastleGuZhengView::OnUpdate() {
  if (!m_Play) return;
  const std::span<const Touch> touches = Input::Touches();
  // The mouse is read only while there is no touch; otherwise the first touch alone counts.
  if (touches.empty()) return FollowMouse();
  FollowTouch(touches.front());
}

void CastleGuZhengView::FollowMouse() {
  if (Input::WasPressed(Key::kMouseLeft)) m_MouseDown = true;
  if (Input::WasReleased(Key::kMouseLeft)) {
    m_MouseDown = false;
    // Letting go clears the marks, so the next press can sound the string that is still under the
    // pointer.
    m_playRecord.assign(m_playRecord.size(), false);
  }
  const Vec2 point = Input::MousePosition();
  if (m_MouseDown) SoundFirstUnder(point, /*any=*/false);
  // Runs after sounding and also with the button up. Sliding from string 1 to string 2 marks 2 and
  // frees 1, which then sounds again on the way back.
  ForgetStringsNotUnder(point);
}

// The mouse counts as the first touch while its button is down, so a stroke of it comes this way too.
void CastleGuZhengView::FollowTouch(const Touch& touch) {
  // A new touch sounds its string even if it is marked, while a held one passes over marked
  // strings.
  if (touch.phase == Touch::Phase::kBegan) SoundFirstUnder(touch.position, /*any=*/true);
  if (touch.phase == Touch::Phase::kHeld) SoundFirstUnder(touch.position, /*any=*/false);
  ForgetStringsNotUnder(touch.position);
}

void CastleGuZhengView::SoundFirstUnder(Vec2 point, bool any) {
  for (size_t i = 0; i < m_rect.size(); ++i) {
    if ((!any && m_playRecord[i]) || !m_rect[i].Contains(point)) continue;
    m_playRecord[i] = true;
    PlayNote(static_cast<int32_t>(i) + 1);
    // At most one note for each call, even where regions overlap.
    return;
  }
}

void CastleGuZhengView::ForgetStringsNotUnder(Vec2 point) {
  for (size_t i = 0; i < m_rect.size(); ++i) {
    if (!m_rect[i].Contains(point)) m_playRecord[i] = false;
  }
}

void CastleGuZhengView::PlayNote(int32_t wire_index) {
  // Notes count from 1: note 3 is `m_wires[2]`, and the sound gets 3 as its parameter.
  if (wire_index < 1 || wire_index > m_WireCount) return;
  const Ref<MusicWire>& wire = m_wires[static_cast<size_t>(wire_index - 1)];
  if (!wire) return;
  AudioMgr::S().PlaySound(m_soundEvent, Vec3(1), {{soundParam, static_cast<float>(wire_index)}});
  for (const Ref<Animator>& animator : wire->GetNode().GetAllInTree<Animator>()) animator->SetTrigger("Ani_Qinxian");

  const float now = Time::Unscaled();
  // A quick stroke sounds each string but shows effects only once per gap. A negative time means
  // that none has been shown yet, and unscaled time keeps the gap the same when the game is slowed
  // or paused.
  if (LastPlayTime < 0 || now - LastPlayTime > kNoteEffectGap) {
    LastPlayTime = now;
    ShowNoteEffects(*wire);
  }
  if (!m_FirstTouch) {
    // Set before the event goes out, so a listener that plays a note cannot start the opening
    // twice.
    m_FirstTouch = true;
    if (const Ref<CastleGate> castle = UAppliaction::Get<CastleGate>()) {
      castle->FireEvent(CastleGateEvent::HarpFirstPlay);
    }
    m_FirstTime = Time::Now();
    if (m_playHarpSure) {
      TriggerGlow("play");
      if (m_playHarpSure->effect2) m_playHarpSure->effect2->SetActive(true);
    }
    bellsound = AudioMgr::S().PlaySound(SoundID::S_Summon_Bell);
  }
  m_LastTime = Time::Now();
}

Ref<Node> CastleGuZhengView::Effect(Shared<Template>& cache, const char* path, Vec3 at) {
  // Loaded on first use and kept. A failed load leaves the cache empty, so the next note tries and
  // logs again.
  if (!cache) {
    cache = ResourcesManager::S().TryLoad<Template>(path);
    if (!cache) {
      Debuger::LogError(std::string("The harp's effect is missing: ") + path);
      return {};
    }
  }
  const Ref<Node> effect = cache->Instantiate(Ref(&GetNode()));
  if (!effect) return {};
  effect->SetLayerOfTree(HarpLayer());
  effect->SetPosition(at);
  return effect;
}

void CastleGuZhengView::ShowNoteEffects(const MusicWire& wire) {
  const Vec3 at = wire.EffectPos ? wire.EffectPos->Position() : wire.GetNode().Position();
  if (const Ref<Node> note = Effect(_YinfuEffect, kNoteEffect, at)) note->Destroy(kNoteEffectLife);
  const Ref<Node> trail = Effect(_TuoweiEffect, kTrailEffect, at);
  if (!trail) return;
  const Ref<Node> target = PrizeCfg ? PrizeCfg->EffectFlyTo : nullptr;
  // With nowhere to fly the trail stays where it is, but still has to be destroyed.
  if (!target) return trail->Destroy(kNoteEffectLife);
  const Ref<CastlePrizePoolCfg> room = PrizeCfg;
  // The lambda holds its own references and not the view, and tests them on arrival, because the
  // trail or the room may be gone by the end of the flight.
  TweenPosition(*trail, target->Position(), kTrailFlight).OnComplete([trail, room] {
    if (trail) trail->Destroy(kNoteEffectLife);
    const Ref<Node> particles = room ? room->FazhengParticle : nullptr;
    if (const Ref<ParticleEmitter> emitter = particles ? particles->GetInTree<ParticleEmitter>() : nullptr) {
      emitter->Play();
    }
  });
}

void CastleGuZhengView::EndPlay() {
  // Until a string has sounded there is nothing to end, and play goes on.
  if (!m_FirstTouch) return;
  AudioMgr::S().PlaySound(SoundID::S_zhaohuanzhiqin_Click);
  m_Play = false;
  m_MouseDown = false;
  m_FirstTouch = false;
  m_FirstTime = m_LastTime = 0;
  m_playRecord.assign(m_playRecord.size(), false);
  if (m_playHarpSure) {
    TriggerGlow("stop");
    if (m_playHarpSure->effect2) m_playHarpSure->effect2->SetActive(false);
  }
  bellsound.Stop(StopMode::kFadeOut);
  // Called last, when the view's own state is already reset for another `BeginPlay`.
  if (PrizeCfg) PrizeCfg->EndPlay();
}

}  // namespace game
