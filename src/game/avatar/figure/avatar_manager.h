#pragma once

#include "game/avatar/figure/avatar_scene.h"
#include "game/avatar/figure/avatar_ui.h"
#include "game/core/singleton.h"

namespace game {

class AvatarData;
class CameraManager;

// Builds every character's model. What it gives belongs to the caller, and is none when the tables or the assets lack
// what was asked for. Placements are local to `parent`.
class AvatarManager : public XSingleton<AvatarManager> {
 public:
  using Layer = std::string_view;
  using Risker = Shared<const RiskerInfoData>;

  static constexpr Vec3 AvatarScale{1.3f, 1.2f, 1.3f};
  static constexpr Vec4 DefautRectClip = AvatarUI::kWholeScreen;

  Ref<AvatarScene> GAvatarScene(proto::RaceType race, proto::SexType sex, Ref<Node> parent, Vec3 position,
                                Quat rotation, Vec3 scale, Layer layer);
  Ref<AvatarScene> GAvatarSceneForCRCode(proto::RaceType race, proto::SexType sex, const proto::AvatarMorpher& look,
                                         Ref<Node> parent, Vec3 position, Quat rotation, Vec3 scale, Layer layer);
  // An adventurer always has the scale `AvatarScale`.
  Ref<AvatarScene> GAvatarScene(const Risker& risker, Ref<Node> parent, Vec3 position, Quat rotation, Vec3 scale,
                                Layer layer);

  Ref<AvatarUI> GAvatarUI(proto::RaceType race, proto::SexType sex, Ref<Node> parent, Vec3 position, Quat rotation,
                          Vec3 scale, Vec4 clip, Layer layer);
  Ref<AvatarUI> GAvatarUI(const Risker& risker, Ref<Node> parent, Vec3 position, Quat rotation, Vec3 scale, Vec4 clip,
                          Layer layer);
  Ref<AvatarUI> GAvatarUI(const Risker& risker, Ref<Node> parent, Vec3 position, Quat rotation, Vec3 scale,
                          Layer layer) {
    return GAvatarUI(risker, parent, position, rotation, scale, DefautRectClip, layer);
  }
  // A story person, by the id of a `PeopleBaseGenerate` row.
  Ref<AvatarUI> GAvatarUIByPBGID(int32_t people_id, Ref<Node> parent, Vec3 position, Quat rotation, Vec3 scale,
                                 Vec4 clip, Layer layer);

  // The node has an AvatarScene. `height` is set to where tips go above it.
  Ref<Node> GModelByLooksGroup(int32_t looks_id, Ref<Node> parent, float& height, Layer layer);
  // The node has an AvatarUI.
  Ref<Node> GUIModelByLooksGroup(int32_t looks_id, Ref<Node> parent, Vec4 clip, Layer layer);
  Ref<Node> GUIModelByLooksGroup(int32_t looks_id, Ref<Node> parent, Layer layer) {
    return GUIModelByLooksGroup(looks_id, parent, DefautRectClip, layer);
  }

  const std::vector<Ptr<const row::AvatarDefault>>& AvatarDefaults() const { return avatar_defaults_; }
  // Logs an error where there is none.
  Ptr<const row::AvatarDefault> DefaultsOf(proto::RaceType race, proto::SexType sex) const;
  const std::vector<Ptr<const row::AnimationSound>>& AniSounds() const { return ani_sounds_; }
  Ref<AvatarData> AData() const { return face_data_; }
  void LoadAvatarData();
  // The avatar cameras' registry, which whoever sets up a face-editing scene assigns. None is logged.
  Ref<CameraManager> CameraManger() const;
  void SetCameraManger(Ref<CameraManager> cameras) { m_CameraMgr_ = std::move(cameras); }

  void OnCreated() override;

  bool AniSoundsEnable = false;
  FIELDS(AniSoundsEnable)

 private:
  Ref<Node> InitSkeleton(proto::RaceType race, proto::SexType sex) const;
  Ref<AvatarScene> SpawnAvatar(proto::RaceType race, proto::SexType sex) const;
  Ref<AvatarUI> SpawnAvatarUI(proto::RaceType race, proto::SexType sex, Vec4 clip) const;
  Ref<AvatarScene> SpawnAvatar(const row::LooksGroup& looks) const;
  Ref<AvatarUI> SpawnAvatarUI(const row::LooksGroup& looks, Vec4 clip) const;

  std::vector<Ptr<const row::AvatarDefault>> avatar_defaults_;
  std::vector<Ptr<const row::AnimationSound>> ani_sounds_;
  Ref<AvatarData> face_data_;
  Ref<CameraManager> m_CameraMgr_;
};

}  // namespace game
