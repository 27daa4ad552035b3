/*
 * Shows a gathering point on the map, with a flag above it and an effect while it is selected.
 * SetPoint takes in the point's state, looks up its row and then shows or hides the flag. Flag and
 * effect are created when first needed and afterwards only switched on and off.
 */
#include "game/castle/views/collection_point_view.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/scene/templates/template.h"
#include "game/castle/windows/uui_sign_collect_point.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/core/ext/text_parsing.h"
#include "game/core/res/resources_manager.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

constexpr std::string_view kFlagPath = "Effects/RiskerSelectTop";
constexpr Vec3 kFootprint{2, 1, 2};

}  // namespace

void CollectionPointView::OnCreated() {
  // The same box serves as obstacle and as collider, so walkers go round the very area that
  // physics sees.
  GetNode().GetOrAdd<NavObstacle>()->size = kFootprint;
  GetNode().GetOrAdd<BoxCollider>()->size = kFootprint;
}

void CollectionPointView::OnDestroyed() {
  // The window manager may be gone before the map's nodes are, for instance at shutdown, so it is
  // not touched unless it still exists.
  if (!UUIManager::IsSingletonAvailable()) return;
  if (const auto sign = UUIManager::S().GetUIWindow<UUISignCollectPoint>()) sign->OnCollectionPointDestroy(*this);
}

void CollectionPointView::SetPoint(const proto::CollectionPoint& point) {
  point_ = point;
  for (const proto::GatherPoint& gather : point_.gather_point()) {
    // The last entry with a risker sets times; if no entry has one, the former value stays.
    if (gather.risker_id() > 0) times = gather.collected_times();
  }
  const bool is_empty = point_.gather_point().empty();
  // The first entry's row stands for the whole point; the emptiness test keeps index 0 from being
  // read in an empty list.
  PointConfig = is_empty ? nullptr : FindRow<row::GatherPoint>(point_.gather_point(0).gather_point_id());

  if (point_.is_flag()) return ShowFlag();
  if (flag_) flag_->SetActive(false);
}

void CollectionPointView::ShowFlag() {
  if (!flag_) flag_ = Instantiate(kFlagPath, GetNode());
  if (!flag_ || !PointConfig) return;
  // Its scale, and then its height.
  const std::vector<std::string_view> parts = Split(PointConfig->CollectionIcons, ',');
  // A text such as "1,1,1,2.5" gives scale 1 on each axis and a height of 2.5. With any other
  // number of parts the flag's transform is left untouched.
  if (parts.size() != 4) return;
  flag_->SetLocalScale({GetFloatFromStr(parts[0]), GetFloatFromStr(parts[1]), GetFloatFromStr(parts[2])});
  flag_->SetLocalPosition(kUp * GetFloatFromStr(parts[3]));
  flag_->SetActive(true);
}

Ref<Node> CollectionPointView::EffectClick() {
  // Loaded at the first click that finds a row; a failed load leaves the field null and is tried
  // again at the next click.
  if (!click_effect_ && PointConfig) {
    click_effect_ = ResourcesManager::S().LoadWorldEffect(PointConfig->SelectEffect, GetNode());
  }
  return click_effect_;
}

void CollectionPointView::OnPointClick() {
  if (const Ref<Node> effect = EffectClick()) effect->SetActive(true);
}

void CollectionPointView::OnPointHide() {
  // Reads the field rather than EffectClick, so hiding a point that was never clicked does not
  // load its effect.
  if (click_effect_) click_effect_->SetActive(false);
}

}  // namespace game
