/*
 * Runs the scene in which a new player makes a character, from loading it to asking the server for
 * the role. JoinGate starts the load and Tick finishes it through Init, which finds the scene's
 * nodes and opens the race window. Figures are built on demand and cached in one map, players and
 * partners together; a figure that gives way to another is parked far away instead of destroyed.
 * The camera's framings build on the start pose that ChangeRace reads from the scene. Tick also
 * ends the mesh twinkle and drives the fog. EnterGame sends the finished look, and ExitGate
 * releases figures and windows.
 */
#include "game/avatar/creation/character_gate.h"

#include "engine/platform/folders.h"
#include "engine/render/camera/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/scene/time.h"
#include "engine/tween/node_tweens.h"
#include "game/avatar/face/face_detection.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/avatar/windows/ui_chose_partner.h"
#include "game/avatar/windows/ui_chose_race.h"
#include "game/avatar/windows/ui_create_character.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/views/scene_objects.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/avatar_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/app/login/sdk_manager.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/app/windows/uui_loading.h"
#include "game/core/app/windows/uui_sdk_landing.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/env/time_of_day/tod_manager.h"
#include "game/net/call.h"
#include "game/ui/ext/colors.h"
#include "game/ui/ui_utils.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

constexpr std::string_view kAvatarLayer = "Avatar";
constexpr Vec3 kHeadCameraPosition{0.02f, 0.95f, 1.679f};
constexpr Vec3 kHeadCameraTurn{0, 180, 0};
constexpr float kHeadCameraFieldOfView = 20.7f;
// Partners share the figure map with the players, whose keys stay below 100 while race and sex are
// single digits. Looks group 5 becomes key 105.
constexpr int32_t kPartnerKeyOffset = 100;

// Race 2 with sex 1 gives 21; the factor of ten keeps the pairs apart while sex stays below 10.
int32_t KeyOf(proto::RaceType race, proto::SexType sex) { return race * 10 + sex; }

// Truncates toward zero, as the look is stored.
int64_t Whole(float value) { return std::isfinite(value) ? static_cast<int64_t>(value) : 0; }

// A refused role leaves the player where they were: the creation window comes back with all that was chosen, and the
// lord steps back onto the stand when the partner had it.
void ShowCreationAgain() {
  if (const Ref<UIChosePartner> partner = UUIManager::S().GetUIWindow<UIChosePartner>()) {
    return partner->ShowCharacterUI();
  }
  UUIManager::S().TryToCreateWindow<UICreateCharacter>()->ShowWindow();
}

}  // namespace

void CharacterGate::JoinGate() {
  // A loading window that is already up is kept; Init hides whichever one it finds.
  if (!UUIManager::S().GetUIWindow<UUILoading>()) UUIManager::S().TryToCreateWindow<UUILoading>()->ShowAsConfirm();
  levelLoad_ = Scenes::LoadInBackground(std::string(kScene));
  AudioMgr::S().PlayBGM(SoundID::S_BGCreate);
}

// The figures, the head camera and the windows of creation go with the gate, so that nothing of them stands in the
// castle: the landing window that the race window brought along among them, which would otherwise stay open over the
// castle with its panels closed.
void CharacterGate::ExitGate() {
  AudioMgr::S().StopAll();
  ReleaseFigures();
  for (const std::string_view name : {"UIChoseRace", "UICreateCharacter", "UIChosePartner", "UIExquisiteCharacter",
                                      "UIPhotochose", "UICreateCharacter_Sharephoto", "UUISDKLanding"}) {
    const Ref<UUIWindow> window = UUIManager::S().GetUIWindowByName(name);
    if (!window) continue;
    window->CanDestoryWhenHidden = true;  // kept while creation went back and forth, not beyond it
    window->HideWindow(true, true);
  }
  UIChoseRace::ReleaseBackground();
}

// Destroys the figures through the map before clearing it, since the map is what still reaches the
// parked ones. Player and Partner point into the same set, so they are cleared with it.
void CharacterGate::ReleaseFigures() {
  for (auto& [key, avatar] : characters_) {
    if (avatar) avatar->DestroyAvatar();
  }
  characters_.clear();
  Player = nullptr;
  Partner = nullptr;
  if (m_HeadCamera_) m_HeadCamera_->GetNode().Destroy();
  m_HeadCamera_ = nullptr;
}

void CharacterGate::Tick() {
  if (levelLoad_) {
    if (!levelLoad_->IsDone()) return;
    // Dropped first, so that Init runs once per load; the rest of this tick then goes on with the
    // scene's nodes found.
    levelLoad_.reset();
    Init();
  }
  if (meshTwinkle_ && SinceLoad() > lastTwinkleTime_) StopMeshTwinkle();
  if (beginArtAnimation_) FogAnim();
}

float CharacterGate::SinceLoad() const { return Time::SinceSceneLoad(); }

void CharacterGate::Init() {
  // With a loading window, the server is told that loading is done from the window's callback,
  // otherwise at once. The gate may be gone when the callback runs, so it is checked there.
  if (const Ref<UUILoading> loading = UUIManager::S().GetUIWindow<UUILoading>()) {
    loading->HideLoading([gate = Ref(this)] {
      CastleGate::IsLoadingFinish() = true;
      if (gate) gate->LoadingFinish();
      SDKManager::S().SendAFEventByName("login");
    });
  } else {
    LoadingFinish();
  }
  fire_ = FindComponent<SceneObj_Fire>();
  if (fire_ && fire_->fire) fire_->fire->SetActive(false);
  characterCamera_ = FindNode("Camera-char");
  if (characterCamera_) characterCamera_->SetActive(false);
  cameraPos_Human_ = FindNode("Camerapos_Human");
  if (cameraPos_Human_) {
    // The two close framings are fixed points of the scene, kept as offsets from the Human camera
    // node. CharacterCameraTransform adds them to the start position, which ChangeRace takes from
    // the same node: with the node at z 120, the head offset is 1.198 and the camera ends at
    // 121.198.
    offsetCharacterCameraHalfPos = CharacterCameraHalfPos - cameraPos_Human_->Position();
    offsetCharacterCameraHeadPos = CharacterCameraHeadPos - cameraPos_Human_->Position();
  }
  cameraPos_Fairy_ = FindNode("Camerapos_Fairy");
  characterPos_Human_ = FindNode("chuangjianjuese_Human");
  characterPos_Fairy_ = FindNode("chuangjianjuese_Fairy");
  if (!characterCamera_ || !cameraPos_Human_ || !characterPos_Human_) {
    // This is only logged. Creation still opens, and the methods that use these nodes check them
    // for null.
    Debuger::LogError("CharacterGate: the creation scene lacks its camera or stand");
  }
  is_initialised_ = true;
  ShowRaceUI();
}

void CharacterGate::ShowRaceUI() {
  UUIManager::S().TryToCreateWindow<UIChoseRace>()->ShowWindow();
  // The landing window speaks for the platform's accounts, so it comes only where they log the player in.
  if (!SDKManager::IsOverseas || !SDKManager::SDKisOpen()) return;
  UUIManager::S().TryToCreateWindow<UUISDKLanding>()->ShowWindow();
  UUISDKLanding::ChangeLoginPosition(1);
}

void CharacterGate::LoadingFinish() {
  proto::C2S_LoadingOk request;
  request.set_status(0);
  Call(request, kBeforeAdmission, [](const proto::S2C_LoadingOk&) { Debuger::Log("Loading CreatePlayer Ok!"); });
}

// Reads the camera's start pose and the figure's stand from the scene. The framings and
// PartnerSpawn depend on these values, so this has to run before them; PlayerSpawn calls it itself
// when it must build a figure and no stand is set. Without the nodes, the earlier values stay.
void CharacterGate::ChangeRace() {
  if (!cameraPos_Human_ || !characterPos_Human_) return;
  CharacterCameraInitPos = cameraPos_Human_->Position();
  CharacterCameraInitRotateV = cameraPos_Human_->Euler();
  if (characterCamera_) {
    characterCamera_->SetPosition(CharacterCameraInitPos);
    characterCamera_->SetEuler(CharacterCameraInitRotateV);
  }
  characterTransform_ = characterPos_Human_;
  CharacterInitRotate = characterTransform_->Rotation();
}

bool CharacterGate::SpawnPlayer(proto::RaceType race, proto::SexType sex) {
  CurRaceType = race;
  PlayerSexType = sex;
  return PlayerSpawn();
}

// Moves the figure out of sight but keeps it alive, so that the cache can show it again with its
// look unchanged.
void CharacterGate::Park(const Ref<AvatarScene>& avatar) {
  if (avatar) avatar->GetNode().SetPosition(AfarCry);
}

// Swaps the figure on show for the one of the current race and sex. The old figure is parked even
// when it turns out to be the same one, because the static framing at the end puts the chosen
// figure back on the stand. That framing needs the character camera; without it, a cached figure
// stays parked.
bool CharacterGate::PlayerSpawn() {
  Park(Player);
  const int32_t key = KeyOf(CurRaceType, PlayerSexType);
  bool is_new = false;
  if (const auto cached = characters_.find(key); cached != characters_.end() && cached->second) {
    Player = cached->second;
  } else {
    if (!characterTransform_) ChangeRace();
    const Ref<Node> stand = characterTransform_;
    // Without a stand, the figure is built at the origin, unturned and at scale 1.
    const Ref<AvatarScene> made = AvatarManager::S().GAvatarScene(
        CurRaceType, PlayerSexType, AvatarManager::S().GetNode(), stand ? stand->Position() : Vec3{},
        stand ? stand->Rotation() : Quat{1, 0, 0, 0}, stand ? stand->LocalScale() : Vec3{1, 1, 1}, kAvatarLayer);
    if (!made) {
      Debuger::LogErrorFormat("CharacterGate: no figure for race {0} and sex {1}", static_cast<int>(CurRaceType),
                              static_cast<int>(PlayerSexType));
      Player = nullptr;
      // A failure returns false just as a cached figure does, so a caller tells them apart by
      // Player being null, as GenerateAvatarByCRCodeData does.
      return false;
    }
    characters_[key] = made;
    Player = made;
    Player->WeaponVisible(false);
    if (CurRaceType == proto::RT_Human) {
      // The face's mask is set once, when the figure is built; the brow's is set in
      // SetMorpherMeshVisible.
      const std::string_view mask = PlayerSexType == proto::ST_Female ? Human_Women_MeshMask : Human_Man_MeshMask;
      if (const Shared<Material> face = Player->FaceMat()) {
        face->SetTexture("_MeshHintTex", ResourcesManager::S().Load<Texture>(mask));
      }
    }
    is_new = true;
  }
  SetHeadCamera(Player->GetNode());
  CharacterCameraTransform(State_Static_Normal);
  return is_new;
}

// One camera serves the player's figures in turn: it is made for the first and then hung under
// whichever is shown. The pose is set after the parent, since it is local and must count from the
// new figure.
void CharacterGate::SetHeadCamera(Node& root) {
  if (!root.Find("HeadCamera") && !m_HeadCamera_) {
    const Ref<Node> holder = Node::Create("HeadCamera");
    m_HeadCamera_ = holder->Add<Camera>();
    m_HeadCamera_->clear = ClearMode::kColor;
    m_HeadCamera_->culling_mask = LayerMask::Of({kAvatarLayer});
    m_HeadCamera_->field_of_view = kHeadCameraFieldOfView;
    m_HeadCamera_->depth = -1;
    m_HeadCamera_->SetEnabled(false);  // it draws only when the share photo asks it to
  }
  if (!m_HeadCamera_) return;
  Node& camera = m_HeadCamera_->GetNode();
  camera.SetParent(root);
  camera.SetLocalPosition(kHeadCameraPosition);
  camera.SetLocalEuler(kHeadCameraTurn);
}

// Puts the partner of a looks group on the stand, from the cache or newly built. It also returns
// the camera to its start pose, so State_Partner has to be applied before this call if the
// player's framing is to be remembered.
void CharacterGate::PartnerSpawn(int32_t looks_group_id) {
  if (characterCamera_) {
    characterCamera_->SetPosition(CharacterCameraInitPos);
    characterCamera_->SetEuler(CharacterCameraInitRotateV);
  }
  Park(Partner);
  const int32_t key = looks_group_id + kPartnerKeyOffset;
  const Ref<Node> stand = characterTransform_;
  if (const auto cached = characters_.find(key); cached != characters_.end() && cached->second) {
    Partner = cached->second;
  } else {
    float height = 0;
    const Ref<Node> model =
        AvatarManager::S().GModelByLooksGroup(looks_group_id, AvatarManager::S().GetNode(), height, kAvatarLayer);
    const Ref<AvatarScene> made = model ? model->Get<AvatarScene>() : nullptr;
    // When no figure can be made, Partner still points to the previous one, which stays parked.
    if (!made) return;
    if (stand) made->GetNode().SetLocalScale(stand->LocalScale());
    characters_[key] = made;
    Partner = made;
  }
  // Both cases need this: a cached partner was parked, and a new one was built without being given
  // the stand's position.
  if (stand) {
    Partner->GetNode().SetPosition(stand->Position());
    Partner->GetNode().SetRotation(stand->Rotation());
  }
}

// Applies a framing to the camera and, in some states, to the player's figure. The three face
// framings move only the camera, so the figure keeps its turn while the view glides. Nothing
// happens before there is a player and a camera.
void CharacterGate::CharacterCameraTransform(CameraState state) {
  if (!Player || !characterCamera_) return;
  ModifyFocusDistance(state);
  Node& camera = *characterCamera_;
  Node& player = Player->GetNode();
  switch (state) {
    case State_Face_Head:
      TweenPosition(camera, CharacterCameraInitPos + offsetCharacterCameraHeadPos, CameraTweenTime);
      break;
    case State_Face_Near:
      TweenPosition(camera, CharacterCameraInitPos + offsetCharacterCameraHalfPos, CameraTweenTime);
      break;
    case State_Face_Far:
      TweenPosition(camera, CharacterCameraInitPos, CameraTweenTime);
      break;
    // This state glides the camera back and undoes the figure's turn, but not its position. The
    // static one below jumps at once and also brings a parked figure back to the stand.
    case State_Normal:
      TweenPosition(camera, CharacterCameraInitPos, CameraTweenTime);
      TweenLocalRotation(camera, CharacterCameraInitRotateV, CameraTweenTime);
      player.SetRotation(CharacterInitRotate);
      break;
    case State_Static_Normal:
      camera.SetPosition(CharacterCameraInitPos);
      camera.SetEuler(CharacterCameraInitRotateV);
      player.SetRotation(CharacterInitRotate);
      if (characterTransform_) player.SetPosition(characterTransform_->Position());
      break;
    case State_Partner:
      // Camera and figure are stored before either is moved, because the lines that follow
      // overwrite both. State_Player_Remember restores these values, so it makes sense only after
      // this state; until then they are zero.
      rememberCameraPos = camera.Position();
      rememberCameraRotateV = camera.Euler();
      camera.SetPosition(CharacterCameraInitPos);
      camera.SetEuler(CharacterCameraInitRotateV);
      rememberCharacterRotate = player.Rotation();
      rememberCharacterPos = player.Position();
      Park(Player);
      break;
    case State_Player_Remember:
      camera.SetPosition(rememberCameraPos);
      camera.SetEuler(rememberCameraRotateV);
      player.SetRotation(rememberCharacterRotate);
      player.SetPosition(rememberCharacterPos);
      Park(Partner);
      break;
  }
}

// The character camera's depth of field follows the framing. The engine's passes have no depth of field, so the
// distance is kept for the camera's own profile, which has nothing to blur with it yet.
void CharacterGate::ModifyFocusDistance(CameraState state) {
  focusDistance_ = state == State_Face_Head ? 0.75f : state == State_Face_Near ? 0.5f : 5.0f;
}

// Gives those of the brow and face materials that exist. Without a player the list is empty, so
// the loops over it in the hint methods do nothing.
std::vector<Shared<Material>> CharacterGate::HintMaterials() const {
  std::vector<Shared<Material>> materials;
  if (!Player) return materials;
  for (const Shared<Material>& material : {Player->BrownMat(), Player->FaceMat()}) {
    if (material) materials.push_back(material);
  }
  return materials;
}

void CharacterGate::SetMorpherMeshVisible(bool visible) {
  if (!Player) return;
  const Shared<Material> brow = Player->BrownMat();
  const Shared<Material> face = Player->FaceMat();
  for (const Shared<Material>& material : HintMaterials()) material->SetFloat("_MeshHintEnable", visible ? 1.f : 0.f);
  // Hiding only clears the switch; masks and colours stay on the materials.
  if (!visible) return;
  // Brow and face have the same property names but separate materials, so each needs its own mask.
  // Masks are set for the Human race only, and a sex other than female gets the man's.
  if (brow && CurRaceType == proto::RT_Human) {
    const std::string_view mask =
        PlayerSexType == proto::ST_Female ? Human_Women_MeshBrownMask : Human_Man_MeshBrownMask;
    brow->SetTexture("_MeshHintTex", ResourcesManager::S().Load<Texture>(mask));
  }
  if (brow) brow->SetColor("_MeshHintColor", BrownColor);
  if (face) face->SetColor("_MeshHintColor", FaceColor);
}

void CharacterGate::SetMorpherMeshID(int32_t id) {
  for (const Shared<Material>& material : HintMaterials()) {
    material->SetFloat("_MeshHintID", static_cast<float>(id));
    material->SetFloat("_MeshHintTwinkleEnable", 1);
  }
  // This is the moment the twinkle ends, not when it began: an ID set at 12 s stops at the first
  // tick after 13 s. Setting another ID before then pushes the end back.
  lastTwinkleTime_ = SinceLoad() + TWINKLE_TIME;
  meshTwinkle_ = true;
}

void CharacterGate::StopMeshTwinkle() {
  for (const Shared<Material>& material : HintMaterials()) material->SetFloat("_MeshHintTwinkleEnable", 0);
  meshTwinkle_ = false;
}

void CharacterGate::ChangeDaySub(proto::DaySubType sub) {
  TODManager::S().SetTODDaySub(sub);
  CtrlFire(sub);
}

void CharacterGate::CtrlFire(proto::DaySubType sub) {
  // The flag is true for night alone; the other parts of the day all pass false.
  if (fire_) fire_->ChangeFireForce(sub == proto::DST_NIGHT);
}

void CharacterGate::SetBeginArtAnimation(bool on) {
  beginArtAnimation_ = on;
  // Switching off stops the fog's steps from the next tick on, but leaves the fog distance and the
  // backdrop as they are.
  if (!on) return;
  if (const Ref<Node> hidden = FindNode("yincang")) {
    if (const Ref<Node> backdrop = hidden->Find("baijing@skin")) backdrop->SetActive(true);
  }
}

// Moves the far end of the fog through a 50 s cycle. It falls from 4500 to 251 in the first 2 s,
// is left alone until 30 s, rises again until 35 s and then stays at 4500. At 1 s and at 32.5 s it
// is halfway, at 2375.5.
void CharacterGate::FogAnim() {
  const float t = std::fmod(SinceLoad() - fogCurTime, fogTimeLength);
  Atmosphere& atmosphere = Environment::Current();
  if (t <= fogBeginTime) {
    atmosphere.fog_end = std::lerp(fogEndMax, fogEndMin, t / fogBeginTime);
  } else if (t > fogEndTime) {
    // The cap at 1 holds the far end once the rise is over. Without it the lerp would run on past
    // 4500, to about 17247 at the end of the cycle.
    atmosphere.fog_end = std::lerp(fogEndMin, fogEndMax, std::min(1.f, (t - fogEndTime) / fogEndContinueTime));
  }
}

// The face comes up close, and the finder is asked for the face of the photo; its answer reshapes the lead.
void CharacterGate::DetectionFace(int32_t type) {
  CharacterCameraTransform(State_Face_Far);
  // Other types only move the camera; no search is started for them.
  if (type != DetectFaceIosCppBridge::FaceDetectionCamera && type != DetectFaceIosCppBridge::FaceDetectionPhoto) return;
  DetectFaceIosCppBridge::Instance().StartVision(
      DetectFaceIosCppBridge::OpenType(type), PhotoPath().string(),
      [](const std::string&, const std::string& json) { DetectFaceCallback::I().OnDetectFaceData(json); });
}

Shared<Texture> CharacterGate::CaptureCharacter(Box2 rect, const std::string& file_name, bool alpha) {
  const Ref<Camera> camera = characterCamera_ ? characterCamera_->Get<Camera>() : nullptr;
  if (!camera) return nullptr;
  // Rounded to whole pixels and at least 1 each way, so a side of 0.4 gives 1 and not an empty
  // picture.
  const Int2 size = glm::max(Int2(glm::round(rect.Size())), Int2(1));
  return MakeShared<Texture>(UIUtils::CaptureByCamera(*camera, size, file_name, alpha));
}

FilePath CharacterGate::PhotoPath() { return Global<Folders>().home / "face.png"; }
FilePath CharacterGate::QRCodePath() { return Global<Folders>().home / "QRCode.png"; }

std::vector<std::string> CharacterGate::MorpherKeys() {
  std::vector<std::string> keys;
  for (const auto& row : AllRows<row::MorpherKey>()) {
    for (const std::string& key : row->Param) {
      // Blank cells are left out, so that WriteCustomData records no value without a key.
      if (!key.empty()) keys.push_back(key);
    }
  }
  return keys;
}

proto::AvatarMorpher CharacterGate::WriteCustomData() const {
  proto::AvatarMorpher look;
  // Without a figure the look is empty, and EnterGame would send it that way.
  if (!Player) return look;
  for (const std::string& key : MorpherKeys()) {
    proto::MorpherItem& item = *look.add_morpher_data();
    item.set_key(key);
    // Fractions are cut off, so 12.9 is stored as 12. A value that is not finite becomes 0,
    // because converting it to an integer would be undefined.
    item.set_value(Whole(Player->GetFaceMorpher(key)));
  }
  *look.mutable_skin_color() = ToTColor(Player->SkinColor());
  *look.mutable_hair_color() = ToTColor(Player->HairColor());
  *look.mutable_hair_color_a() = ToTColor(Player->MHairColor);
  // A part that no look has set yet is written as -1, which no row has.
  for (const AvatarParts part : {proto::A_FEATURES, proto::A_BEARD, proto::A_HAIR, proto::A_EyePupil}) {
    // One id is added for each part whether or not it is worn, so the list has four entries and
    // the position in it tells the part: the third is the hair. Changing the order changes what a
    // stored look means.
    const auto worn = Player->AvatarIds.find(part);
    look.add_avatar_cfg_ids(worn == Player->AvatarIds.end() ? AvatarCharacter::kNoId : worn->second);
  }
  return look;
}

// Shows a look that came from outside on the figure of the given race and sex. The spawn comes
// first, since it decides which figure Player is; a cached figure has its look overwritten. Look
// and equipment are both set before the one ApplyChange, and the window is told the sex last.
void CharacterGate::GenerateAvatarByCRCodeData(proto::RaceType race, proto::SexType sex,
                                               const proto::AvatarMorpher& look,
                                               const std::vector<int32_t>& equipment_ids) {
  const Ref<UICreateCharacter> window = UUIManager::S().TryToCreateWindow<UICreateCharacter>();
  SpawnPlayer(race, sex);
  if (!Player) return;
  Player->SetCustomData(look);
  for (const int32_t id : equipment_ids) {
    // Ids without a row in the equipment table are skipped, and the rest are still put on.
    if (const auto piece = FindRow<row::Equip>(id)) Player->SetEquip(piece);
  }
  Player->ApplyChange(true);
  if (window) window->ChangeQRSex(sex);
}

// Sends the role as it stands at this moment: names, race, sex, look and worn equipment. Entering
// the castle takes two replies in a row, the role's creation and then the query for its city; a
// refusal of either brings the creation windows back. PartnerID is -1 if no partner was set.
void CharacterGate::EnterGame() {
  proto::C2S_CreateRole request;
  request.set_sex_type(PlayerSexType);
  request.set_race_type(CurRaceType);
  request.set_player_name(PlayerName);
  *request.mutable_custom_avatar() = WriteCustomData();
  if (Player) {
    // Only the ids are sent, without the parts they are worn on.
    for (const auto& [part, id] : Player->EquipIds) request.add_equipment_ids(id);
  }
  request.set_cooperate(PartnerName);
  request.set_defaulte_people_id(PartnerID);
  Call(request, kMasked, [gate = Ref(this)](const proto::S2C_CreateRole& reply) {
    // The player may have left creation before the reply comes; then nothing is shown or entered.
    // The inner reply repeats the check for the same reason.
    if (!gate) return;
    if (!IsOk(reply.code())) return ShowCreationAgain();
    // The castle is entered once the server holds it: a success that made no role would lead into a castle that the
    // server refuses, with no way back to the creation.
    Call(proto::C2S_QueryCityInfo(), kMasked, [gate](const proto::S2C_QueryCityInfo& city) {
      if (!gate) return;
      if (!IsOk(city.code())) {
        Debuger::LogWaring("The server has no castle for the role that it says it made");
        return ShowCreationAgain();
      }
      // The race and the created flag are set before GoToCastle, so they already hold when the
      // change of gate begins.
      UAppliaction::S().MyRaceType = gate->CurRaceType;
      PlayerDataManager::S().IsCreated = true;
      UUIManager::S().TryToCreateWindow<UUILoading>()->ShowTopInfo();
      UAppliaction::S().GoToCastle(gate->CurRaceType);
      SDKManager::S().SendAFEventByName("registration");
    });
  });
}

}  // namespace game
