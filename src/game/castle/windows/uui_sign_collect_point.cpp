/*
 * Puts a small panel above a collection point in the castle and asks the server to mark or unmark
 * it. OnSetInfo takes the view, keeps its id and works out a flag, which decides the button's
 * wording, whether a lock notice replaces the button, and which request a tap sends. The reply
 * changes the player's copy of the point, then hands that copy to the view.
 */
#include "game/castle/windows/uui_sign_collect_point.h"

#include "engine/render/camera/camera.h"
#include "game/castle/views/collection_point_view.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/core/log/debuger.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/guide/guide_runer.h"
#include "game/net/call.h"

namespace game {

REGISTER_WINDOW(UUISignCollectPoint);

void UUISignCollectPoint::InitModel() {
  frame_->GetNode().SetActive(false);
  OnClick(close_, [this] { HideWindow(); });
  OnClick(sign_, [this] {
    // SignCollectionPoint leaves flag_ alone, so a tap sends at most one request; the panel closes
    // without waiting for the reply.
    if (flag_ == CollectionPointFlag::Unsign) SignCollectionPoint(true);
    if (flag_ == CollectionPointFlag::Sign) SignCollectionPoint(false);
    HideWindow();
  });
}

void UUISignCollectPoint::OnShow() {
  UUIAutoGenWindow::OnShow();
  frame_->GetNode().SetActive(true);
}

void UUISignCollectPoint::OnHide() {
  UUIAutoGenWindow::OnHide();
  if (view_) view_->OnPointHide();
}

void UUISignCollectPoint::OnSetInfo(Ref<CollectionPointView> view) {
  if (!view) return;
  view_ = view;
  const proto::CollectionPoint& point = view->CollectPoint();
  point_id_ = point.config_id();
  FloatOverPoint();
  // A point without a gather point gets an empty name.
  const auto kind =
      point.gather_point().empty() ? nullptr : FindRow<row::GatherPoint>(point.gather_point(0).gather_point_id());
  SetText(name_, kind ? UAppliaction::S().Item(kind->Name) : "");

  flag_ = GetCollectionPointFlag(*view);
  const bool is_locked = flag_ == CollectionPointFlag::Unable;
  sign_->GetNode().SetActive(!is_locked);
  lock_info_->GetNode().SetActive(is_locked);
  SetWord(sign_label_, flag_ == CollectionPointFlag::Sign ? "UI_Cancel_Collect_Point" : "UI_Sign_Collect_Point");
  SetWord(lock_info_, "UI_Unable_Sign_Collect_Point", fmt::format("<color=#ff0000ff>{}</color>", view->LevelRequire));
}

void UUISignCollectPoint::FloatOverPoint() {
  constexpr Vec2 kAbovePoint{0, 50};
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Vec2 in_view(camera->WorldToViewport(view_->GetNode().Position()));
  // The viewport runs from 0 to 1, so a point at (0.5, 0.5) on a 1000 by 600 canvas gives (500,
  // 300), then 50 higher. This is worked out once per OnSetInfo: the frame doesn't follow the
  // camera.
  frame_->SetAnchoredPosition(in_view * UUIManager::S().Size() + kAbovePoint);
}

CollectionPointFlag UUISignCollectPoint::GetCollectionPointFlag(const CollectionPointView& view) {
  // Starting at -1 means that a player with no riskers fails even a requirement of 0.
  int32_t best_level = -1;
  for (const auto& risker : PlayerDataManager::S().AllLifeRisker()) best_level = std::max(best_level, risker->Level());
  if (best_level < view.LevelRequire) return CollectionPointFlag::Unable;
  return view.CollectPoint().is_flag() ? CollectionPointFlag::Sign : CollectionPointFlag::Unsign;
}

void UUISignCollectPoint::SignCollectionPoint(bool sign) {
  const int32_t id = point_id_.value();
  if (!PlayerDataManager::S().CollectPoints.contains(id)) {
    return Debuger::LogFormat("The player has no collection point {0}", id);
  }
  proto::C2S_SetPriorityCollectionPoint request;
  request.set_config_id(id);
  request.set_cancel(!sign);
  // The window isn't captured, as it hides right after the tap. The point is looked up again
  // because it may be gone when the reply comes.
  Call(request, [view = view_, id, sign](const proto::S2C_SetPriorityCollectionPoint& reply) {
    auto& points = PlayerDataManager::S().CollectPoints;
    if (!IsOk(reply.code()) || !points.contains(id)) return;
    points[id].set_is_flag(sign);
    if (view) view->SetPoint(points[id]);
    UAppliaction::S().Runner().FireEvent(guide::TGuideEventType::MarkCollectFirst);
  });
}

void UUISignCollectPoint::OnCollectionPointDestroy(const CollectionPointView& view) {
  // Before the first OnSetInfo the id is empty and matches no point.
  if (point_id_ == view.CollectPoint().config_id()) HideWindow();
}

}  // namespace game
