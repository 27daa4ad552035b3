#pragma once

#include <string_view>
#include <vector>

#include "game/avatar/lib/dataobject.h"
#include "game/core/prelude.h"

namespace game {

enum class FaceMakerType { Bone, Morpher };

// The keys that both kinds of face document share.
struct FaceDocument {
  static constexpr std::string_view MakerType = "maker_type";
  static constexpr std::string_view Name = "name";
  static constexpr std::string_view Value = "value";

  // One named value of a document's list: a joint's or a controller's.
  static serializer::Data Entry(std::string_view name, float value);
};

// A way of shaping a face, whose values are kept as a face document.
class IFaceMaker {
 public:
  virtual ~IFaceMaker() = default;

  FaceMakerType GetFaceMakerType() const { return m_FaceMakerType; }
  // Where the face looks, in the world.
  Vec3 GetForward() const { return m_Forward; }
  void SetForward(Vec3 forward) { m_Forward = forward; }

  virtual serializer::Data Serialize() = 0;
  virtual void Deserialize(const serializer::Data& data) = 0;
  // Points the avatar cameras at what that controller changes.
  virtual void OnActiveController(std::string_view name) = 0;
  // Whether storage took the document.
  virtual bool Save(std::string_view path);
  // A missing or malformed document is logged and changes nothing.
  virtual void Load(std::string_view path);

 protected:
  IFaceMaker(FaceMakerType type, Vec3 forward) : m_Forward(forward), m_FaceMakerType(type) {}

  // From a document's "maker_type", a number truncated to an integer.
  void SetFaceMakerType(const serializer::IDataobject& maker_type);
  // The face document: "maker_type", and the entries of each of `parts` as a list under `list`.
  template <class Table>
  serializer::Data Document(std::string_view list, const Table& parts) const {
    std::vector<serializer::Data> entries;
    for (const auto& [name, part] : parts) entries.push_back(part->Export());
    return Document(list, std::move(entries));
  }
  serializer::Data Document(std::string_view list, std::vector<serializer::Data> entries) const;

  Vec3 m_Forward;
  FaceMakerType m_FaceMakerType;
};

// What an editing interface drives.
class IController {
 public:
  virtual ~IController() = default;
  virtual void OnActive() = 0;
};

}  // namespace game
