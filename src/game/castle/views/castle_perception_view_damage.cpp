// The numbers that fly up from a hit, and who has dealt how much to which monster.
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/castle/views/characters/monster_view.h"
#include "game/env/numbers/gpu_billboard_buffer.h"
#include "game/sim/skills/effect_base_logic.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

constexpr uint32_t kGlyphsAtOnce = 1000;
constexpr Vec2 kGlyphSize{0.2f};
// Battles that are not to be seen are staged beyond this.
constexpr float kEdgeOfMap = 999;
constexpr DisplayNumerInputParam kNumberMotion{.RandomYInitialSpeedMin = 1,
                                               .RandomYInitialSpeedMax = 2,
                                               .RandomYaccelerationMin = 1,
                                               .RandomYaccelerationMax = 3,
                                               .NormalTime = 1,
                                               .FadeTime = 0.5f};

}  // namespace

// Sets up the shared buffer that ShowDamageResult draws with, so it has to run before the first
// number is shown.
void CastlePerceptionView::InitDamageNumbers() {
  GPUBillboardBuffer& numbers = GPUBillboardBuffer::Instance();
  numbers.Init();
  numbers.SetupBillboard(kGlyphsAtOnce);
  numbers.SetDisappear(1);
  numbers.SetScaleParams(0, 0.5f, 0.5f, 1, 1);
}

// Records the damage first and draws the number after, so a hit that is not displayed still
// counts.
void CastlePerceptionView::ShowDamageResult(const sim::DamageResult& result, Ref<sim::ICharacterView> attacker,
                                            Ref<sim::ICharacterView> target) {
  const Ref<CharacterView> victim = target.As<CharacterView>();
  if (!victim) return;
  const Ref<MonsterView> monster = victim.As<MonsterView>();
  const Ref<CastleRiskerView> risker = attacker.As<CastleRiskerView>();
  // Camp and view type are both tested, since the camp is a value set from outside and says
  // nothing of the type. Misses, and hits by anyone but a risker, add nothing to the totals.
  if (!result.Missed && victim->CampType == proto::CT_Monster && monster && risker) {
    AddDamage(monster->Id(), risker->Id(), result.Value);
  }

  // Relies on the TOP bone that CreateCharactorBoneBase sets for each character view built by
  // AddView.
  const Vec3 above_head = victim->GetBone(BoneType::TOP)->Position();
  // Only x is tested, and the limit itself is still shown: 999 gives a number, 999.5 does not.
  if (UUIManager::S().IsMaskTips() || above_head.x > kEdgeOfMap) return;
  GPUBillboardBuffer::Instance().DisplayNumberRandom(result.Missed ? "MISS" : std::to_string(result.Value), kGlyphSize,
                                                     above_head, Color(1, 1, 1, 1), /*have_scale=*/true, kNumberMotion);
}

// A pair not seen before starts at 0, so hits of 30 and 20 by one risker on one monster make 50.
void CastlePerceptionView::AddDamage(int64_t target, int64_t source, int64_t damage) {
  total_of_damage_[target][source] += damage;
}

// Takes the entry out of the map, so the totals of a target are handed out once. A second call
// gives nullopt, as does a target that was never recorded, and later hits start again from 0.
std::optional<CastlePerceptionView::DamageByAttacker> CastlePerceptionView::ToDamageResut(int64_t target) {
  auto entry = total_of_damage_.extract(target);
  return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
}

}  // namespace game
