#pragma once

#include "game/core/prelude.h"
#include "game/sim/views/state_view.h"

namespace game {

// Tells the simulation of the engine's clock, the camera and the application's state.
class CastleStateView : public Object, public sim::IStateView {
 public:
  const Life& GetLife() const override { return Object::GetLife(); }

  sim::GTime Now() const override;
  Ptr<ai::IAIDebuger> GetAIDebuger() override;
  Ref<sim::ICastlePerceptionView> CreatePerceptionView() override;
  Ptr<const row::ConstantValue> ConstValues() const override;
  bool IsDebug() const override;
  sim::CruiseType CruiseType() const override;
  UVector3 GetTransportPos() const override;
  UVector3 CameraPosition() const override;
};

}  // namespace game
