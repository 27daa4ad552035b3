#pragma once

#include <string_view>

#include "game/avatar/lib/dataobject.h"
#include "game/core/prelude.h"

namespace game {

enum class FaceMakerType { Bone, Morpher };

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
