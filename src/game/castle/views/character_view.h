/*
 * Declares what adventurers, townspeople and monsters have in common: moving, motions, speech,
 * health and named attachment points on the body. The simulation works through the overrides,
 * while the remaining members serve the game's own views.
 */
#pragma once

#include "game/castle/views/visable_element_view.h"
#include "game/sim/views/character_views.h"

namespace game {

// On an adventurer, TOP carries the name and experience tips, and BOTTOM the collection tip and
// the level-up effect.
enum class BoneType { ROOT, TOP, BODY, BOTTOM };

// The figure of an adventurer, a townsperson or a monster.
class CharacterView : public VisableElementView, public virtual sim::ICharacterView {
 public:
  bool MoveTo(UVector3 target, bool no_ob) override;
  bool TransferToCircle(UVector3 centre, float radius) override;
  bool IsMoving() const override;
  void SetPosition(UVector3 position) override;
  void StopMove() override;
  void LookAt(UVector3 target_position) override;
  void PlayMotion(std::string_view motion_name, sim::LayerType layer) override;
  void Death() override;
  void ChangeHp(int32_t hp, int32_t max) override;
  void SayWords(std::string_view text_key, float seconds) override;
  void ShowReleaseSkillName(int32_t skill_id) override;
  void SetVisable(bool visable) override;
  void SetSpeed(float speed) override;
  void LanuchSelf(UQuaternion forward, float speed, float length) override;
  void SetIsLockAni(bool is_lock) override;
  void BeginADisvisible(float hidden_time) override;
  float GetSize() const override;
  void ShowMind(std::string_view text_key, float seconds) override;
  void PlayTrigger(std::string_view trigger, sim::LayerType layer);
  // The result is a Ref and can be empty, so test it where the bone may not have been set.
  Ref<Node> GetBone(BoneType type) const;
  void SetBone(BoneType type, Ref<Node> bone);
  Ref<Node> GetBoneByName(std::string_view name) const;
  std::string Name;
  float Size = 0;
  float Height = 0;
  // Compared with proto::CT_Cruise to pick out the figures that take part in a cruise.
  int32_t CampType = 0;
  bool HideHeadTips() const;
  void SetRotation(UQuaternion rotation) override;
};

}  // namespace game
