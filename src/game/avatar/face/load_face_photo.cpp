/*
 * Puts the photo at the character gate's path on the mesh of the component's own node, once, on
 * creation. ReadImageFile turns the file into a texture, and OnCreated sets it on the renderer's
 * material.
 */
#include "game/avatar/face/load_face_photo.h"

#include "engine/platform/picture.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"
#include "game/avatar/creation/character_gate.h"
#include "game/core/log/debuger.h"

namespace game {

REGISTER_COMPONENT(LoadFacePhoto);

void LoadFacePhoto::OnCreated() {
  const Shared<Texture> photo = ReadImageFile(CharacterGate::PhotoPath());
  const Ref<MeshRenderer> renderer = GetNode().Get<MeshRenderer>();
  // ReadImageFile gives a clear texture on failure, so an unreadable photo still takes the place
  // of the material's main texture.
  if (renderer && !renderer->SharedMaterials().empty() && photo) {
    renderer->OwnMaterial()->SetTexture("_MainTex", photo);
    return Debuger::Log("Load Pic Success");
  }
  Debuger::Log(fmt::format("_MainTex {}", photo ? photo->name : std::string("none")));
}

Shared<Texture> LoadFacePhoto::ReadImageFile(const FilePath& path) {
  Debuger::Log(fmt::format("Load Pic :{}", path.string()));
  const auto empty = [] { return MakeShared<Texture>(Picture::Filled(Int2(kEmptySide), Color(0, 0, 0, 0))); };
  const std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) {
    Debuger::LogWaring(fmt::format("the photo {} cannot be read", path.string()));
    return empty();
  }
  std::optional<Picture> picture = DecodePicture(*bytes);
  if (!picture) {
    Debuger::LogWaring(fmt::format("the photo {} is no picture", path.string()));
    return empty();
  }
  auto texture = MakeShared<Texture>(std::move(*picture));
  // Only the last part of the path is kept: photos/me.png gives me.png.
  texture->name = path.filename().string();
  return texture;
}

}  // namespace game
