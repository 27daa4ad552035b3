#pragma once

#include <map>
#include <memory>
#include <span>

#include "engine/render/renderers/renderer.h"
#include "engine/scene/node.h"
#include "game/config/tables/rows/rows_fwd.h"
#include "game/core/prelude.h"
#include "game/net/wire/schema.h"

namespace game {

class FaceMakerMorpher;
struct FaceFeatureData;
struct MorpherData;

using proto::AvatarParts;

// The `AvatarType` column of an `AvatarModel` row.
enum class AvatarResType { eMorpher = 1, eColor, ePendant, eModel, eTexture, eEye };

// On the root of a skeleton: borrows models from the pool, tints them, and hangs them on bones or merges them into one
// skinned mesh for each level of detail.
class Avatar : public Component {
 public:
  using Materials = Renderer::Materials;

  struct ModelPart {
    int32_t ID = 0;
    AvatarParts PartType = proto::A_NON;
    bool NeedCombine = true;
    int32_t RenderWeight = -1;
    std::vector<int32_t> RenderTypes;  // the part types that it covers
    // By level of detail; none where a level has no model. A merged part's models are borrowed only while the
    // merged mesh is built, so that heads wearing alike share them.
    std::vector<Ref<Node>> GOs;
    std::vector<Materials> pool_materials;  // what each of those had when it was borrowed
    std::vector<std::string> paths;         // by level: the model to borrow, or empty for none
    std::vector<Materials> worn_materials;  // by level: the materials that the avatar gave the model
  };

  struct MaterialPart {
    int32_t ID = 0;
    AvatarParts PartType = proto::A_NON;
    Materials Mats;
  };

  Avatar();
  ~Avatar() override;

  // Rebuilds what is drawn, now or in the next update.
  void ApplyChange(bool now);
  // Destroying the node in any other way returns the models to the pool too.
  void DestroyAvatar();
  void SetLayer(std::string_view layer);
  bool IsOnlyBody() const { return OnlyBody; }

  void SetPartObj(const row::AvatarModel& model, AvatarParts part);
  void RemovePartObj(AvatarParts part);
  std::vector<ModelPart> GetPart(AvatarParts part) const;
  Materials GetMatsByPart(AvatarParts part) const { return MaterialsOf({part}); }
  Materials GetHairMaterial() const { return GetMatsByPart(proto::A_HAIR); }
  Materials GetBodyMaterials() const;
  // Those of the nearest level of detail.
  Shared<Material> BrownMat() const;
  Shared<Material> FaceMat() const;

  Color SkinColor() const { return skin_color_; }
  Color HairColor() const { return hair_color_; }
  void SetSkinColor(Color color);
  void ClearSkinColor();
  // Applies `MHairColor` too.
  void SetHairColor(Color color);

  void SetFace(const row::AvatarModel& model);
  void GenerateFaceMaker();
  // Each value is held to between 50 and 100.
  void FaceMorpher(std::span<const MorpherData> values);
  void SetFaceTattoo(const FaceFeatureData& feature);
  void SetFaceTattoo(std::string_view texture_path, float offset_x, float offset_y, float scale);
  void SetFaceTattoo(const Shared<Texture>& texture, float offset_x, float offset_y, float scale);
  void ClearFaceTattoo();
  // The path of a TexturePrefab, or empty for none.
  void SetEyeTex(std::string_view path);

  // Logs an error for an unknown one.
  Ref<Node> GetBoneByName(std::string_view name);

  void OnUpdate() override;
  void OnDestroyed() override;

  // A fixed model, whose equipment never changes.
  bool OnlyBody = false;
  // Where tips and effects go above the root.
  float Height = 1.2f;
  // The colour of streaks and tips.
  Color MHairColor = Color::Hex(0x9A6638);
  // The materials' switch to grey, which a portrait throws for somebody who cannot be chosen.
  static constexpr std::string_view kGrayScale = "_GrayScale";

 protected:
  static bool IsHairPart(AvatarParts part);

  // Prepares a part's new material for drawing.
  virtual void SetRender(AvatarParts part, Material& material);
  virtual void UpdateMesh();

  Materials AllMaterials() const;
  // One for each level of detail that has a face.
  std::vector<Ref<Node>> FaceObjects() const;
  Ref<Node> FindBone(std::string_view name);
  void AttachToBone(Node& model, std::string_view bone);

  // By level of detail: the nodes that get the merged meshes, and all that draws the avatar.
  std::vector<Ref<Node>> mesh_holders_;
  std::vector<std::vector<Ref<Renderer>>> meshes_;
  std::vector<ModelPart> model_parts_;
  std::map<AvatarParts, bool> part_shown_;
  std::unique_ptr<FaceMakerMorpher> face_maker_;

 private:
  static Ref<Node> LoadModel(std::string_view path);
  static Ref<Node> LoadLevel(int32_t id, std::string_view path);
  static void ReturnToPool(const ModelPart& part);
  static void BorrowMerged(ModelPart& part);
  static void ReturnMerged(ModelPart& part);

  Materials MaterialsOf(std::initializer_list<AvatarParts> parts) const;
  void PrepareMaterial(AvatarParts part, Material& material);
  void MatColor(AvatarParts part, Material& material) const;
  void HangOnBone(Node& model, AvatarParts part, std::string_view bone);
  void MatchEyebrows(int32_t hair_id, const Material& hair);
  void ReturnAllParts();
  std::map<int32_t, int32_t> CoverWeights() const;
  void RebuildLevel(size_t level, std::span<const ModelPart* const> shown);

  Color skin_color_ = Color::Hex(0xF8CDA5);
  Color hair_color_ = Color::Hex(0x7A4A2A);
  bool dirty_ = false;
  std::string layer_;
  std::map<std::string, Ref<Node>, std::less<>> bones_;
  std::vector<MaterialPart> material_parts_;
};

}  // namespace game
