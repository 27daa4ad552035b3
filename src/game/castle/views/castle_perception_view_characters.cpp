// The views of adventurers, monsters and NPCs, and of their skills.
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/templates/template.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/castle/views/characters/monster_view.h"
#include "game/castle/views/characters/npc_view.h"
#include "game/castle/views/skills/missile_view.h"
#include "game/castle/views/skills/releaser_view.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/avatar_rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/core/ext/conversions.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/data/models/risker_info_data.h"
#include "game/sim/skills/layouts.h"
#include "game/sim/units.h"

namespace game {
namespace {

constexpr std::string_view kAvatarLayerName = "Avatar";
// In AddView the capsule height of 2 lasts only until CreateCharactorBoneBase puts the figure's
// own height in its place, while the radius of 0.5 is what remains in the end.
constexpr float kCapsuleRadius = 0.5f, kCapsuleHeight = 2;
// The default holds for a risker without a MoveSpeed property; the top speed caps one that has it.
constexpr float kDefaultSpeed = 3.5f, kTopSpeed = 5.4f;
// Far enough to find the navigation mesh from anywhere on a map.
constexpr float kAnywhere = 1000;
constexpr int32_t kPetOwnerConfigId = 1011, kPetNpcId = 1800;

// A model under a node that has no view yet.
struct Figure {
  // The node takes the view, agent and collider, and the model hangs below it, so destroying the
  // node removes the whole figure.
  Ref<Node> node;
  Ref<Node> model;
  // Settled while the model is built. It later decides the capsule and the bones, whereas size
  // goes to the view.
  float height = 0;
  float size = 0;
};

// Only the node itself is put on the avatar layer here; the model gets its layer by name from the
// avatar manager.
Ref<Node> CreateFigureNode(std::string name, const Ref<Node>& root) {
  const Ref<Node> node = Node::Create(std::move(name), root);
  node->SetLayer(kAvatarLayer);
  return node;
}

// Destroys the node at once if no model was made, so that a failed figure leaves no empty node
// under its root. The caller must not use figure.node after an empty result.
std::optional<Figure> IfWhole(const Figure& figure) {
  if (figure.model) return figure;
  figure.node->DestroyNow();
  return std::nullopt;
}

// The row is looked up before the node is created, so an unknown id logs an error and leaves
// nothing in the scene. A missing model is dealt with by IfWhole.
std::optional<Figure> BuildFigure(std::string name, const Ref<Node>& root, int32_t looks_id) {
  const auto looks = FindRow<row::LooksGroup>(looks_id);
  if (!looks) return Debuger::LogErrorFormat("No found {0} in looksgroup", looks_id), std::nullopt;
  Figure figure{.node = CreateFigureNode(std::move(name), root), .size = sim::FromCentimetres(looks->Size)};
  figure.model = AvatarManager::S().GModelByLooksGroup(looks_id, figure.node, figure.height, kAvatarLayerName);
  return IfWhole(figure);
}

// Goes from the NPC row to its looks group and lets BuildFigure do the rest. The result is empty
// if either row or the model is missing.
std::optional<Figure> BuildNpcFigure(std::string_view prefix, const Ref<Node>& root, int32_t config_id) {
  const auto config = FindRow<row::NpcBase>(config_id);
  if (!config) return Debuger::LogErrorFormat("No found {0} in npcbase", config_id), std::nullopt;
  const std::string name = fmt::format("{} {}", prefix, CastlePerceptionView::S().GetLanguageKey(config->Name));
  return BuildFigure(name, root, config->LooksGroupID);
}

// Expects a whole figure, since the model is dereferenced. Whoever calls this can count on a
// NavAgent and a CapsuleCollider being on the node afterwards, as AddRiskerView does.
template <class View>
Ref<View> AddView(const Figure& figure, int32_t camp) {
  figure.node->GetOrAdd<NavAgent>();
  const Ref<View> view = figure.node->Add<View>();
  view->Size = figure.size;
  view->CampType = camp;
  // The radius given here is replaced by kCapsuleRadius in the next call, so the figure's size
  // lives on in view->Size and not in the capsule.
  const Ref<CapsuleCollider> collider = CastlePerceptionView::AttachCapsuleCollider(*figure.node, figure.size);
  CastlePerceptionView::CreateCharactorBoneBase(*view, *figure.model, figure.height, *collider);
  return view;
}

Ref<CastleRiskerView> AddRiskerView(const Figure& figure, int32_t camp, const proto::RiskerInfo& info) {
  const Ref<CastleRiskerView> view = AddView<CastleRiskerView>(figure, camp);
  view->SetId(info.risker_id());
  // Finds the first MoveSpeed entry; the end iterator means that the risker has none.
  const auto speed = std::ranges::find(info.properties(), proto::MoveSpeed, &proto::RiskerPropertyValue::type);
  const Ref<NavAgent> agent = figure.node->Get<NavAgent>();
  // The agent moves the node but does not turn it, so facing has to be set by other code.
  agent->updates_rotation = false;
  // The property counts hundredths: 350 gives 3.5, and 600 would give 6 but is capped at 5.4. The
  // cap has no lower counterpart.
  agent->speed = speed == info.properties().end() ? kDefaultSpeed : std::min(kTopSpeed, speed->value() / 100.f);
  return view;
}

// Takes the optional as BuildNpcFigure returns it, so a failed figure passes through as null. NPCs
// and pets join the riskers' camp, which keeps hits on them out of the damage totals.
Ref<NPCView> AddNpcView(const std::optional<Figure>& figure, int32_t config_id) {
  if (!figure) return nullptr;
  const Ref<NPCView> view = AddView<NPCView>(*figure, proto::CT_Risker);
  view->Init(config_id);
  return view;
}

// The node stays where it is if no point of the mesh lies within kAnywhere.
void PutOnMeshNear(Node& node, Vec3 point) {
  if (const std::optional<Vec3> nearest = Navigation::NearestPoint(point, kAnywhere)) node.SetPosition(*nearest);
}

// The node is named after its camp number, not after the monster.
Ref<MonsterView> CreateMonster(int32_t camp, int32_t looks_id) {
  const auto figure = BuildFigure(std::to_string(camp), CastlePerceptionView::S().GetRoot<MonsterView>(), looks_id);
  if (!figure) return nullptr;
  // Done before AddView, so that the NavAgent is added to a node that already stands on the mesh.
  PutOnMeshNear(*figure->node, Vec3(1));
  return AddView<MonsterView>(*figure, camp);
}

// The bone hangs under the view's node and not under the model, so it moves with the character but
// does not follow the model's animation.
void AddBone(CharacterView& view, BoneType type, std::string name, float height) {
  const Ref<Node> bone = Node::Create(std::move(name), view.GetNode());
  bone->SetLocalPosition(kUp * height);
  view.SetBone(type, bone);
}

// Gives null for a character that is no CharacterView, so callers have to check before they use
// the position.
Ref<Node> FindBone(const Ref<sim::ICharacterView>& character, std::string_view name) {
  const Ref<CharacterView> view = character.As<CharacterView>();
  return view ? view->GetBoneByName(name) : nullptr;
}

}  // namespace

// Drops the reference to the pet, but the pet itself is still made if the risker's config has one.
Ref<sim::IRiskerView> CastlePerceptionView::CreateRisherView(int32_t camp, const proto::RiskerInfo& info,
                                                             std::span<const proto::EquipmentInfo> equip_infos,
                                                             float size) {
  Ref<NPCView> pet;
  return CreatePresentRisherView(camp, info, equip_infos, size, pet);
}

Ref<CastleRiskerView> CastlePerceptionView::CreatePresentRisherView(int32_t camp, const proto::RiskerInfo& info,
                                                                    std::span<const proto::EquipmentInfo> equip_infos,
                                                                    float size, Ref<NPCView>& pet) {
  // Cleared before anything can fail, so that a null result never comes with a pet left over from
  // the caller.
  pet = nullptr;
  const Shared<RiskerInfoData> risker = MakeShared<RiskerInfoData>(info);
  // The equipment must be in the data before GAvatarScene builds the avatar from it.
  for (const proto::EquipmentInfo& piece : equip_infos) risker->AddEquip(piece);

  // The size comes from the caller here, not from a looks group row as in BuildFigure.
  Figure figure{.node = CreateFigureNode("Risker", GetRoot<CastleRiskerView>()), .size = size};
  if (const auto avatar =
          AvatarManager::S().GAvatarScene(risker, figure.node, Vec3(0), Quat(), Vec3(1), kAvatarLayerName)) {
    figure.model = avatar->GetNode();
    figure.height = avatar->Height;
  }
  // Used only as a check: without an avatar the model is still null, and the node just made is
  // destroyed.
  if (!IfWhole(figure)) return nullptr;

  const Ref<CastleRiskerView> view = AddRiskerView(figure, camp, info);
  // An id of 0 means no pet. The risker's view has to exist first, since the pet is placed by it
  // and keeps it as master. A pet that fails leaves the risker valid.
  if (const int32_t pet_id = PetId(info.config_id())) pet = CreatePet(pet_id, *view);
  return view;
}

// Dresses the risker from a looks group instead of from equipment, and makes no pet.
Ref<sim::IRiskerView> CastlePerceptionView::CreateRisherView(int32_t look_group_id, int32_t camp,
                                                             const proto::RiskerInfo& info) {
  const std::optional<Figure> figure = BuildFigure("Risker", GetRoot<CastleRiskerView>(), look_group_id);
  if (!figure) return nullptr;
  const Ref<CastleRiskerView> view = AddRiskerView(*figure, camp, info);
  // Only this overload fits the agent's radius to the figure; the one with equipment leaves the
  // radius as the agent has it.
  figure->node->Get<NavAgent>()->radius = figure->size;
  return view;
}

// The row supplies the looks and the message supplies the state, which SetMonster passes on once a
// view has been made.
Ref<sim::IMonsterView> CastlePerceptionView::CreateMonsterView(int32_t camp, Ptr<const proto::Monster> monster) {
  const int32_t config_id = monster ? monster->monster_id() : 0;
  const auto config = FindRow<row::Monster>(config_id);
  if (!config) return Debuger::LogErrorFormat("No found {0} in monster", config_id), nullptr;
  const Ref<MonsterView> view = CreateMonster(camp, config->LooksGroupID);
  if (view) view->SetMonster(*monster);
  return view;
}

// A unit has no monster message, so SetMonster is not called on its view. ModelID is used as a
// looks group id.
Ref<sim::IMonsterView> CastlePerceptionView::CreateUnitView(int32_t camp, const row::UnitData& unit) {
  return CreateMonster(camp, unit.ModelID);
}

Ref<sim::INPCView> CastlePerceptionView::CreateNPCView(int32_t config_id) {
  return AddNpcView(BuildNpcFigure("NPC", GetRoot<NPCView>(), config_id), config_id);
}

// Pets hang under the riskers' root, not under that of the NPCs.
Ref<NPCView> CastlePerceptionView::CreatePet(int32_t config_id, CastleRiskerView& master) {
  const Ref<NPCView> pet = AddNpcView(BuildNpcFigure("PET", GetRoot<CastleRiskerView>(), config_id), config_id);
  if (!pet) return nullptr;
  // The master's own position may be off the mesh, so the nearest point on it is taken. The bones
  // are children of the node and move along.
  PutOnMeshNear(pet->GetNode(), master.GetPosition());
  pet->isPet = true;
  pet->master = master;
  return pet;
}

int32_t CastlePerceptionView::PetId(int32_t config_id) { return config_id == kPetOwnerConfigId ? kPetNpcId : 0; }

// Makes a figure to look at, without view, agent or bones. The model is returned and not the node
// above it, so a caller that wants to remove everything has to destroy the model's parent.
Ref<Node> CastlePerceptionView::CreateDummyNcp(int32_t config_id) {
  const std::optional<Figure> figure = BuildNpcFigure("PET", GetRoot<CastleRiskerView>(), config_id);
  if (!figure) return nullptr;
  figure->node->Add<CapsuleCollider>();
  return figure->model;
}

// A collider that is already on the node is reused, so a second call resizes it and adds no other.
Ref<CapsuleCollider> CastlePerceptionView::AttachCapsuleCollider(Node& node, float radius) {
  const Ref<CapsuleCollider> collider = node.GetOrAdd<CapsuleCollider>();
  collider->radius = radius;
  collider->height = kCapsuleHeight;
  return collider;
}

// Takes the node's origin as the feet. A height of 1.8 puts the capsule's center and BODY at 0.9,
// TOP at 1.8 and BOTTOM at 0.
void CastlePerceptionView::CreateCharactorBoneBase(CharacterView& view, Node& model, float height,
                                                   CapsuleCollider& collider) {
  collider.center = kUp * (height / 2);
  collider.radius = kCapsuleRadius;
  collider.height = height;
  view.Height = height;
  // ROOT is the model itself, whereas the other three are empty nodes made for the purpose.
  view.SetBone(BoneType::ROOT, model);
  AddBone(view, BoneType::BOTTOM, "__BOTTOM", 0);
  AddBone(view, BoneType::TOP, "__TOP", height);
  AddBone(view, BoneType::BODY, "__BODY", height / 2);
}

// The view sits on a bare node and holds both characters; CreateMissile reads them back through
// Release() and Target().
Ref<sim::IMagicReleaserView> CastlePerceptionView::CreateReleaseView(Ref<sim::ICharacterView> releaser,
                                                                     Ref<sim::ICharacterView> target) {
  const Ref<ReleaserView> view = Node::Create("Releaser", GetRoot<ReleaserView>())->Add<ReleaserView>();
  view->SetCharacters(releaser.As<CharacterView>(), target.As<CharacterView>());
  return view;
}

// One without a model flies unseen, since the skill still has to hit.
Ref<sim::IMissileView> CastlePerceptionView::CreateMissile(sim::IMagicReleaserView& view,
                                                           const sim::MissileLayout& layout) {
  const auto source = ResourcesManager::S().LoadResourcesWithExName<Template>(layout.resourcesPath);
  const Ref<Node> root = GetRoot<MissileView>();
  const Ref<Node> node = source ? source->Instantiate(root) : Node::Create("Missile", root);
  // A template may bring its own inspector, which is then kept; a bare node gets a new one.
  const Ref<MissileInspector> inspector = node->GetOrAdd<MissileInspector>();
  const Ref<MissileView> missile = node->Add<MissileView>();
  missile->missile = inspector;
  if (const Ref<Node> from = FindBone(view.Release(), layout.fromBone)) {
    // The offset is measured along the bone's axes, so the start turns with the character. Without
    // the bone the missile stays where it was created.
    node->SetPosition(from->Position() + from->Rotation() * ToVector3(layout.offset));
  }
  // The target's bone may be null here, and is passed on as it is.
  missile->SetTarget(FindBone(view.Target(), layout.toBone), layout.speed);
  return missile;
}

}  // namespace game
