#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "engine/scene/scenes.h"
#include "game/core/app/u_gate.h"
#include "game/net/wire/schema.h"

namespace engine {
class Camera;
class Material;
class Texture;
}  // namespace engine

namespace game {

class AvatarScene;
class SceneObj_Fire;

// Where a new player creates a character: the creation scene, a figure for each race and sex, the camera's framings
// of it, and the request that creates the role.
class CharacterGate : public UGate {
 public:
  enum CameraState {
    State_Face_Head = 0,
    State_Face_Near = 1,
    State_Face_Far = 2,
    State_Normal = 3,
    State_Static_Normal = 4,
    State_Partner = 5,
    State_Player_Remember = 6,
  };
  static constexpr float CameraTweenTime = 0.3f;
  static constexpr std::string_view kScene = "chuangjianjuese";
  static constexpr Vec3 AfarCry{-1000000, 0, 0};
  static constexpr Vec3 CharacterCameraHalfPos{-38.488f, -7.839f, 120.908f};
  static constexpr Vec3 CharacterCameraHeadPos{-38.458f, -7.738f, 121.198f};
  static constexpr float TWINKLE_TIME = 1;
  static constexpr Color BrownColor{0.69f, 0.737f, 0.702f, 1};
  static constexpr Color FaceColor{0.302f, 0.298f, 0.168f, 1};
  static constexpr std::string_view Human_Man_MeshMask = "Models/Characters/MeshMask/renlei_nan_mesh_mask";
  static constexpr std::string_view Human_Man_MeshBrownMask = "Models/Characters/MeshMask/renlei_nan_mesh_brown_mask";
  static constexpr std::string_view Human_Women_MeshMask = "Models/Characters/MeshMask/renlei_nv_mesh_mask";
  static constexpr std::string_view Human_Women_MeshBrownMask = "Models/Characters/MeshMask/renlei_nv_mei_mesh_brown";

  void JoinGate() override;
  void ExitGate() override;
  void Tick() override;
  bool InitCompleted() const override { return is_initialised_; }

  void ChangeRace();
  // True when a new figure was built, false when one made before is shown again.
  bool PlayerSpawn();
  bool SpawnPlayer(proto::RaceType race, proto::SexType sex);
  void PartnerSpawn(int32_t looks_group_id);
  void CharacterCameraTransform(CameraState state);
  void SetMorpherMeshVisible(bool visible);
  void SetMorpherMeshID(int32_t id);
  void ChangeDaySub(proto::DaySubType sub);
  void CtrlFire(proto::DaySubType sub);
  void SetBeginArtAnimation(bool on);
  bool BeginArtAnimation() const { return beginArtAnimation_; }
  void DetectionFace(int32_t photo_type);
  // The creation camera's view of the figure, of the rectangle's size.
  Shared<Texture> CaptureCharacter(Box2 rect, const std::string& file_name, bool alpha);
  // The face photo and the QR picture in the player's folder.
  static FilePath PhotoPath();
  static FilePath QRCodePath();
  void EnterGame();

  // The look on show as a share code: a web link that carries it after its "#".
  std::string GenerateCRCodeStr() const;
  // True when the text was a share code of an open race, whose look is now on show; otherwise nothing changes.
  bool DecodeCRCodeStr(std::string_view code);
  // The look as a record, in Base64.
  std::string GenerateAvatarCRCodeStr() const;
  // The share codes' link, a setting.
  static std::string AppWebsite();
  // Longer texts are no share code of ours, and are not unpacked.
  static constexpr size_t kLongestCode = 8192;

  // The keys of the face, as the look records them: those of every `MorpherKey` row, in table order.
  static std::vector<std::string> MorpherKeys();

  // The look that the role is created with.
  proto::AvatarMorpher WriteCustomData() const;
  void GenerateAvatarByCRCodeData(proto::RaceType race, proto::SexType sex, const proto::AvatarMorpher& look,
                                  const std::vector<int32_t>& equipment_ids);

  proto::RaceType CurRaceType = proto::RT_Human;
  proto::SexType PlayerSexType = proto::ST_Max;
  Ref<AvatarScene> Player;
  std::string PlayerName;
  proto::SexType PartnerType = proto::ST_Max;
  std::string PartnerName;
  int32_t PartnerID = -1;
  Ref<AvatarScene> Partner;

  Ref<Camera> HeadCamera() const { return m_HeadCamera_; }
  float FocusDistance() const { return focusDistance_; }
  Ref<Node> CharCamera() const { return characterCamera_; }

 private:
  void Init();
  void ShowRaceUI();
  void LoadingFinish();
  void FogAnim();
  void StopMeshTwinkle();
  void SetHeadCamera(Node& root);
  void ModifyFocusDistance(CameraState state);
  void Park(const Ref<AvatarScene>& avatar);
  void ReleaseFigures();
  float SinceLoad() const;
  std::vector<Shared<Material>> HintMaterials() const;

  Vec3 CharacterCameraInitPos{};
  Vec3 CharacterCameraInitRotateV{};
  Quat CharacterInitRotate{1, 0, 0, 0};
  Vec3 offsetCharacterCameraHalfPos{};
  Vec3 offsetCharacterCameraHeadPos{};
  Vec3 rememberCameraPos{}, rememberCameraRotateV{};
  Vec3 rememberCharacterPos{};
  Quat rememberCharacterRotate{1, 0, 0, 0};
  Ref<Camera> m_HeadCamera_;
  float fogTimeLength = 50, fogBeginTime = 2, fogEndTime = 30, fogEndContinueTime = 5;
  float fogEndMax = 4500, fogEndMin = 251, fogCurTime = 0;
  bool beginArtAnimation_ = false;
  std::optional<SceneLoad> levelLoad_;
  Ref<SceneObj_Fire> fire_;
  Ref<Node> cameraPos_Human_, cameraPos_Fairy_, characterPos_Human_, characterPos_Fairy_;
  Ref<Node> characterCamera_;
  Ref<Node> characterTransform_;
  std::map<int32_t, Ref<AvatarScene>> characters_;
  float lastTwinkleTime_ = 0;
  bool meshTwinkle_ = false;
  double loaded_at_ = 0;
  bool is_initialised_ = false;
  float focusDistance_ = 5;
};

}  // namespace game
