#include "game/avatar/face/face_maker.h"

#include "game/avatar/lib/serializer.h"
#include "game/avatar/lib/storage.h"
#include "game/core/log/debuger.h"

namespace game {

bool IFaceMaker::Save(std::string_view path) {
  const bool saved = storage::Storage::Save(path, serializer::Serializer::Encode(*Serialize()));
  if (saved) Debuger::Log(fmt::format("Save avatar data to : {}", path));
  return saved;
}

void IFaceMaker::Load(std::string_view path) {
  const std::optional<std::string> text = storage::Storage::Load(path);
  if (!text) return Debuger::LogError("cann't find avatar file");
  const serializer::Data root = serializer::Serializer::Parse(*text);
  if (!root) return Debuger::LogError("avatar file is invalid");
  Deserialize(root);
}

void IFaceMaker::SetFaceMakerType(const serializer::IDataobject& maker_type) {
  m_FaceMakerType = static_cast<FaceMakerType>(static_cast<int>(static_cast<double>(maker_type)));
}

}  // namespace game
