/*
 * Packs a small glTF model, written out as JSON, into GLB bytes, loads it as an asset and checks
 * what comes out. The same JSON serves every test: whole, with a piece replaced, cut short, or
 * with a number altered. A load must end either in a model and no error, or in no model and a
 * single logged error, which the tests take from the log before the next load. The offsets in the
 * JSON and the bytes that PackGlb appends belong together, so a change to one calls for a change
 * to the other.
 */
#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "support/engine/matchers.h"
#include "support/engine/stage.h"

namespace test {
namespace {

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// A triangle on one bone, with a sparse morph target held at half weight and a clip that moves the bone and the target.
constexpr std::string_view kSmallModel = R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0,1]}],
  "nodes":[{"name":"Body","mesh":0,"skin":0},{"name":"Hip","translation":[1,2,3],"children":[2]},{"name":"Toe"}],
  "skins":[{"joints":[2]}],
  "meshes":[{"extras":{"targetNames":["Grin"]},"weights":[0.5],"primitives":[{"indices":1,"material":0,"targets":[{"POSITION":6}],
    "attributes":{"POSITION":0,"JOINTS_0":2,"WEIGHTS_0":3}}]}],
  "materials":[{"name":"Clay","pbrMetallicRoughness":{"baseColorFactor":[0.214,1,0,1]}}],
  "animations":[{"name":"Kick","samplers":[{"input":4,"output":5},{"input":4,"output":4}],"channels":[
    {"sampler":0,"target":{"node":2,"path":"translation"}},{"sampler":1,"target":{"node":0,"path":"weights"}}]}],
  "accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},
    {"bufferView":1,"componentType":5121,"count":3,"type":"SCALAR"},
    {"componentType":5121,"count":3,"type":"VEC4"},{"componentType":5126,"count":3,"type":"VEC4"},
    {"bufferView":0,"byteOffset":8,"componentType":5126,"count":2,"type":"SCALAR"},
    {"bufferView":0,"componentType":5126,"count":2,"type":"VEC3"},
    {"componentType":5126,"count":3,"type":"VEC3","sparse":{"count":1,
      "indices":{"bufferView":1,"byteOffset":2,"componentType":5121},"values":{"bufferView":0,"byteOffset":12}}}],
  "bufferViews":[{"buffer":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":4}],
  "buffers":[{"byteLength":40}]})";

// The 36 bytes of corners and 4 of indices make up the 40 that the JSON declares, and its
// accessors read them in several ways. The floats 0 and 1 from byte 8 on are both the key times
// and the weight keys, the first two corners are the translation keys, and the index byte 2 also
// names the vertex that the sparse target moves.
std::string PackGlb(std::string json) {
  constexpr float kCorners[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  // The closing 9 names no vertex of the triangle. The sound model leaves it unread; the faults
  // that shift an index offset by one reach it.
  const std::string data =
      std::string(reinterpret_cast<const char*>(kCorners), sizeof kCorners) + std::string{0, 1, 2, 9};
  const auto word = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
  // GLB chunks are aligned to four bytes, and JSON is padded with spaces: 41 bytes would become
  // 44.
  json.resize((json.size() + 3) / 4 * 4, ' ');
  // The explicit length of 4 takes in the literal's closing zero, the fourth byte of the chunk
  // type.
  const std::string chunks = word(json.size()) + "JSON" + json + word(data.size()) + std::string("BIN", 4) + data;
  return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

class Gltf : public EngineTest {
 protected:
  Ref<Node> Load(std::string_view bytes) {
    const std::string name = fmt::format("Model{}", ++loaded_);
    WriteAsset(name + ".glb", bytes);
    return Instantiate(name);
  }

 private:
  int loaded_ = 0;
};

TEST_F(Gltf, AModelArrivesLeftHandedWithSkinShapesAndClips) {
  const Ref<Node> model = Load(PackGlb(std::string(kSmallModel)));
  const Ref<SkinnedMeshRenderer> body = model->GetInTree<SkinnedMeshRenderer>();
  const MeshData& data = body->mesh->Data();
  EXPECT_THAT(data.positions, ElementsAre(Vec3(0), -kRight, kUp));
  EXPECT_THAT(data.normals, testing::Each(kForward));
  EXPECT_THAT(body->bones, ElementsAre(model->Find("Hip/Toe")));
  // Base colours in glTF are linear: 0.214 is about 0.5 in sRGB.
  EXPECT_THAT(body->SharedMaterial()->MainColor(), LooksLike(Color{0.5f, 1, 0}));
  // Asserted rather than expected, since the lines below index blend_shapes[0].
  ASSERT_EQ(body->mesh->BlendShapeIndex("Grin"), 0);
  EXPECT_THAT(data.blend_shapes[0].moves, ElementsAre(testing::FieldsAre(2, -kRight, Vec3(0))));
  EXPECT_EQ(data.blend_shapes[0].weight, 50) << "the weight the model holds it at";
  EXPECT_FLOAT_EQ(body->BlendShapeWeight(0), 50);

  model->Get<Animator>()->Advance(0.25f);
  // A quarter of the way from (0,0,0) to (1,0,0) the toe is at x 0.25 under a hip at x 1, which
  // mirrored makes -1.25. The weight keys run from 0 to 1, so the shape stands at 25 percent.
  EXPECT_THAT(body->bones[0]->Position(), IsWithin(1e-5f, Vec3(-1.25f, 2, 3)));
  EXPECT_FLOAT_EQ(body->BlendShapeWeight(0), 25);
}

TEST_F(Gltf, AnInconsistentFileIsOneError) {
  // Each row holds a piece of the sound JSON, its replacement and a part of the expected message.
  // A piece that no longer occurs in the JSON leaves the model sound, so its row fails instead of
  // passing unnoticed.
  const std::tuple<const char*, const char*, const char*> kFaults[] = {
      {R"("mesh":0)", R"("mesh":7)", "mesh 7"},
      {R"("joints":[2])", R"("joints":[8])", "bone 8"},
      {R"(,"children":[2])", "", "not in the scene"},
      {R"({"name":"Toe"})", R"({"children":[1]})", "not a tree"},
      {R"("material":0)", R"("material":3)", "material 3"},
      {R"("POSITION":0)", R"("POSITION":44)", "accessor 44"},
      {R"("POSITION":0)", R"("POSITION":1)", "wrong type"},
      {R"("POSITION":6)", R"("POSITION":5)", "morph target"},
      {R"("byteLength":36)", R"("byteLength":32)", "past its buffer view"},
      {R"("byteOffset":36)", R"("byteOffset":3600)", "past its buffer"},
      {R"({"bufferView":1,"componentType")", R"({"bufferView":1,"byteOffset":1,"componentType")", "names no vertex"},
      {R"("componentType":5121,"count":3,"type":"VEC4")", R"("componentType":5121,"count":2,"type":"VEC4")", "length"},
      {R"(5126,"count":3,"type":"VEC4")", R"(5126,"count":99999999999,"type":"VEC4")", "too long"},
      {R"("byteOffset":2,)", R"("byteOffset":3,)", "sparse"},
      {R"("byteOffset":8)", R"("byteOffset":12)", "times"},
      {R"("output":5)", R"("output":0)", "one value for each"},
      {R"("sampler":1)", R"("sampler":5)", "sampler 5"},
      {R"({"byteLength":40})", R"({"byteLength":40,"uri":"/etc/passwd"})", "/etc/passwd"},
  };
  for (const auto& [sound, broken, message] : kFaults) {
    EXPECT_FALSE(Load(PackGlb(ReplaceAll(kSmallModel, sound, broken)))) << broken;
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr(".glb"), HasSubstr(message))));
  }
}

TEST_F(Gltf, ATruncatedFileIsOneError) {
  const std::string whole = PackGlb(std::string(kSmallModel));
  // The cuts fall before any byte, one byte short of the 12-byte header, right after the JSON
  // chunk's own header, within the JSON, three bytes into the length of the binary chunk, and one
  // byte before the end.
  for (const size_t kept : {size_t(0), size_t(11), size_t(20), whole.size() / 2, whole.size() - 45, whole.size() - 1}) {
    EXPECT_FALSE(Load(whole.substr(0, kept))) << kept;
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(".glb")));
  }
}

TEST_F(Gltf, NoWrongNumberDoesHarm) {
  for (size_t at = 0; at < kSmallModel.size(); ++at) {
    // Takes the first digit of each run, so the 3 in VEC3 is passed over but the digits after a
    // dot or an underscore are not. The opening brace is no digit, so the look at the character
    // before never happens at 0.
    if (!std::isdigit(kSmallModel[at]) || std::isalnum(kSmallModel[at - 1])) continue;
    // Put in front, these turn a count of 3 into -13 and 93.
    for (const char* prefix : {"-1", "9"}) {
      const Ref<Node> model = Load(PackGlb(std::string(kSmallModel).insert(at, prefix)));
      Step();
      EXPECT_EQ(log.TakeErrors().size(), model ? 0 : 1) << at;
      if (model) model->DestroyNow();
    }
  }
}

}  // namespace
}  // namespace test
