/*
 * Fades away the fog over a map's areas and answers taps on the fog that remains. Areas are found
 * by fog index or by the node of their renderer. A tap flashes the fog and leads, by way of the
 * player's area rows, to an explore point or to a tip that it is locked. Fading and flashing write
 * the colour of the same material, so each ends what is running before it starts.
 */
#include "game/castle/grid/castle_area_inspector.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/component_type.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/commission/windows/world/ui_explore_mode.h"
#include "game/config/rows.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/sim/units.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {
namespace {

constexpr Color kFogFlashColor = Color::Hex(0x7D8987);
constexpr float kFogFlashSeconds = 0.2f;

struct CurrentAreaInspector {
  Ref<CastleAreaInspector> inspector;
};

void SetFogThickness(Material& fog, float alpha) { fog.SetMainColor(fog.MainColor().WithAlpha(alpha)); }

// Fog with no alpha left counts as cleared, so clearing it again does nothing. The collider goes
// off first, so that fog on its way out no longer takes taps.
void ClearFog(const CastleAreaInspector::Area& area, bool at_once) {
  const Shared<Material> fog = area.aModify->OwnMaterial();
  if (fog->MainColor().a <= 0) return;
  if (const Ref<MeshCollider> collider = area.aModify->GetNode().Get<MeshCollider>()) collider->SetEnabled(false);
  // A flash would make it thick again when it ends.
  CompleteTweens(*area.aModify);

  // The material and the root are captured by value, because the fade ends long after the caller's
  // loop over the areas.
  const auto finish = [fog, root = area.root] {
    SetFogThickness(*fog, 0);
    if (root) root->SetActive(false);
  };
  if (at_once) return finish();
  // The starting alpha is read only now, after the running tweens were completed and may have
  // changed it.
  TweenNumber(*area.aModify, fog->MainColor().a, 0.f, sim::FromMilliseconds(Constants()->Fog_DissipationTime),
              [fog](float alpha) { SetFogThickness(*fog, alpha); })
      .SetDelay(sim::FromMilliseconds(Constants()->Fog_Delay_DissipationTime))
      .OnComplete(finish);
}

// Searches only the areas in the player's data, and of these only the ones on the current scene's
// map. Null if none of them lists this fog.
Ptr<const row::SceneArea> AreaUnderFog(int32_t fog) {
  const int32_t scene_id = UAppliaction::S().SceneID();
  for (const auto& [id, info] : PlayerDataManager::S().AreaInfos) {
    const Ptr<const row::SceneArea> area = FindRow<row::SceneArea>(info.config_id());
    if (area && area->MapDataID == scene_id && std::ranges::count(area->LevelFog, fog)) return area;
  }
  return nullptr;
}

// Finds a point in the area whose commission exists and has not succeeded yet. A finished
// commission has nothing left to open, so its point is passed over. Null as long as the system
// itself is not open.
Ptr<const row::ExplorePointData> PointThatOpens(const row::SceneArea& area) {
  if (!SystemOpenManager::S().IsSystemOpenByID(Constants()->NEWMAP_HUMAN_OPENID)) return nullptr;
  for (const Ptr<const row::ExplorePointData> point : UIExploreMode::GetCurrentDataList()) {
    if (point->SceneAreaID != area.ID) continue;
    const auto commission = CommissionManager::S().GetCommission(point->UnlockGameID);
    if (commission && !commission->IsSuccess()) return point;
  }
  return nullptr;
}

// An open window is moved to the point directly; a new one is shown first and gets the point as
// its first target.
void FocusExplorePoint(int32_t point_id) {
  if (const Ref<UIExploreMode> window = UUIManager::S().GetUIWindow<UIExploreMode>()) {
    window->OnExplorePointByPointID(point_id, false);
  } else if (const Ref<UIExploreMode> created = UUIManager::S().TryToCreateWindow<UIExploreMode>()) {
    created->ShowAsNavigationWindow();
    created->firstTarget = point_id;
  }
}

}  // namespace

REGISTER_COMPONENT(CastleAreaInspector);

Ref<CastleAreaInspector> CastleAreaInspector::Current() { return Global<CurrentAreaInspector>().inspector; }

// A later scene's inspector simply replaces the former one.
void CastleAreaInspector::OnCreated() { Global<CurrentAreaInspector>().inspector = this; }

void CastleAreaInspector::ShowUnMask(std::span<const int32_t> fogs, bool is_init) {
  for (const Area& area : areas) {
    // Areas without a renderer are skipped here, as in the other searches, so ClearFog can rely on
    // having one.
    if (area.aModify && std::ranges::count(fogs, area.index)) ClearFog(area, is_init);
  }
}

void CastleAreaInspector::Show(std::span<const int32_t> fogs) {
  for (const Area& area : areas) {
    if (area.aModify && std::ranges::count(fogs, area.index)) area.aModify->OwnMaterials();
  }
}

void CastleAreaInspector::ClickRender(Ref<Node> tapped) {
  const auto area =
      std::ranges::find_if(areas, [&](const Area& each) { return each.aModify && tapped == &each.aModify->GetNode(); });
  if (area == areas.end()) return;
  ShowTips(area->index);
  PlayEffect(*area->aModify);
}

// The sound comes before the search, so it also plays for a fog that belongs to no known area.
void CastleAreaInspector::ShowTips(int32_t fog) {
  AudioMgr::S().PlaySound(SoundID::EClickCancel);
  const Ptr<const row::SceneArea> area = AreaUnderFog(fog);
  if (!area) return;
  if (const Ptr<const row::ExplorePointData> point = PointThatOpens(*area)) return FocusExplorePoint(point->ID);
  UUITipDrawer::S().ShowNotifyWord("Fog_Tips_Lock");
}

void CastleAreaInspector::PlayEffect(Renderer& fog) {
  const Shared<Material> material = fog.OwnMaterial();
  // Ends the former flash before the colour is read below. Otherwise a quick second tap would take
  // a half-flashed colour as the one to return to. There is one flash for all areas, so a tap on
  // another fog ends it too.
  flash_.Complete();
  flash_ = TweenNumber(fog, material->MainColor(), kFogFlashColor, kFogFlashSeconds,
                       [material](Color color) { material->SetMainColor(color); });
  // Two yoyo loops go to the flash colour and back, 0.2 seconds each way. The alpha is then set to
  // 1, whatever the tween left.
  flash_.SetLoops(2, LoopKind::kYoyo).OnComplete([material] { SetFogThickness(*material, 1); });
}

}  // namespace game
