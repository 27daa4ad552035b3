#pragma once

#include <functional>
#include <optional>

#include "engine/scene/coroutine.h"
#include "game/castle/views/castle_scene_view.h"
#include "game/net/wire/schema.h"

namespace game {

class CastleRegionInspector;
struct ReginInfoData;

// Shows how far a block of land is from being the player's, and hides its model once it is.
class CastleRegionView : public CastleSceneView, public virtual sim::IReginView {
 public:
  void SetInfo(Shared<ReginInfoData> info_data);
  // Only of a block that can be unlocked.
  void ChangeUnlockGbShow(bool show);
  void OnTap();
  // Where its tip is, and the camera goes.
  Vec3 WorldTop() const;

  Ptr<const proto::BlockInfo> GetReginInfo() const override;
  int64_t BuildID() const override;
  UVector3 Entrance() const override;
  bool IsConstructFinished() const override;

  void OnCreated() override;

  Shared<ReginInfoData> DataInfo;
  bool IsSelected = false;

 private:
  Ref<CastleRegionInspector> RegionInspector() const;
  void MeasureColliders();
  void ShowUnlocking(CastleRegionInspector& model);
  Coroutine HideAfterFinishEffect();
  void Wobble();
  void Stretch();

  Vec3 local_top_{0};
  std::optional<proto::BlockStatus> last_state_;
  CoroutineHandle unlock_complete_worker_;
  bool is_playing_unlock_finish_effect_ = false;
};

// Draws the progress tip of a block that is being unlocked, and goes when the time is up.
class CastleReginProcess : public Component {
 public:
  static Ref<CastleReginProcess> ShowProcess(Node& block, std::function<void()> on_completed = {});

  void OnUpdate() override;

  std::function<void()> OnCompleted;

 private:
  void DrawTip(const CastleRegionView& view);

  int tip_id_ = -1;
};

}  // namespace game
