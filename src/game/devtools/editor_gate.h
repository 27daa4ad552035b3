#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/scenes.h"
#include "game/ai/ai_debuger.h"
#include "game/core/app/u_gate.h"
#include "game/net/wire/schema.h"
#include "game/sim/views/state_view.h"

namespace game {
namespace row {
struct LooksGroup;
}
namespace sim {
class CastlePerception;
class CastleRisker;
class CastleState;
class MagicReleaser;
struct MagicData;
}  // namespace sim

class CastleCameraControllor;

// Where developers try skills out: two test adventurers face each other in a castle scene of their own, and skills are
// released from the one at the other while their files are edited. Every skill, time line and tree is read again from
// its file each time it is asked for.
class EditorGate : public UGate, public sim::IStateView, public ai::IAIDebuger {
 public:
  static constexpr std::string_view kScene = "MagicEditor";
  static constexpr Vec3 kOwnerStand{3, 0, 5}, kTargetStand{-3, 0, 5};
  static constexpr int32_t kOwnerCamp = 1, kTargetCamp = 2;

  explicit EditorGate(int32_t look_group_id);
  ~EditorGate() override;

  void JoinGate() override;
  void ExitGate() override;
  void Tick() override;
  bool InitCompleted() const override { return bool(state_); }
  void OnTap(const Gesture& gesture) override;

  const Life& GetLife() const override { return Object::GetLife(); }
  sim::GTime Now() const override;
  Ptr<ai::IAIDebuger> GetAIDebuger() override { return this; }
  Ref<sim::ICastlePerceptionView> CreatePerceptionView() override;
  Ptr<const row::ConstantValue> ConstValues() const override;
  bool IsDebug() const override { return true; }
  sim::CruiseType CruiseType() const override { return sim::CruiseType::NONE; }
  UVector3 GetTransportPos() const override;
  UVector3 CameraPosition() const override;

  Shared<ai::ITreeRoot> RunAI(const Shared<ai::TreeNode>& root, std::string_view path) override;
  void Attach(const Shared<sim::Character>& character) override;
  void Pause() override {}
  void Resume() override {}

  // A test adventurer of that looks group, tough enough to take any skill.
  Shared<sim::CastleRisker> Create(std::string name, int32_t look_group_id, Vec3 position, int32_t camp);
  void ChanageOwner(const row::LooksGroup& looks);
  void ChanageTarget(const row::LooksGroup& looks);
  void LookAtReleaser();
  void LookAtTarget();
  void LookAtCenter();
  void ReleaseMagic(Shared<const sim::MagicData> magic);

  // The test adventurer's record.
  static proto::RiskerInfo TestRecord(std::string name);

  sim::CastlePerception& Per() const;
  Ref<CastleCameraControllor> CameraControllor() const { return controllor_; }
  const Shared<sim::CastleRisker>& Owner() const { return owner_; }
  const Shared<sim::CastleRisker>& Target() const { return target_; }
  const Shared<sim::MagicReleaser>& CurrentReleaser() const { return currentReleaser_; }

 private:
  void SetUp();
  void LookAt(Vec3 point);

  int32_t lookGroupId_ = 1;
  std::optional<SceneLoad> operation_;
  std::unique_ptr<sim::CastleState> state_;
  Ref<CastleCameraControllor> controllor_;
  Shared<sim::CastleRisker> owner_;
  Shared<sim::CastleRisker> target_;
  Shared<sim::MagicReleaser> currentReleaser_;
};

}  // namespace game
