// How a building looks while it is placed, moved or turned.
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/templates/template.h"
#include "engine/tween/node_tweens.h"
#include "game/castle/buildings/building_inspector.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/grid/castlel_grid.h"
#include "game/castle/grid/tap_point_drawer.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/data/models/building_info_data.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/time_of_day/tod_manager.h"

namespace game {
namespace {

constexpr Color kBlocked{1, 0, 0, 0.3f}, kFree{0, 1, 0, 0.3f};
constexpr Color kCubeBlocked{1, 0, 0, 0.4f}, kCubeFree{0, 1, 0, 0.4f};
constexpr std::string_view kCube = "Models/BuildingExternal/BuildingCube", kCubeTint = "_TintColor";
constexpr int kCubeArrow = 1;
constexpr int32_t kShowsArrow = 1;
constexpr float kLiftedY = 0.5f, kDropHeight = 5;
constexpr float kDropSeconds = 1, kRiseSeconds = 0.2f;
// Lies below kLiftedY, so a model resting at its lifted height of 0.5 does not count as standing
// on the ground.
constexpr float kOnGroundBelow = 0.4f;
constexpr float kPickBoxGrowth = 2;
constexpr float kHundredth = 0.01f;
// A sound entry that stands for none.
constexpr std::string_view kNoSound = "-1";

}  // namespace

// Two coordinate systems meet here: the drawn cells count from the building's own corner, while
// the blocked cells are castle cells. With the footprint at (10, 4), drawn cell (1, 2) is looked
// up as (11, 6). The search runs through the whole blocked list for each drawn cell.
void CastleBuildingView::ShowHighlight(std::span<const CellPoint> disable_points, std::optional<CellRect> reg_rect) {
  const CellRect footprint = Rect();
  const CellRect drawn = reg_rect.value_or(CellRect(0, 0, footprint.Width(), footprint.Height()));
  std::vector<TapPointDrawer::Point> points;
  for (int i = drawn.X(); i < drawn.Max().X; ++i) {
    for (int j = drawn.Y(); j < drawn.Max().Y; ++j) {
      const bool blocked =
          std::ranges::find(disable_points, CellPoint(footprint.X() + i, footprint.Y() + j)) != disable_points.end();
      points.push_back({i, j, blocked ? kBlocked : kFree});
    }
  }
  // The cube has one colour for the whole place, so a single blocked cell turns it red even where
  // most cells under it stay green. Roads, and buildings without a config, get the cells alone.
  if (config_ && config_->EditType != proto::BET_Road) ShowCube(drawn, disable_points.empty());
  drawer = TapPointDrawer::ShowGrid(GetNode(), points, drawn, 0);
}

// A box as large as the drawn cells and as tall as the building's tips float, green or red, with an arrow on top
// towards the door where the level asks for one.
void CastleBuildingView::ShowCube(CellRect drawn, bool is_free) {
  // Made once and then kept; later calls only resize and tint it. If it can't be made, the next
  // call tries again.
  if (!buildingCube) {
    buildingCube = Instantiate(kCube, &GetNode());
    if (!buildingCube) return;
    const Ref<MeshRenderer> mesh = buildingCube->GetInTree<MeshRenderer>();
    cube_material_ = mesh ? mesh->OwnMaterial() : nullptr;
  }
  const Ptr<const row::BuildingLevel> level = DataInfo ? DataInfo->LevelConfig() : level_;
  // The config gives the height in hundredths of a cell: 300 makes three cell sizes plus 1.
  // Without a level the height is just 1.
  const float height = static_cast<float>(level ? level->FloatUIOffectY : 0) * kHundredth * CastlelGrid::kCellSize + 1;
  const auto width = static_cast<float>(drawn.Width()) * CastlelGrid::kCellSize;
  const auto depth = static_cast<float>(drawn.Height()) * CastlelGrid::kCellSize;
  // The position is the middle of the box, hence the halves. The extra 1 raises its underside: a
  // height of 4 puts the middle at 3, so the box reaches from 1 to 5.
  buildingCube->SetLocalPosition({width * 0.5f, height * 0.5f + 1, depth * 0.5f});
  buildingCube->SetLocalScale({width, height, depth});
  if (buildingCube->ChildCount() > kCubeArrow) {
    Node& arrow = *buildingCube->Child(kCubeArrow);
    // The cube hangs on the building's node, not on the part that turns, so the arrow has to copy
    // the model's angle.
    arrow.SetLocalEuler({0, Building().LocalEuler().y, 0});
    arrow.SetActive(level && level->BuildingArrow == kShowsArrow);
  }
  if (cube_material_) cube_material_->SetColor(kCubeTint, is_free ? kCubeFree : kCubeBlocked);
}

// The model's height picks one of three ways up. A drop starts at 5.5 and falls to 0.5 within a
// second; a model below 0.4 is left to the tweener; one that is already up glides to 0.5. Only the
// height is tweened towards a new value, x and z stay as they were.
void CastleBuildingView::FightOut(bool is_drop) {
  isFighting = true;
  if (const Ref<BuildingInspector> model = Inspector()) model->ResetState();
  Node& model = Building();
  const Vec3 at = model.LocalPosition();
  if (is_drop) {
    model.SetLocalPosition({at.x, kLiftedY + kDropHeight, at.z});
    TweenLocalPosition(model, {at.x, kLiftedY, at.z}, kDropSeconds);
  } else if (at.y < kOnGroundBelow) {
    buildingTweener().StartClickAnim();
  } else {
    TweenLocalPosition(model, {at.x, kLiftedY, at.z}, kRiseSeconds);
  }
  if (balloon_) balloon_->SetActive(false);
  AddPickBox();
}

// A lifted building is caught by a box twice the size of its ground, which a finger finds more easily.
void CastleBuildingView::AddPickBox() {
  const Ref<BoxCollider> ground = Inspector() ? Inspector()->GetGround().As<BoxCollider>() : nullptr;
  // Lifting a building again finds the box already there, so no second one is added.
  if (appendBox || !ground) return;
  Node& source = ground->GetNode();
  appendBox = Node::Create("__Append_Box", source.Parent());
  appendBox->SetLocalTransform(source.LocalPosition(), source.LocalRotation(), source.LocalScale());
  const Ref<BoxCollider> box = appendBox->Add<BoxCollider>();
  // The new node shares the ground's parent and transform, so the numbers mean the same in both.
  // Centre and size must grow together: centre 1 and size 2 span 0 to 2, and doubled they span 0
  // to 4.
  box->center = ground->center * kPickBoxGrowth;
  box->size = ground->size * kPickBoxGrowth;
  appendBox->SetLayerOfTree(source.Layer());
  appendBox->Add<BuildingViewClick>()->View = this;
}

// Euler angles read back a hair off the quarter they were set to, so the angle is rounded before it is turned.
void CastleBuildingView::Rotate(float degrees) {
  const Vec3 angles = Building().LocalEuler();
  // A reading of 89.9998 becomes 90 and then 180, so errors don't add up over many turns; 270 plus
  // 90 wraps to 0. A right turn from 0 gives -90, as fmod keeps the sign.
  const float turned = std::fmod(std::round(angles.y) + degrees, 360.f);
  Building().SetLocalEuler({angles.x, turned, angles.z});
  // Read back from the model, so the new angle must be set before this. size_ stays the unturned
  // size and is passed on unswapped.
  rotation_ = RotationType();
  SetSize(size_, 0);
  DoOffsetAfterRoation(rotation_);
}

void CastleBuildingView::StopClickAnim() { buildingTweener().StopClikAnim(); }

void CastleBuildingView::PlayBuildingClickSound() {
  const Ptr<const row::BuildingLevel> level = DataInfo ? DataInfo->LevelConfig() : level_;
  if (!level || level->ClickSounds.empty()) return;
  const auto stage = static_cast<size_t>(TODManager::S().GetDSType());
  const std::string& at_stage = level->ClickSounds.Or(stage);
  // Only an empty entry falls back to the first one. An entry of "-1" is not empty, so it silences
  // its own part of the day.
  const std::string& sound = at_stage.empty() ? level->ClickSounds[0] : at_stage;
  if (sound.empty() || sound == kNoSound) return;
  AudioMgr::S().PlaySound(sound);
}

// The model's mark for that part of the day, or its first mark, or a height above the model.
Vec3 CastleBuildingView::ClickEffectPosition(const row::BuildingLevel& level, size_t stage) const {
  const Ref<BuildingInspector> model = Inspector();
  if (model && !model->ClickEffectPos.empty()) {
    const auto& marks = model->ClickEffectPos;
    // A part of the day without a mark uses the first; if that is unset too, the height below
    // decides.
    const Ref<Node> mark = stage < marks.size() && marks[stage] ? marks[stage] : marks[0];
    if (mark) return mark->Position();
  }
  // Also in hundredths: 150 raises the effect by 1.5 from the model's origin.
  const int32_t raise = level.ClickEffectOffectYs.Or(stage, level.ClickEffectOffectYs.Or(0));
  return Building().Position() + kUp * (static_cast<float>(raise) * kHundredth);
}

void CastleBuildingView::PlayBuildingClickEffect() {
  const Ptr<const row::BuildingLevel> level = DataInfo ? DataInfo->LevelConfig() : level_;
  if (!config_ || config_->EditType != proto::BET_Decorate || !level) return;
  const auto stage = static_cast<size_t>(TODManager::S().GetDSType());
  if (stage >= clickEffects.size() || stage >= level->ClickEffects.size()) return;
  // A reference into the array, so the effect made below is kept for the next tap.
  Ref<Node>& effect = clickEffects[stage];
  if (!effect) {
    effect = Instantiate("Effects/" + level->ClickEffects[stage], &Building());
    if (!effect) return;
    effect->SetLocalTransform(Vec3(0), Quat(), Vec3(1));
  }
  effect->SetPosition(ClickEffectPosition(*level, stage));
  // Switching it off first makes an effect still active from the last tap start anew.
  effect->SetActive(false);
  effect->SetActive(true);
}

}  // namespace game
