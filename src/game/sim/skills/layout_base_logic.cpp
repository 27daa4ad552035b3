/*
 * Carries out one layout of a time line through a handler picked by the layout's exact class.
 * Handlers reach the caster and the target through the player's releaser. Damage layouts pass
 * their effects on to EffectBaseLogic, while missiles and units become elements attached to the
 * releaser. Things that must be undone or cleaned up later are registered with the player or the
 * releaser, and that choice sets how long they last. Several handlers quietly do nothing when a
 * view they need is gone.
 */
#include "game/sim/skills/layout_base_logic.h"

#include <stdexcept>

#include "game/config/rows.h"
#include "game/core/log/debuger.h"
#include "game/core/text/type_name.h"
#include "game/sim/castle_perception.h"
#include "game/sim/skills/effect_base_logic.h"
#include "game/sim/skills/effects.h"
#include "game/sim/skills/handler_table.h"
#include "game/sim/skills/layouts.h"
#include "game/sim/skills/missile.h"
#include "game/sim/skills/time_line_player.h"
#include "game/sim/units.h"

namespace game::sim {
namespace {

constexpr float kNormalParticleSeconds = 3;
// How many metres short of its target a dash stops.
constexpr float kDashGap = 1;

Character& OwnerOf(const TimeLinePlayer& player) { return player.Releaser().Releaser(); }

Character& PartyOf(const TimeLinePlayer& player, TargetType party) {
  // Every party other than Target means the caster.
  return party == TargetType::Target ? player.Releaser().Target() : OwnerOf(player);
}

UVector3 PointBeside(const Character& character, UVector3 offset) {
  // The offset is turned by the character's rotation, so it keeps to the same side of the
  // character whichever way it faces.
  return character.Position() + character.Rotation() * offset;
}

// The yaw is multiplied on the right, so it turns about the rotation's own up axis rather than the
// world's.
UQuaternion Yawed(UQuaternion rotation, float degrees) { return rotation * UQuaternion::Euler(0, degrees, 0); }

void LookAtTargetActive(const LookAtTargetLayout&, TimeLinePlayer& player) {
  const MagicReleaser& releaser = player.Releaser();
  const auto& view = releaser.Releaser().ElementView();
  if (view && releaser.Target().ElementView()) view->LookAt(releaser.RTarget.TargetPosition());
}

void MissileActive(const MissileLayout& layout, TimeLinePlayer& player) {
  MagicReleaser& releaser = player.Releaser();
  const auto is_present = [](const auto& element) { return element.Enable() && element.ElementView(); };
  if (!is_present(releaser.Releaser()) || !is_present(releaser.Target()) || !releaser.ElementView()) return;
  // Attached to the releaser and not to the player, so the missile is not tied to the time line
  // that launched it.
  releaser.AttachElement(releaser.Per()->CreateMissle(releaser, layout));
}

void MotionActive(const MotionLayout& layout, TimeLinePlayer& player) {
  Character& actor = PartyOf(player, layout.targetType);
  if (actor.Enable()) actor.PlayMotion(layout.motionName, LayerType::Both);
}

void ApplyLayoutEffects(const DamageLayout& layout, const TimeLinePlayer& player, Character& target) {
  const auto apply = [&](const std::vector<Shared<EffectBase>>& effects) {
    for (const auto& effect : effects) EffectBaseLogic::EffectActive(target, *effect, player.Releaser());
  };
  switch (layout.effectType) {
    case EffectType::EffectGroup:
      // An unknown key applies nothing and logs nothing.
      if (const auto group = player.FindGroupByKey(layout.effectKey)) apply(group->effects);
      break;
    case EffectType::EffectGroupAll:
      // Falls through on purpose: every group is applied first, then the releaser's own effects,
      // which EffectConfig applies alone.
      for (const EffectGroup& group : player.AllEffectGroup()) apply(group.effects);
      [[fallthrough]];
    case EffectType::EffectConfig:
      apply(player.Releaser().Effects());
  }
}

void DamageActive(const DamageLayout& layout, TimeLinePlayer& player) {
  Character& centre = PartyOf(player, layout.target);
  // A single hit needs no position, so it works even when the character's view is gone.
  if (layout.damageType == DamageType::Single) return ApplyLayoutEffects(layout, player, centre);
  if (!centre.ElementView()) return;  // it has no place any more, and the origin is not it

  const MagicReleaser& releaser = player.Releaser();
  const float radius = FromCentimetres(layout.radius);
  // The targets are gathered once, before any effect runs, and held by shared pointers, so one
  // that an earlier effect destroys is still a valid object when its turn comes.
  const auto targets = releaser.Per()->FindTargets(releaser.Releaser(), centre, layout.fiterType, radius,
                                                   layout.offsetPosition, layout.angle, layout.offsetAngle);
  for (const Shared<Character>& target : targets) ApplyLayoutEffects(layout, player, *target);
  if (const auto& view = releaser.ElementView()) {
    // Uses the same centre, radius and angles as the search, and is shown even when no target was
    // found, with a count of 0.
    view->ShowRange(layout.effectType, PointBeside(centre, layout.offsetPosition),
                    Yawed(centre.Rotation(), layout.offsetAngle), radius, layout.angle,
                    static_cast<int32_t>(targets.size()));
  }
}

void HideWeaponActive(const LayoutHidenHandWeapon& layout, TimeLinePlayer& player) {
  const auto* risker = dynamic_cast<const CastleRisker*>(&OwnerOf(player));
  if (!risker || !risker->View()) return;
  risker->View()->SetWeaponVisable(layout.IsVisable);
  // The callback holds the view, not the character, and tests it again because it may be gone by
  // then. It sets the opposite of IsVisable rather than the earlier state: a layout that hides the
  // weapon shows it again when the player is destroyed.
  player.OnDestory([view = risker->View(), visable = !layout.IsVisable] {
    if (view) view->SetWeaponVisable(visable);
  });
}

void CameraShakeActive(const CameraShakeLayout& layout, TimeLinePlayer& player) {
  if (const auto& view = player.Releaser().ElementView()) {
    view->ShakeCamera(FromMilliseconds(layout.time), FromCentimetres(layout.offset),
                      FromCentimetres(layout.effectArea));
  }
}

void HideModelActive(const LayoutHideModel& layout, TimeLinePlayer& player) {
  // Unlike the weapon layout, this registers nothing to reverse it, so the model stays as set
  // until something else changes it.
  if (const auto& view = PartyOf(player, layout.Target).ElementView()) view->SetVisable(layout.IsVisable);
}

void ParticleActive(const ParticleLayout& layout, TimeLinePlayer& player) {
  const auto& view = player.Releaser().ElementView();
  const Ref<IParticlePlayer> particle = view ? view->CreateParticle(layout) : nullptr;
  if (!particle) return;
  // Normal and Time give the particle its own timer; LayoutTimeOut leaves it to the player and
  // ReleaseDeath to the releaser.
  switch (layout.destoryType) {
    case ParticleDestoryType::Normal:
      return particle->AutoDestory(kNormalParticleSeconds);
    case ParticleDestoryType::LayoutTimeOut:
      return player.AttachParticle(particle);
    case ParticleDestoryType::ReleaseDeath:
      return player.Releaser().AttachParticle(particle);
    case ParticleDestoryType::Time:
      return particle->AutoDestory(layout.destoryTime);
  }
}

void RepeatTime(const RepeatTimeLayout& layout, TimeLinePlayer& player) { player.Repeat(layout.repeatTimes); }

void Unit(const UnitLayout& layout, TimeLinePlayer& player) {
  MagicReleaser& releaser = player.Releaser();
  const auto config = FindRow<row::UnitData>(layout.unitID);
  if (!config) return Debuger::LogErrorFormat("{0}->no unit {1}", releaser, layout.unitID);
  const Character& anchor = PartyOf(player, layout.targetType);
  if (!anchor.ElementView()) return;

  const auto unit =
      releaser.Per()->CreateUnit(*config, PointBeside(anchor, layout.offsetPos), releaser.Releaser().CampType);
  if (!unit) return;
  // Raised before the unit is attached, so whatever answers this event runs while the unit is not
  // yet among the releaser's elements.
  releaser.OnEvent(EventType::EVENT_UNIT_CREATE);
  releaser.AttachElement(unit, FromMilliseconds(layout.lifeTime));
  // The function captures nothing and gets the dead unit as its argument, so it stays valid when
  // the unit outlives the player or the releaser.
  unit->OnDead.Connect(*unit, [](Character& dead, DeadArgs) { GObject::Destory(dead); });
}

void SoundPlayer(const PlaySoundLayout& layout, TimeLinePlayer& player) {
  if (const auto& view = player.Releaser().ElementView()) view->PlaySound(layout);
}

UQuaternion DashDirection(const LanuchSelfLayout& layout, const Character& owner, const Character& target) {
  // Height is dropped, so a dash at a higher or lower target keeps a level direction.
  const UVector3 towards = (target.Position() - owner.Position()).ZeroY();
  // When both stand on the same spot there is no direction to look along, and the owner's own
  // facing is used instead.
  const bool faces_target = layout.forward == ForwardBaseType::FaceTarget && towards.normalized() != UVector3::zero;
  return Yawed(faces_target ? UQuaternion::LookRotation(towards) : owner.Rotation(), layout.offsetAngle);
}

void LanuchSelf(const LanuchSelfLayout& layout, TimeLinePlayer& player) {
  Character& owner = OwnerOf(player);
  const Character& target = player.Releaser().Target();
  const bool ends_at_target = layout.typeOfEnd == LanuchSelfLayout::EndType::ReachedTarget;
  // A dash of fixed length along another base direction does not depend on the target, so it goes
  // ahead even if the target is gone.
  const bool needs_target = ends_at_target || layout.forward == ForwardBaseType::FaceTarget;
  if (!owner.Enable() || (needs_target && !(target.Enable() && target.ElementView()))) return;

  // A target 6 metres away gives a dash of 5 metres, which at a speed of 500 takes 1 second. A
  // target nearer than the gap gives a negative distance.
  const float distance = ends_at_target ? UVector3::Distance(owner.Position(), target.Position()) - kDashGap
                                        : FromCentimetres(layout.length);
  const float speed = FromCentimetres(layout.speed);
  // A distance or speed that is not positive gives 0 seconds, which also avoids a division by
  // zero.
  const float seconds = distance > 0 && speed > 0 ? distance / speed : 0;
  // The releaser may end before the dash does, so the callback holds a Ref and tests it. The end
  // of a dash is reported with the same event type as a missile hit.
  owner.BeginLanuchSelf(DashDirection(layout, owner, target), speed, seconds, [releaser = Ref(player.Releaser())] {
    if (IsEnabled(releaser)) releaser->OnEvent(EventType::EVENT_MISSILE_HIT);
  });
}

void ShowTipWord(const ShowTipWordLayout& layout, TimeLinePlayer& player) {
  const Character& owner = OwnerOf(player);
  if (!owner.Enable() || !owner.ElementView()) return;
  owner.ElementView()->SayWords(layout.KeyOfWord, FromMilliseconds(layout.Time));
}

void ShowDisvisable(const LayoutADisvisable& layout, TimeLinePlayer& player) {
  const auto& view = OwnerOf(player).ElementView();
  // hiddenTime is passed on unconverted, unlike the millisecond fields of other layouts; its
  // ToString prints it as seconds.
  if (IsEnabled(view)) view->BeginADisvisible(layout.hiddenTime);
}

}  // namespace

void LayoutBaseLogic::EnableLayout(const LayoutBase& layout, TimeLinePlayer& player) {
  // Built once, on first use, and keyed by the class of each function's first argument, so the
  // order of the list does not matter. A layout class that is not listed throws only when its time
  // point comes.
  static const auto kHandlers = HandlerTable<LayoutBase, TimeLinePlayer&>::Of<
      LookAtTargetActive, MissileActive, MotionActive, DamageActive, HideWeaponActive, CameraShakeActive,
      HideModelActive, ParticleActive, RepeatTime, Unit, SoundPlayer, LanuchSelf, ShowTipWord, ShowDisvisable>();
  const auto handler = kHandlers.Find(layout);
  if (!handler) throw std::runtime_error("No Found handle Type :" + TypeName(typeid(layout)));
  handler(layout, player);
}

}  // namespace game::sim
