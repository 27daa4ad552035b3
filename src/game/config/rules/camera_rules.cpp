/*
 * Points the camera at a commission, changing scene first when the player is elsewhere.
 * TraceCommission is the entry: outside the commission's scene it hands over to GoToSceneOf, which
 * for the castle calls it again once the gate has completed, and for an outland map looks at the
 * team's first adventurer instead. In the right scene it follows a traveller if there is one, else
 * uses the shot of the commission's camera row, else keeps the current shot and only looks at the
 * place.
 */
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/gates/out_land_gate.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/views/characters/character_view.h"
#include "game/commission/commission_info_data.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/text_parsing.h"
#include "game/core/log/debuger.h"
#include "game/sim/elements/character.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

void GoToSceneOf(const Shared<CommissionInfoData>& commission) {
  UAppliaction& app = UAppliaction::S();
  if (commission->Info().scene_id() > row::kCastleSceneId) {
    // The lambda holds its own copy of the shared pointer, so the commission stays alive even if
    // this runs after the caller has let go of it.
    app.GoToMap(commission->Info().scene_id(), [commission](OutLandGate& gate) {
      const auto& team = commission->Info().risker_id();
      if (team.empty()) return Debuger::LogWaring("The traced commission has no adventurer to look at");
      gate.LookAtRisker(team[0]);
    });
    return;
  }
  UUIManager::S().HideAllWindow();
  if (const Ref<CastleGate> gate = app.GoToCastle(app.MyRaceType)) {
    // Runs TraceCommission a second time from the castle, where the scene check can pass and the
    // camera steps are reached.
    gate->OnCompleted = [commission](CastleGate&) { ConfigMgrHelp::TraceCommission(commission); };
  }
}

// Of those who can be seen, the one with the longest way to go.
Ref<CharacterView> LastOfTeam(const proto::CommissionInfo& commission, Vec3 goal) {
  const Ref<SceneGate> gate = UAppliaction::Get<SceneGate>();
  if (!gate || !gate->Simulater) return nullptr;
  Ref<CharacterView> last;
  float longest = 0;
  gate->Simulater->State.Each<sim::CastleRisker>([&](const Shared<sim::CastleRisker>& risker) {
    const Ref<CharacterView> view = risker->View().As<CharacterView>();
    if (!view || view->HideHeadTips) return false;
    if (std::ranges::count(commission.risker_id(), risker->View()->GetInfo()->risker_id()) == 0) return false;
    const float way = glm::distance(view->GetPosition(), goal);
    // Strictly greater than a start of 0, so an adventurer standing exactly on the goal is not
    // picked. With ways of 3, 9 and 9 the first one at 9 stays.
    if (way > longest) {
      longest = way;
      last = view;
    }
    return false;
  });
  return last;
}

// Gives the camera a node as its target, where the views of a fixed place give it a point through
// SetLookAt.
void FollowTraveller(CharacterView& view) {
  constexpr float kNearest = 16, kFarthest = 18, kLowest = 15, kHighest = 40, kDamping = 5;
  const auto camera = CastleCameraControllor::CurrentControllor();
  if (!camera) return;
  camera->ClampDistance(kNearest, kFarthest)
      .ClampRoationX(kLowest, kHighest)
      .SetMoveDamping(kDamping)
      .SetTarget(view.GetNode());
}

}  // namespace

void ConfigMgrHelp::CameraTrace(int32_t camera_id, Vec3 target) {
  const auto shot = FindRow<row::CameraConfig>(camera_id);
  if (!shot) return Debuger::LogErrorFormat("CameraConfig table dont exist id: {0}", camera_id);
  const auto camera = CastleCameraControllor::CurrentControllor();
  if (!camera) return;
  camera->SetDistance(shot->Distance)
      .SetMoveDamping(shot->Damping, shot->DampDelay)
      .SetRoationX(shot->RotationX)
      .SetRoationY(shot->RotationY)
      .SetLookAt(target + ToVector3(shot->Offset));
}

void ConfigMgrHelp::TraceCommission(Shared<CommissionInfoData> commission) {
  if (!commission) return;
  if (!UAppliaction::S().IsSameScene(commission->Info().scene_id())) return GoToSceneOf(commission);

  const Vec3 place = commission->GetCommissionTracePoint();
  // Only a commission under way that cannot count down yet is searched for a traveller. If
  // LastOfTeam finds nobody, the fixed views below are used just the same.
  const bool is_on_its_way = commission->IsCommissionDoing() && !commission->CanCountDown();
  if (const Ref<CharacterView> traveller = is_on_its_way ? LastOfTeam(commission->Info(), place) : nullptr) {
    FollowTraveller(*traveller);
  } else if (commission->CameraId() != 0) {
    CameraTrace(commission->CameraId(), place);
  } else if (const auto camera = CastleCameraControllor::CurrentControllor()) {
    camera->SetLookAt(place);  // a commission that names no shot of its own is looked at as the camera stands
  }
  // The main screen is touched only for a level commission in progress, and only when its window
  // is found.
  if (!commission->IsLevelCommission() || !commission->IsCommissionDoing()) return;
  if (const Ref<UICastle> main_screen = UUIManager::S().GetUIWindow<UICastle>())
    main_screen->SelectLevelData(commission);
}

}  // namespace game
