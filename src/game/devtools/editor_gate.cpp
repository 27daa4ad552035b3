/*
 * Runs a castle simulation of its own with two test characters, an owner and a target. Joining
 * starts a background scene load; Tick waits for it, sets everything up once, and from then on
 * advances the state. The state is null until that set-up, and so are the characters, so the
 * methods that use them check first. Skills go from the present owner to the present target,
 * either of which can be swapped while the simulation runs.
 */
#include "game/devtools/editor_gate.h"

#include "engine/input/gestures.h"
#include "engine/physics/physics.h"
#include "engine/render/camera/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "game/ai/ai_tree_root.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/grid/area_ground_inspector.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/avatar_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/conversions.h"
#include "game/data/models/risker_info_data.h"
#include "game/devtools/windows/ui_editor_window.h"
#include "game/sim/castle_state.h"
#include "game/sim/elements/character.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

constexpr int32_t kTestLevel = 10;
constexpr int32_t kTestMaxHp = 1'000'000;
constexpr int32_t kTestProperty = 300;
constexpr float kTapReach = 1000;
constexpr float kReplacedAfter = 1;

// Every kind of property an adventurer has, in the order of the schema.
std::vector<proto::RiskerPropertyType> PropertyTypes() {
  // The list comes from the schema's descriptor, so a property type added there gets a test value
  // without a change here. The number of each value is used rather than its index, because enum
  // numbers need not be consecutive.
  std::vector<proto::RiskerPropertyType> types;
  const auto* kinds = proto::RiskerPropertyType_descriptor();
  for (int i = 0; i < kinds->value_count(); ++i) {
    types.push_back(static_cast<proto::RiskerPropertyType>(kinds->value(i)->number()));
  }
  return types;
}

// Level gets 10 and maximum health 1,000,000; each other property gets 300.
int32_t TestValueOf(proto::RiskerPropertyType type) {
  if (type == proto::RPT_Level) return kTestLevel;
  if (type == proto::MaxHp) return kTestMaxHp;
  return kTestProperty;
}

}  // namespace

EditorGate::EditorGate(int32_t look_group_id) : lookGroupId_(look_group_id) {}
EditorGate::~EditorGate() = default;

proto::RiskerInfo EditorGate::TestRecord(std::string name) {
  proto::RiskerInfo info;
  info.set_risker_sex(proto::ST_Male);
  info.set_name(std::move(name));
  for (const proto::RiskerPropertyType type : PropertyTypes()) {
    proto::RiskerPropertyValue& property = *info.add_properties();
    property.set_type(type);
    property.set_value(TestValueOf(type));
  }
  info.set_quality(proto::QT_A);
  info.set_risker_job(proto::FightRisker);
  info.set_big_state(proto::RBST_Stroll);
  info.set_risker_state(proto::RST_Stroll);
  return info;
}

void EditorGate::JoinGate() {
  CastlePerceptionView::Use_Cached() = false;  // so that an edited file shows on the next release
  operation_ = Scenes::LoadInBackground(std::string(kScene));
}

void EditorGate::ExitGate() {
  // The gate can be left while the scene is still loading, when there is no state to stop.
  if (state_) sim::GState::Stop(*state_, Now());
}

void EditorGate::Tick() {
  // A held operation means that loading is not finished. SetUp resets it, which turns later ticks
  // over to the simulation.
  if (operation_) {
    if (!operation_->IsDone()) return;
    SetUp();
    return;
  }
  if (state_) sim::GState::Tick(*state_, Now());
}

// The first tick after the load; the state ticks from the next one.
void EditorGate::SetUp() {
  // The order matters: Create returns null without state_, so the state comes before the
  // characters, and LookAtCenter needs the camera and both characters, so it comes last.
  CastlePerceptionView::S().Init();
  state_ = std::make_unique<sim::CastleState>(*this);
  sim::GState::Start(*state_, Now());
  controllor_ = CastleCameraControllor::CurrentControllor();
  const Ref<Node> area = FindNodeWithTag("AreaGround");
  // Without a camera or a node tagged "AreaGround" the camera's bounds are left as they are.
  if (controllor_ && area) controllor_->AreaBounds = area->Get<AreaGroundInspector>();
  owner_ = Create("Owner", lookGroupId_, kOwnerStand, kOwnerCamp);
  target_ = Create("Target", lookGroupId_, kTargetStand, kTargetCamp);
  UUIManager::S().TryToCreateWindow<UIEditorWindow>()->ShowAsNavigationWindow(false, false, false);
  operation_.reset();
  LookAtCenter();
}

sim::GTime EditorGate::Now() const { return {Time::Now(), Time::Delta()}; }

Ref<sim::ICastlePerceptionView> EditorGate::CreatePerceptionView() { return &CastlePerceptionView::S(); }

Ptr<const row::ConstantValue> EditorGate::ConstValues() const { return Constants(); }

UVector3 EditorGate::GetTransportPos() const { return UVector3::zero; }

UVector3 EditorGate::CameraPosition() const {
  const Ref<Camera> camera = Camera::Main();
  return camera ? ToUVector3(camera->GetNode().Position()) : UVector3::zero;
}

// Dereferences state_ unchecked, so callers must make sure that SetUp has run.
sim::CastlePerception& EditorGate::Per() const { return state_->Perception(); }

Shared<sim::CastleRisker> EditorGate::Create(std::string name, int32_t look_group_id, Vec3 position, int32_t camp) {
  if (!state_) return nullptr;
  const proto::RiskerInfo record = TestRecord(std::move(name));
  const Shared<sim::CastleRisker> risker =
      Per().CreateRisker(look_group_id, Ptr<const proto::RiskerInfo>(&record), ToUVector3(position), nullptr);
  if (!risker) return nullptr;
  // A character whose view is missing or of another class is still returned, only without the
  // record being given to its view.
  if (const Ref<CastleRiskerView> view = risker->View().As<CastleRiskerView>()) {
    view->SetRiskerInfo(MakeShared<RiskerInfoData>(record), false);
  }
  risker->CampType = camp;
  return risker;
}

void EditorGate::ChanageOwner(const row::LooksGroup& looks) {
  // The old character is given up with kReplacedAfter while its successor is made right away on
  // the same stand. If Create fails, owner_ ends up empty and releasing does nothing until another
  // is chosen.
  if (owner_) sim::GObject::Destory(*owner_, kReplacedAfter);
  owner_ = Create("Owner", looks.ID, kOwnerStand, kOwnerCamp);
}

void EditorGate::ChanageTarget(const row::LooksGroup& looks) {
  if (target_) sim::GObject::Destory(*target_, kReplacedAfter);
  target_ = Create("Target", looks.ID, kTargetStand, kTargetCamp);
}

void EditorGate::LookAt(Vec3 point) {
  if (controllor_) controllor_->SetLookAt(point, true);
}

void EditorGate::LookAtReleaser() {
  // The view is tested as well as the character, since the position is read from the view.
  if (owner_ && owner_->View()) LookAt(ToVector3(owner_->View()->Position()));
}

void EditorGate::LookAtTarget() {
  if (target_ && target_->View()) LookAt(ToVector3(target_->View()->Position()));
}

void EditorGate::LookAtCenter() {
  if (!owner_ || !target_ || !owner_->View() || !target_->View()) return;
  // The midpoint of the two: from the starting stands (3, 0, 5) and (-3, 0, 5) it is (0, 0, 5).
  LookAt((ToVector3(owner_->View()->Position()) + ToVector3(target_->View()->Position())) * 0.5f);
}

void EditorGate::ReleaseMagic(Shared<const sim::MagicData> magic) {
  if (!owner_ || !target_ || !magic) return;
  // Only the latest releaser is remembered here; each release replaces the one before.
  currentReleaser_ = Per().CreateReleaser(std::move(magic), *owner_, *target_, {.type = sim::ReleaserType::Magic});
}

Shared<ai::ITreeRoot> EditorGate::RunAI(const Shared<ai::TreeNode>& root, std::string_view path) {
  // The switch belongs to CastlePerceptionView and not to this gate, so it is set again here
  // instead of relying on what JoinGate left.
  CastlePerceptionView::Use_Cached() = false;
  if (!owner_ || !state_) return nullptr;
  return Per().ChangeAiTree(*owner_, root, path);
}

void EditorGate::Attach(const Shared<sim::Character>& character) {
  CastlePerceptionView::Use_Cached() = false;
  // Only a CastleRisker can become the owner; for any other character the cast gives null and the
  // present owner stays. The former owner is not destroyed, but later skills and trees use the new
  // one.
  if (auto risker = std::dynamic_pointer_cast<sim::CastleRisker>(character)) owner_ = std::move(risker);
}

void EditorGate::OnTap(const Gesture& gesture) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  // The ray reaches 1000 units and meets only the "Dynamic" layer.
  const auto hit = Physics::Raycast(camera->ScreenRay(gesture.position), kTapReach, LayerMask::Of({"Dynamic"}));
  if (!hit || !hit->node || hit->node->Get<CastleBuildingView>()) return;
  // The parents are searched because the node that was hit may sit below the one that carries the
  // view.
  const Ref<CastleRiskerView> view = hit->node->GetInParents<CastleRiskerView>();
  // Only views of camp 0 answer a tap.
  if (!view || view->CampType != 0) return;
  if (const Shared<sim::Character> character = view->Char()) character->FireEvent(sim::RiskerEventType::Taped);
}

}  // namespace game
