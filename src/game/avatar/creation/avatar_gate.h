#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/scene/scenes.h"
#include "game/config/tables/rows/rows_fwd.h"
#include "game/core/app/u_gate.h"
#include "game/net/wire/schema.h"
#include "game/sim/views/state_view.h"

namespace engine {
class Texture;
}

namespace game {
namespace sim {
class CastleState;
}

class AvatarScene;

// The editor of looks: one figure of a race and sex on the creation scene's stand, which the editor's panel turns,
// dresses and makes move. A castle simulation can run inside it.
class AvatarGate : public UGate, public sim::IStateView {
 public:
  static constexpr std::string_view kScene = "chuangjianjuese";
  static constexpr std::string_view kStand = "Scene_Human/chuangjianjuese_Human";
  static constexpr std::string_view kCamera = "Camera-char";

  AvatarGate();
  ~AvatarGate() override;

  void JoinGate() override;
  void ExitGate() override;
  void Tick() override;
  bool InitCompleted() const override { return bool(State); }

  // Builds the figure again for the race and sex; each setter does so.
  void GenerateAvatar();
  proto::RaceType CurRaceType() const { return curRaceType_; }
  void SetCurRaceType(proto::RaceType race);
  proto::SexType CurSexType() const { return curSexType_; }
  void SetCurSexType(proto::SexType sex);

  // These do nothing while there is no figure.
  void RotationAvatar(float degrees);
  void SetAvatar(Ptr<const row::Avatar> look);
  void SetEquip(Ptr<const row::Equip> equip);
  void SetAvatarTrigger(std::string_view trigger);
  std::vector<AnimatorController::Parameter> GetAniTransition() const;
  void UpdateFeature(const Shared<Texture>& texture, float offset_x, float offset_y, float scale);
  void UpdateMorhper(std::string_view key, float value);

  Ref<AvatarScene> Figure() const { return aCharacter_; }
  Ref<Node> CameraTran() const { return cameraTran_; }

  const Life& GetLife() const override { return Object::GetLife(); }
  sim::GTime Now() const override;
  Ptr<ai::IAIDebuger> GetAIDebuger() override { return nullptr; }
  Ref<sim::ICastlePerceptionView> CreatePerceptionView() override;
  Ptr<const row::ConstantValue> ConstValues() const override;
  bool IsDebug() const override;
  sim::CruiseType CruiseType() const override { return sim::CruiseType::NONE; }
  UVector3 GetTransportPos() const override;
  UVector3 CameraPosition() const override;

  std::unique_ptr<sim::CastleState> State;

 private:
  void Init();

  std::optional<SceneLoad> levelLoad_;
  Ref<AvatarScene> aCharacter_;
  proto::RaceType curRaceType_ = proto::RT_Human;
  proto::SexType curSexType_ = proto::ST_Male;
  Ref<Node> avatarTran_;
  Ref<Node> cameraTran_;
};

}  // namespace game
