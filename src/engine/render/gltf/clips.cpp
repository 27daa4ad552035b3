/*
 * Turns a glTF animation into a clip whose tracks address nodes by path. For each channel, Keys
 * loads and checks the sampler's times and values, and Take cuts a track out of them, with factors
 * that mirror or scale the numbers. Morph weights take a detour through AddShapeTracks, because
 * one sampler there feeds several tracks.
 */
#include "engine/render/gltf/parts.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"

namespace engine {
namespace {

// The keys of one sampler. A spline's tangents are dropped, so it is played as straight pieces.
class Keys {
 public:
  Keys(const GltfDocument& document, const tinygltf::AnimationSampler& sampler, int accessor_parts, int key_parts)
      : values_(document.Numbers(sampler.output, accessor_parts)),
        key_parts_(key_parts),
        is_spline_(sampler.interpolation == "CUBICSPLINE"),
        is_stepped_(sampler.interpolation == "STEP") {
    for (const double time : document.Numbers(sampler.input, 1)) times_.push_back(static_cast<float>(time));
    if (times_.empty() || !std::ranges::is_sorted(times_)) document.Fail("a clip's times do not rise");
    // A spline stores an in-tangent, a value and an out-tangent for each key, so 5 spline keys of
    // a rotation need 5 * 4 * 3 = 60 numbers.
    if (values_.size() != times_.size() * key_parts * (is_spline_ ? 3 : 1))
      document.Fail("a clip has not one value for each time");
  }

  // A track of the parts from `first` on, one for each factor and multiplied by it.
  Track Take(TrackTarget target, int first, std::initializer_list<float> factors) const {
    Track track{std::move(target), times_, {}, is_stepped_};
    for (size_t key = 0; key < times_.size(); ++key) {
      // Key 2 of a rotation starts at 2 * 4 = 8, or in a spline at (3 * 2 + 1) * 4 = 28, past the
      // in-tangent.
      const double* value = &values_[(is_spline_ ? 3 * key + 1 : key) * key_parts_ + first];
      for (const float factor : factors) track.values.push_back(static_cast<float>(*value++) * factor);
    }
    return track;
  }

 private:
  std::vector<float> times_;
  std::vector<double> values_;
  int key_parts_;
  bool is_spline_, is_stepped_;
};

void AddShapeTracks(const GltfDocument& document, const tinygltf::AnimationSampler& sampler, int node,
                    const std::string& path, AnimationClip& clip) {
  const tinygltf::Mesh& mesh = document.At(document.Model().meshes, document.Model().nodes[node].mesh, "mesh");
  const int count = static_cast<int>(document.At(mesh.primitives, 0, "primitive").targets.size());
  const Keys keys(document, sampler, 1, count);
  // The weights lie key by key: with 3 shapes, shape 1 has numbers 1, 4, 7 and so on.
  // GltfShapeName also names the mesh's shapes, so tracks and shapes agree.
  for (int i = 0; i < count; ++i) {
    clip.AddTrack(keys.Take({path, TrackKind::kShape, GltfShapeName(mesh, i)}, i, {SkinnedMeshRenderer::kFullWeight}));
  }
}

}  // namespace

Shared<AnimationClip> ReadGltfClip(const GltfDocument& document, int index, const std::vector<std::string>& paths) {
  const tinygltf::Animation& source = document.Model().animations[index];
  auto clip = MakeShared<AnimationClip>();
  clip->name = source.name.empty() ? fmt::format("Clip{}", index) : source.name;
  const bool says_loop = source.extras.Has("loop") && source.extras.Get("loop").IsBool();
  // A clip loops unless its extras hold a boolean "loop" that is false; a value of another type is
  // ignored.
  clip->loop = !says_loop || source.extras.Get("loop").Get<bool>();

  for (const tinygltf::AnimationChannel& channel : source.channels) {
    const tinygltf::AnimationSampler& sampler = document.At(source.samplers, channel.sampler, "sampler");
    const std::string& path = document.At(paths, channel.target_node, "node");
    if (path.empty()) continue;
    if (channel.target_path == "translation") {
      // The signs here and for the rotation repeat what MirrorX does to the nodes. Without them an
      // animated node would leave the mirrored pose. Scale is the same in both systems.
      clip->AddTrack(Keys(document, sampler, 3, 3).Take({path, TrackKind::kPosition}, 0, {-1, 1, 1}));
    } else if (channel.target_path == "rotation") {
      clip->AddTrack(Keys(document, sampler, 4, 4).Take({path, TrackKind::kRotation}, 0, {1, -1, -1, 1}));
    } else if (channel.target_path == "scale") {
      clip->AddTrack(Keys(document, sampler, 3, 3).Take({path, TrackKind::kScale}, 0, {1, 1, 1}));
    } else if (channel.target_path == "weights") {
      AddShapeTracks(document, sampler, channel.target_node, path, *clip);
    }
  }
  return clip;
}

}  // namespace engine
