/*
 * Writes a face's values to storage as a document and reads them back. Save encodes what Serialize
 * gives, and Load hands Deserialize only a document that was found and parsed. Document puts a
 * type number beside one list of entries, and Entry makes a name and value pair for such a list.
 */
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

serializer::Data FaceDocument::Entry(std::string_view name, float value) {
  serializer::Data entry = serializer::Serializer::CreateDataobject();
  entry->Set(Name, serializer::IDataobject::From(std::string(name)));
  entry->Set(Value, serializer::IDataobject::From(static_cast<double>(value)));
  return entry;
}

serializer::Data IFaceMaker::Document(std::string_view list, std::vector<serializer::Data> entries) const {
  serializer::Data root = serializer::Serializer::CreateDataobject();
  // The type is stored as its number, 0 for Bone and 1 for Morpher, so reordering the enumerators
  // would change the meaning of saved documents.
  root->Set(FaceDocument::MakerType, serializer::IDataobject::From(static_cast<int32_t>(m_FaceMakerType)));
  serializer::Data items = serializer::NewEmptyArray();
  for (serializer::Data& entry : entries) items->Add(std::move(entry));
  root->Set(list, items);
  return root;
}

void IFaceMaker::SetFaceMakerType(const serializer::IDataobject& maker_type) {
  // The number is read as a double and cut down, so 1.0 gives Morpher.
  m_FaceMakerType = static_cast<FaceMakerType>(static_cast<int>(static_cast<double>(maker_type)));
}

}  // namespace game
