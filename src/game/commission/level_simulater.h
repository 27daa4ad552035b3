#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/prelude.h"

namespace engine {
class RenderTexture;
}

namespace game {

class CastleGate;
class CommissionInfoData;

// Stages a running level commission in the castle: its team gathers at the level point and fights there.
class LevelSimulater : public Component {
 public:
  // Keeps the adventurers above 0, in their order.
  void InitLevelSimulater(int32_t map_index, std::span<const int64_t> risker_ids, Shared<CommissionInfoData> data,
                          Ref<CastleGate> gate);
  void StartSim();
  void EndSimulater(const Shared<CommissionInfoData>& data);
  // Ends the staging and puts its fighters back; the object is left to its owner.
  void DestroySim();
  // The fighters are still gathering, before the battle's clock runs.
  bool IsConcentrating() const;
  // Shows the level's camera in that texture, or switches it off for none.
  void SetRender(Shared<engine::RenderTexture> target);

  const Shared<CommissionInfoData>& Data() const { return data_; }
  const std::vector<int64_t>& RiskerIds() const { return risker_ids_; }

 private:
  int32_t map_index_ = 0;
  std::vector<int64_t> risker_ids_;
  Shared<CommissionInfoData> data_;
  Ref<CastleGate> gate_;
};

}  // namespace game
