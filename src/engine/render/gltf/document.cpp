/*
 * Parses a .glb held in memory and reads its accessors as checked doubles. Numbers is the way in:
 * it checks the type and length, has Read fetch the elements through ViewBytes, and lets
 * ApplySparse overwrite single ones. Indices from the file go through At, and faults end in Fail,
 * which throws with the file's name in front.
 */
#include "engine/render/gltf/document.h"

#include <cstring>

#include "engine/base/records/xml.h"
#include "engine/base/text.h"

namespace engine {
namespace {

// An accessor without a buffer view could otherwise ask for any amount of memory.
constexpr size_t kMostElements = 1 << 22;

template <class T>
double ReadNumber(const char* bytes, bool normalized) {
  T value;
  // The bytes need not be aligned for T, so they are copied rather than cast.
  std::memcpy(&value, bytes, sizeof value);
  // Signed types reach one step further down than up: -128 / 127 is about -1.008, which is raised
  // to -1.
  return normalized ? std::max(value / double(std::numeric_limits<T>::max()), -1.0) : value;
}

// None for a type that glTF does not have.
double (*ReaderOf(int component_type))(const char*, bool) {
  switch (component_type) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return ReadNumber<int8_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return ReadNumber<uint8_t>;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return ReadNumber<int16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return ReadNumber<uint16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return ReadNumber<uint32_t>;
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return ReadNumber<float>;
    default:
      return nullptr;
  }
}

// A model is one file: it cannot make us open another.
tinygltf::FsCallbacks NoFiles() {
  tinygltf::FsCallbacks files{};
  files.FileExists = [](const std::string&, void*) { return false; };
  files.ExpandFilePath = [](const std::string& path, void*) { return path; };
  files.ReadWholeFile = [](std::vector<unsigned char>*, std::string*, const std::string&, void*) { return false; };
  return files;
}

}  // namespace

GltfDocument::GltfDocument(const AssetFile& file) : name_(file.name) {
  tinygltf::TinyGLTF parser;
  parser.SetFsCallbacks(NoFiles());
  // Pictures are decoded later, from buffer views whose bounds have been checked.
  parser.SetImageLoader([](auto...) { return true; }, nullptr);
  std::string error, warning;
  bool is_parsed = false;
  // An exception from the parser ends in the same ContentError as an error it reports.
  try {
    is_parsed = parser.LoadBinaryFromMemory(
        &model_, &error, &warning, reinterpret_cast<const unsigned char*>(file.bytes.data()), file.bytes.size());
  } catch (const std::exception& thrown) {
    error = thrown.what();
  }
  if (!is_parsed) Fail(Trim(error));
}

void GltfDocument::Fail(std::string_view problem) const { throw ContentError(fmt::format("{}: {}", name_, problem)); }

// The result points into the model's buffer, so it must not outlive the document.
std::string_view GltfDocument::ViewBytes(int view_index) const {
  const tinygltf::BufferView& view = At(model_.bufferViews, view_index, "buffer view");
  const std::vector<unsigned char>& bytes = At(model_.buffers, view.buffer, "buffer").data;
  // The offset is tested first, so the subtraction cannot wrap. In a buffer of 100 bytes, a view
  // of 20 at offset 90 fails because 20 > 10.
  if (view.byteOffset > bytes.size() || view.byteLength > bytes.size() - view.byteOffset) {
    Fail("a buffer view runs past its buffer");
  }
  return {reinterpret_cast<const char*>(bytes.data()) + view.byteOffset, view.byteLength};
}

int GltfDocument::PartsOf(int accessor) const {
  return tinygltf::GetNumComponentsInType(At(model_.accessors, accessor, "accessor").type);
}

std::vector<double> GltfDocument::Numbers(int accessor_index, int parts) const {
  const tinygltf::Accessor& accessor = At(model_.accessors, accessor_index, "accessor");
  if (PartsOf(accessor_index) != parts) Fail("an accessor has the wrong type");
  if (accessor.count > kMostElements) Fail("an accessor is too long");
  // Without a buffer view the elements start as zeros, which a sparse part may then replace.
  std::vector<double> numbers = accessor.bufferView < 0
                                    ? std::vector<double>(accessor.count * parts)
                                    : Read({accessor.bufferView, accessor.byteOffset, accessor.count, parts,
                                            accessor.componentType, accessor.normalized});
  if (accessor.sparse.isSparse) ApplySparse(accessor, parts, numbers);
  return numbers;
}

std::vector<double> GltfDocument::Read(const Run& run) const {
  const auto read = ReaderOf(run.component_type);
  // This must come before the component size is used, which has no meaning for an unknown type.
  if (!read) Fail("an accessor has an unknown component type");
  const std::string_view bytes = ViewBytes(run.view);
  const size_t part_size = tinygltf::GetComponentSizeInBytes(run.component_type);
  // A stride of 0 means tightly packed elements, and the maximum then picks the element's own
  // size.
  const size_t stride = std::max(model_.bufferViews[run.view].byteStride, part_size * run.parts);
  // An empty run leaves here, before count - 1 below could wrap round.
  if (run.count == 0) return {};
  // The limit on the count keeps the product small, and also stops a negative sparse count, which
  // is huge once cast to size_t. The last element needs no padding: 3 elements of 12 bytes at
  // stride 16 take 2 * 16 + 12 = 44 bytes.
  if (run.count > kMostElements || run.offset > bytes.size() ||
      (run.count - 1) * stride + part_size * run.parts > bytes.size() - run.offset) {
    Fail("an accessor runs past its buffer view");
  }
  std::vector<double> numbers(run.count * run.parts);
  double* number = numbers.data();
  for (size_t i = 0; i < run.count; ++i) {
    for (int part = 0; part < run.parts; ++part, ++number) {
      *number = read(bytes.data() + run.offset + i * stride + part * part_size, run.normalized);
      if (!std::isfinite(*number)) Fail("a number is not finite");
    }
  }
  return numbers;
}

void GltfDocument::ApplySparse(const tinygltf::Accessor& accessor, int parts, std::vector<double>& numbers) const {
  const auto& [count, is_sparse, indices, values] = accessor.sparse;
  // A double holds any 32-bit index exactly, so indices can share the reader of the values.
  const std::vector<double> places =
      Read({indices.bufferView, size_t(indices.byteOffset), size_t(count), 1, indices.componentType, false});
  const std::vector<double> replacements = Read({values.bufferView, size_t(values.byteOffset), size_t(count), parts,
                                                 accessor.componentType, accessor.normalized});
  for (size_t i = 0; i < places.size(); ++i) {
    if (places[i] < 0 || places[i] >= accessor.count) Fail("a sparse accessor names no element");
    // With 3 parts, place 5 overwrites numbers 15 to 17.
    std::copy_n(&replacements[i * parts], parts, &numbers[static_cast<size_t>(places[i]) * parts]);
  }
}

}  // namespace engine
