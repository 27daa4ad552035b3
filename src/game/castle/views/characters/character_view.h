#pragma once

#include "game/castle/views/visable_element_view.h"
#include "game/sim/views/character_views.h"

namespace engine {
class NavAgent;
}

namespace game {

class AvatarScene;
struct RiskerTip;

enum class BoneType { ROOT, TOP, BODY, BOTTOM };

// The figure of an adventurer, a townsperson or a monster: it walks the navigation mesh, turns, plays motions and
// carries tips over its head. Only its body turns, never the view's own node.
class CharacterView : public VisableElementView, public virtual sim::ICharacterView {
 public:
  static constexpr std::string_view SPEED_KEY = "Speed", MOTION_HURT = "Hurt", MONTION_DEATH = "Ani_Dead",
                                    MONTION_IDLE = "Ani_Idle", MONTION_MOVE = "Ani_Move";

  Shared<sim::Character> Char() const;

  bool MoveTo(UVector3 target, bool no_ob) override;
  virtual bool MoveToTarget(Vec3 target);
  bool IsMoving() const override { return !IsClosedTarget(); }
  bool IsClosedTarget() const;
  void StopMove() override;
  void SetSpeed(float speed) override;
  void SetPosition(UVector3 position) override;
  void WarpPos(Vec3 position, bool igrone_warp);
  bool TransferToCircle(UVector3 centre, float radius) override;
  // A walkable point of the circle, in that direction if possible. The zero vector when there is none.
  static Vec3 RandomInCircle(Vec3 centre, float radius, Vec3 direction);
  void EnableObstacleAvoidance(bool enable);

  // A launch is a straight run that ignores paths. Starting another renews it.
  void LanuchSelf(UQuaternion forward, float speed, float length) override;
  void StartLanuch(Quat forward, float speed, float length);
  void EndLanuch();

  Quat GetRotation() const override;
  Quat TargetLookQuaternion() const { return target_look_; }
  void SetLookAt(Quat rotation);
  void SetRotation(UQuaternion rotation) override;
  void LookAt(UVector3 target_position) override;

  void PlayMotion(std::string_view motion_name, sim::LayerType layer) override { PlayTrigger(motion_name, layer); }
  // Only the idle motion ends a death.
  virtual void PlayTrigger(std::string_view trigger, sim::LayerType layer);
  void Death() override { PlayDeath(); }
  void SetIsLockAni(bool is_lock) override { is_lock_ani_ = is_lock; }
  void BeginADisvisible(float hidden_time) override { DoBeginADisvisible(hidden_time); }
  bool IsIdle() const { return last_trigger_ == MONTION_IDLE; }
  const std::string& GetLastTrigger() const { return last_trigger_; }
  void SetVisable(bool visable) override;
  bool IsVisable() const { return is_visable_; }

  void ChangeHp(int32_t hp, int32_t max) override;
  void SayWords(std::string_view text_key, float seconds) override;
  void ShowMind(std::string_view text_key, float seconds) override;
  void ShowReleaseSkillName(int32_t skill_id) override;
  virtual bool CanShowHP() const = 0;

  // These two give the view's own node for a bone that it lacks.
  Ref<Node> GetBone(BoneType type) const;
  virtual Ref<Node> GetBoneByName(std::string_view name) const;
  void SetBone(BoneType type, Ref<Node> bone);
  float GetSize() const override { return Size; }

  void OnCreated() override;
  void OnUpdate() override;
  void OnNodeChanged(NodeChange change) override;

  // Grows whenever the node of any character moves, or is given another parent. Their parents, the roots of the views,
  // stay where they are.
  static uint64_t Moves();

  std::string Name;
  float Size = 0;
  float Height = 0;
  int32_t CampType = 0;
  bool HideHeadTips = false;

 protected:
  virtual void BeginMoveTo() {}
  virtual void DoBeginADisvisible(float hidden_time) {}
  void OnExitState() override;

  void TurnBody(float rate);
  void FaceAlong(Vec3 direction);
  // Tells the animator how fast the figure goes.
  void ShowSpeed(float speed);
  void PlayMoveAni();
  void PlayDeath();
  // Takes the place of a trigger that the animator has not consumed yet, unless it is only a flinch.
  void ReplaceTrigger(std::string_view trigger);
  bool IsLockAni() const { return is_lock_ani_; }
  Ref<AvatarScene> Model() const { return avatar_; }
  Ref<NavAgent> Agent() const { return agent_; }

 private:
  void StepLaunch();
  void FollowPath();
  void RelieveIfStuck();
  bool CheckAvatar() const;

  Ref<NavAgent> agent_;
  Ref<AvatarScene> avatar_;
  std::array<Ref<Node>, 4> bones_;
  Shared<RiskerTip> hp_tip_;
  std::optional<Vec3> destination_;
  Quat target_look_;
  std::optional<Vec3> last_checked_position_;
  float last_check_time_ = 0;
  std::optional<Vec3> launch_velocity_;
  double launch_end_time_ = 0;
  std::string last_trigger_;
  float shown_speed_ = -1;
  bool is_visable_ = true;
  bool is_lock_ani_ = false;
};

// Lets a character that is stuck walk through the others for a while.
class IgonreNavAgentOb : public Component {
 public:
  static void NoOb(Node& node, float seconds) { node.GetOrAdd<IgonreNavAgentOb>()->revertTime = seconds; }

  void OnStart() override;
  void OnDestroyed() override;

  float revertTime = 3;

 private:
  Ref<NavAgent> agent_;
  int avoidance_ = 0;
};

}  // namespace game
