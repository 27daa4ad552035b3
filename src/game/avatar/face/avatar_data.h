#pragma once

#include <span>

#include "engine/scene/node.h"
#include "game/core/prelude.h"
#include "game/net/wire/schema.h"

namespace game {

class TexturePrefab;

// The weight of one blend shape.
struct MorpherData {
  std::string Key;
  float Value = 0;
  FIELDS(Key, Value)
};

// One style of an organ.
struct PointData {
  std::string Name;
  std::vector<MorpherData> MorpherDatas;
  FIELDS(Name, MorpherDatas)
};

// The styles of a part of the face, which is named like its AvatarParts value.
struct OrganData {
  proto::RaceType Race{};
  proto::SexType Sex{};
  std::string Name;
  std::vector<PointData> PointDatas;
  FIELDS(Race, Sex, Name, PointDatas)
};

// A tattoo and its place on the face.
struct FaceFeatureData {
  std::string Name;
  std::string Texture;  // the path of a TexturePrefab
  float OffsetX = 0, OffsetY = 0, Scale = 1;
  FIELDS(Name, Texture, OffsetX, OffsetY, Scale)
};

// The four components below hold the same data as nodes, for editing in a scene. Avatars read only the records.

struct Morpher : Component, MorpherData {};

struct Point : Component {
  std::vector<Ref<Morpher>> MorpherObjs() const;
  // A child with a Morpher for each key that is not empty.
  void GenerateMorpherObjs(std::span<const std::string> keys);

  std::string Name;
  std::vector<Ref<Morpher>> MorpherDatas;
  FIELDS(Name, MorpherDatas)
};

struct Organ : Component {
  std::vector<Ref<Point>> PointObjs() const;

  proto::RaceType Race{};
  proto::SexType Sex{};
  std::string Name;
  std::vector<Ref<Point>> PointDatas;
  FIELDS(Race, Sex, Name, PointDatas)
};

struct FaceFeature : Component {
  Ref<TexturePrefab> texture;
  float offsetX = 0, offsetY = 0, scale = 1;
  FIELDS(texture, offsetX, offsetY, scale)
};

// The face shapes and tattoos that `AvatarModel` rows name.
class AvatarData : public Component {
 public:
  // Of the first organ of that name that has the point; empty if none has.
  std::span<const MorpherData> GetMorpherData(std::string_view organ, std::string_view point) const;
  // The last of that name.
  Ptr<const FaceFeatureData> GetFaceFeature(std::string_view name) const;

  std::vector<Ref<Organ>> OrganObjs() const;
  std::vector<Ref<FaceFeature>> FaceFeatureObjs() const;

  std::vector<OrganData> OrganDatas;
  std::vector<FaceFeatureData> faceFeatures;
  FIELDS(OrganDatas, faceFeatures)
};

}  // namespace game
