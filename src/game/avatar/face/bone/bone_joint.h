#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "game/avatar/lib/dataobject.h"
#include "game/core/prelude.h"

namespace game::bone {

// One bone of one skinned mesh, with its pose when it was taken and the offsets that the joints add to it.
class Dataset {
 public:
  void Init(int i, Ref<Node> bone, Ref<engine::SkinnedMeshRenderer> mesh);
  std::string GetBoneName() const;
  void RevertOriginal();
  void ApplyModification();
  const Ref<Node>& GetBone() const { return bone_; }

  int Index = 0;
  Vec3 OriPosition{0}, FixPosition{0};
  Vec3 OriEuler{0}, FixEuler{0};
  Vec3 OriScale{1}, FixScale{0};
  Ref<engine::SkinnedMeshRenderer> SkinnedMeshRenderer;

 private:
  Ref<Node> bone_;
};

using Datasets = std::vector<std::shared_ptr<Dataset>>;

// The channel of a bone that a joint drives, by its affect key ("p_x" ... "s_z").
class Affect {
 public:
  void SetSameAdjustor(std::string_view affect, Datasets datasets) { _SetAdjustor(affect, std::move(datasets), 1); }
  void SetOppositeAdjustor(std::string_view affect, Datasets datasets) {
    _SetAdjustor(affect, std::move(datasets), -1);
  }
  void _SetAdjustor(std::string_view affect, Datasets datasets, float flip);
  // Sets the channel's offset to the flipper times `v` on every sample.
  void Adjust(float v);
  const std::string& GetAffect() const { return m_Affect; }
  float GetFlipper() const { return m_Flipper; }

 private:
  // 0 to 8: position x, y, z, Euler angles x, y, z, scale x, y, z. None for an unknown key.
  std::optional<int> m_AdjustFunction;
  std::string m_Affect;
  Datasets m_Datasets;
  float m_Flipper = 1;
};

class Adjustor {
 public:
  void SetAdjustor(std::string_view bonename, Datasets datasets, std::string_view affect, std::string_view relation);
  void Adjust(float v) { m_Affect.Adjust(v); }
  float GetFlipper() const { return m_Affect.GetFlipper(); }
  serializer::Data Export() const;

 private:
  Affect m_Affect;
  std::string m_Relation;
  std::string m_BoneName;
};

// One feature of the face, held between -Threshold and Threshold.
class Joint {
 public:
  // Each returns the value, clamped.
  float Adjust(float v);
  // A tenth of the whole range up or down.
  float Add() { return Adjust(m_Value + 2 * Threshold / kSteps); }
  float Reduce() { return Adjust(m_Value - 2 * Threshold / kSteps); }
  // A second adjustor for one bone throws.
  Adjustor& SetAdjustor(std::string_view bonename, Datasets datasets, std::string_view affect,
                        std::string_view relation);
  std::vector<std::string> GetAllBones() const;
  // 0 for a bone that the joint does not move.
  float GetFlipper(std::string_view bone) const;
  float GetCurrentAjustValue() const { return m_Value; }
  serializer::Data Export() const;

  float Threshold = 0;
  std::string Name;

 private:
  static constexpr float kSteps = 10;

  tsl::ordered_map<std::string, Adjustor> m_AdjustorTable;
  float m_Value = 0;
};

}  // namespace game::bone
