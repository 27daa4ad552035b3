/*
 * Creates figures for scenes and for windows from a race and sex, a LooksGroup row or a risker. An
 * assembled figure starts as a skeleton, gets its component, race and sex, then its default parts,
 * then looks and equipment, and PlaceAndBuild finally sets its parent, transform and layer and
 * builds the meshes. A look of another type is one whole model that skips the default parts. The
 * SpawnAvatar and SpawnAvatarUI methods leave out the placing, which the public-facing G methods
 * add. Failures travel up as null, so each step tests what the one before it returned.
 */
#include "game/avatar/figure/avatar_manager.h"

#include "engine/scene/component_type.h"
#include "game/avatar/camera/camera_manager.h"
#include "game/avatar/face/avatar_data.h"
#include "game/avatar/figure/resource_manager.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/avatar_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/core/res/resources_path_cache.h"
#include "game/data/models/risker_info_data.h"

namespace game {
namespace {

constexpr int32_t kAssembledLooks = 1;
constexpr float kHeightWithoutLooks = 1.6f;
constexpr float kTipClearance = 0.35f;

// A percentage of 150 gives a scale of 1.5 on all three axes.
Vec3 ScaleOfPercent(int32_t percent) { return Vec3(percent / 100.f); }

// A null row counts as somebody without a story, so lookups can be passed in directly.
bool IsStoryPerson(Ptr<const row::PeopleBaseGenerate> person) { return person && person->PeopleWithStories == 1; }

Ptr<const row::LooksGroup> FindLooks(int32_t id) {
  const auto looks = FindRow<row::LooksGroup>(id);
  // Ids of zero and below stand for no look and stay quiet; only a positive id without a row is an
  // error.
  if (!looks && id > 0) Debuger::LogErrorFormat("Avatar: there is no LooksGroup {0}", id);
  return looks;
}

// How high the tips over a figure of the look stand: the look's height and some room above it.
float TipHeight(const row::LooksGroup& looks) {
  // High is in hundredths of a scene unit. With a vertical scale of 1, a High of 180 gives 1.8 +
  // 0.35 = 2.15.
  return looks.High * 0.01f * AvatarManager::AvatarScale.y + kTipClearance;
}

Ref<Node> InstantiateModel(std::string_view path) {
  const Shared<Template> model = ResourcesManager::S().Load<Template>(path);
  return model ? model->Instantiate() : nullptr;
}

// Gives the node its component while it is still active, whatever its parent will be.
template <class Form>
Ref<Form> MakeCharacter(Ref<Node> body, int32_t race, int32_t sex) {
  if (!body) return {};
  const Ref<Form> avatar = body->Add<Form>();
  // Race and sex are set here because SetDefaultPart picks the body's rows by them.
  avatar->Race = proto::RaceType(race);
  avatar->Sex = proto::SexType(sex);
  return avatar;
}

template <class Form>
Ref<Form> WithDefaultParts(Ref<Form> avatar) {
  // The node is destroyed at once, not later, because callers learn of the failure by testing the
  // returned Ref, which has to read as null by then.
  if (avatar && !avatar->SetDefaultPart()) avatar->GetNode().DestroyNow();
  return avatar;
}

// The parent is set before the transform, since the position, rotation and scale are relative to
// it. The build comes last and runs at once, so the figure is complete when the caller gets it.
void PlaceAndBuild(Avatar& avatar, Ref<Node> parent, Vec3 position, Quat rotation, Vec3 scale, std::string_view layer) {
  avatar.GetNode().SetParent(parent);
  avatar.GetNode().SetLocalTransform(position, rotation, scale);
  avatar.SetLayer(layer);
  avatar.ApplyChange(true);
}

// The second Param entry names the equipment group and the first the group of looks. A group
// without a row is skipped, and the default parts then remain.
void Dress(AvatarCharacter& avatar, const row::LooksGroup& looks) {
  if (const auto equipment = FindRow<row::EquipGroup>(looks.Param.Or(1))) {
    for (const int32_t id : equipment->Equip) avatar.SetEquip(FindRow<row::Equip>(id));
  }
  if (const auto parts = FindRow<row::AvatarGroup>(looks.Param.Or(0))) {
    for (const int32_t id : parts->Avatar) avatar.SetAvatar(FindRow<row::Avatar>(id));
  }
}

// The rows come first, then the equipment, and the player's own look last, so that its colours
// replace any that the rows have set.
void Dress(AvatarCharacter& avatar, const RiskerInfoData& risker) {
  for (const int32_t id : risker.Info().risker_res()) {
    const auto look = FindRow<row::Avatar>(id);
    if (!look) Debuger::LogErrorFormat("Config: {0} Avatar is null!", id);
    avatar.SetAvatar(look);
  }
  avatar.SetEquip(risker.Equip());
  if (risker.Info().has_custom_avatar()) avatar.SetCustomData(risker.Info().custom_avatar());
}

void PrepareWholeModelForWindow(Node& model, Vec4 clip) {
  for (const Ref<Renderer>& renderer : model.GetAllInTree<Renderer>()) {
    // Own materials are used because the shader and the clip rectangle belong to this window and
    // must not reach other figures that share the model's materials.
    for (const Shared<Material>& material : renderer->OwnMaterials()) {
      material->shader = Shader::Find(AvatarUI::kBodyShader);
      material->SetVector(kClipRect, clip);
    }
  }
  // Both thresholds go to zero, which no height on screen can fall below, so the model keeps its
  // nearest level and is not culled however small it is drawn.
  if (const auto levels = model.GetInTree<DetailGroup>()) levels->switch_height = levels->cull_height = 0;
}

}  // namespace

REGISTER_COMPONENT(AvatarManager);

void AvatarManager::OnCreated() {
  GetNode().KeepAcrossScenes();
  ResourceManager::S().SetLoaderAgent(std::make_unique<ResourceAgentDefault>());
  // DefaultsOf finds a row by its position, so the table's order has to stay as it is loaded.
  avatar_defaults_ = AllRows<row::AvatarDefault>();
  ani_sounds_ = AllRows<row::AnimationSound>();
  if (!face_data_) LoadAvatarData();
}

void AvatarManager::LoadAvatarData() {
  const Shared<Template> data = ResourcesManager::S().Load<Template>(ResConfigPaths::AVATAR_MORPHER);
  // The data hangs under the manager's node and so lasts across scenes with it. If the template is
  // missing, face_data_ stays null and avatars skip styles and named tattoos.
  if (data) face_data_ = data->Instantiate(GetNode())->Get<AvatarData>();
}

// Rows are ordered by race and then by sex. If ST_Max were 2, race 3 and sex 1 would give row 1 +
// 3 * 2 = 7. The range test is needed as well as the size test, because a sex that is too large
// would otherwise land on a row of the next race.
Ptr<const row::AvatarDefault> AvatarManager::DefaultsOf(proto::RaceType race, proto::SexType sex) const {
  const bool is_known = race >= 0 && race < proto::RT_Max && sex >= 0 && sex < proto::ST_Max;
  const size_t index = size_t(sex) + size_t(race) * proto::ST_Max;
  if (is_known && index < avatar_defaults_.size()) return avatar_defaults_[index];
  Debuger::LogErrorFormat("Avatar: there is no AvatarDefault for race {0} and sex {1}", int(race), int(sex));
  return nullptr;
}

Ref<Node> AvatarManager::InitSkeleton(proto::RaceType race, proto::SexType sex) const {
  const auto defaults = DefaultsOf(race, sex);
  if (!defaults) return {};
  const Ref<Node> skeleton = InstantiateModel(defaults->BodyBone);
  if (!skeleton) Debuger::LogError("need a skeleton for avatar system. can't load from " + defaults->BodyBone);
  return skeleton;
}

Ref<AvatarScene> AvatarManager::SpawnAvatar(proto::RaceType race, proto::SexType sex) const {
  return WithDefaultParts(MakeCharacter<AvatarScene>(InitSkeleton(race, sex), race, sex));
}

Ref<AvatarUI> AvatarManager::SpawnAvatarUI(proto::RaceType race, proto::SexType sex, Vec4 clip) const {
  const auto avatar = MakeCharacter<AvatarUI>(InitSkeleton(race, sex), race, sex);
  // The clip rectangle is stored before SetDefaultPart runs, so it is already there when the first
  // parts go on.
  if (avatar) avatar->RectClip = clip;
  return WithDefaultParts(avatar);
}

Ref<AvatarScene> AvatarManager::SpawnAvatar(const row::LooksGroup& looks) const {
  if (looks.Type != kAssembledLooks) {
    // A whole model never runs SetDefaultPart, so it has no defaults to fall back to, and the
    // look's groups are not applied to it.
    return MakeCharacter<AvatarScene>(InstantiateModel(looks.ModelRes), looks.Race, looks.Sex);
  }
  const auto avatar = SpawnAvatar(proto::RaceType(looks.Race), proto::SexType(looks.Sex));
  if (avatar) Dress(*avatar, looks);
  return avatar;
}

Ref<AvatarUI> AvatarManager::SpawnAvatarUI(const row::LooksGroup& looks, Vec4 clip) const {
  if (looks.Type != kAssembledLooks) {
    const auto whole = MakeCharacter<AvatarUI>(InstantiateModel(looks.ModelRes), looks.Race, looks.Sex);
    if (whole) PrepareWholeModelForWindow(whole->GetNode(), clip);
    return whole;
  }
  const auto avatar = SpawnAvatarUI(proto::RaceType(looks.Race), proto::SexType(looks.Sex), clip);
  if (avatar) Dress(*avatar, looks);
  return avatar;
}

Ref<AvatarScene> AvatarManager::GAvatarScene(proto::RaceType race, proto::SexType sex, Ref<Node> parent, Vec3 position,
                                             Quat rotation, Vec3 scale, Layer layer) {
  const auto avatar = SpawnAvatar(race, sex);
  if (avatar) PlaceAndBuild(*avatar, parent, position, rotation, scale, layer);
  return avatar;
}

Ref<AvatarScene> AvatarManager::GAvatarSceneForCRCode(proto::RaceType race, proto::SexType sex,
                                                      const proto::AvatarMorpher& look, Ref<Node> parent, Vec3 position,
                                                      Quat rotation, Vec3 scale, Layer layer) {
  const auto avatar = SpawnAvatar(race, sex);
  if (!avatar) return {};
  // The look goes on before the figure is placed, so one build covers the default parts and the
  // player's choices.
  avatar->SetCustomData(look);
  PlaceAndBuild(*avatar, parent, position, rotation, scale, layer);
  return avatar;
}

// The unnamed scale is ignored: a risker in a scene always gets AvatarScale.
Ref<AvatarScene> AvatarManager::GAvatarScene(const Risker& risker, Ref<Node> parent, Vec3 position, Quat rotation, Vec3,
                                             Layer layer) {
  if (!risker) return {};
  const proto::RiskerInfo& info = risker->Info();
  const auto person = FindRow<row::PeopleBaseGenerate>(info.config_id());
  Ref<AvatarScene> avatar;
  // A look that the player made stands on the body of its race and sex, not on the one that the row names.
  if (person && person->Exterior > 0 && !info.has_custom_avatar()) {
    float height = 0;
    const Ref<Node> model = GModelByLooksGroup(person->Exterior, parent, height, layer);
    if (!model) return {};
    avatar = model->Get<AvatarScene>();
    // OnlyBody must be set before Dress, so that equipment is recorded without being put on the
    // fixed model.
    avatar->OnlyBody = IsStoryPerson(person);
    avatar->InitRoleLight();
  } else {
    avatar = SpawnAvatar(info.risker_race(), info.risker_sex());
    if (!avatar) return {};
    // The body is the player's own, but it stands as tall as the look of its row, so that its name clears a helmet.
    if (const auto looks = person ? FindRow<row::LooksGroup>(person->Exterior) : nullptr) {
      avatar->Height = TipHeight(*looks);
    }
  }
  Dress(*avatar, *risker);
  // For a figure made from a look this is the second placing. It overwrites the zero position and
  // the percentage scale that GModelByLooksGroup gave it, and builds again with what Dress has
  // added.
  PlaceAndBuild(*avatar, parent, position, rotation, AvatarScale, layer);
  return avatar;
}

Ref<AvatarUI> AvatarManager::GAvatarUI(proto::RaceType race, proto::SexType sex, Ref<Node> parent, Vec3 position,
                                       Quat rotation, Vec3 scale, Vec4 clip, Layer layer) {
  const auto avatar = SpawnAvatarUI(race, sex, clip);
  if (avatar) PlaceAndBuild(*avatar, parent, position, rotation, scale, layer);
  return avatar;
}

Ref<AvatarUI> AvatarManager::GAvatarUI(const Risker& risker, Ref<Node> parent, Vec3 position, Quat rotation, Vec3 scale,
                                       Vec4 clip, Layer layer) {
  if (!risker) return {};
  const proto::RiskerInfo& info = risker->Info();
  const bool has_story = IsStoryPerson(FindRow<row::PeopleBaseGenerate>(info.config_id()));
  const auto avatar = has_story ? GAvatarUIByPBGID(info.config_id(), parent, position, rotation, scale, clip, layer)
                                : SpawnAvatarUI(info.risker_race(), info.risker_sex(), clip);
  if (!avatar) return {};
  Dress(*avatar, *risker);
  // The story figure's local scale already combines the look's percentage with the caller's scale,
  // so it is passed back unchanged. With a UIScale of 80 and a scale of 2 it is 1.6, and passing
  // the plain scale would reset it to 2.
  PlaceAndBuild(*avatar, parent, position, rotation, has_story ? avatar->GetNode().LocalScale() : scale, layer);
  return avatar;
}

// Gives null for anybody without a story, even if their row names a look.
Ref<AvatarUI> AvatarManager::GAvatarUIByPBGID(int32_t people_id, Ref<Node> parent, Vec3 position, Quat rotation,
                                              Vec3 scale, Vec4 clip, Layer layer) {
  const auto person = FindRow<row::PeopleBaseGenerate>(people_id);
  const Ref<Node> model = IsStoryPerson(person) ? GUIModelByLooksGroup(person->Exterior, parent, clip, layer) : nullptr;
  if (!model) return {};
  // The node already carries the look's UIScale, so the caller's scale multiplies it and does not
  // replace it.
  model->SetLocalTransform(position, rotation, model->LocalScale() * scale);
  const auto avatar = model->Get<AvatarUI>();
  avatar->OnlyBody = true;
  return avatar;
}

// The height is written on every path: 1.6 when there is no such look, and otherwise the look's
// own tip height, even if the model then fails to load.
Ref<Node> AvatarManager::GModelByLooksGroup(int32_t looks_id, Ref<Node> parent, float& height, Layer layer) {
  height = kHeightWithoutLooks;
  const auto looks = FindLooks(looks_id);
  if (!looks) return {};
  height = TipHeight(*looks);
  const auto avatar = SpawnAvatar(*looks);
  if (!avatar) return {};
  avatar->Height = height;
  PlaceAndBuild(*avatar, parent, Vec3(0), Quat(), ScaleOfPercent(looks->Scale), layer);
  return avatar->GetNode();
}

// Differs from the scene's version in using UIScale, and in handing back no height.
Ref<Node> AvatarManager::GUIModelByLooksGroup(int32_t looks_id, Ref<Node> parent, Vec4 clip, Layer layer) {
  const auto looks = FindLooks(looks_id);
  const auto avatar = looks ? SpawnAvatarUI(*looks, clip) : nullptr;
  if (!avatar) return {};
  PlaceAndBuild(*avatar, parent, Vec3(0), Quat(), ScaleOfPercent(looks->UIScale), layer);
  return avatar->GetNode();
}

// A missing camera manager is logged on each call and still returned as null, so the caller has to
// test the result.
Ref<CameraManager> AvatarManager::CameraManger() const {
  if (!m_CameraMgr_) Debuger::LogError("avatar camera manager is null");
  return m_CameraMgr_;
}

}  // namespace game
