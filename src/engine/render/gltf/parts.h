// The assets inside a glTF file.
#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/render/gltf/document.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

// One sub-mesh for each primitive. `skin` is -1 for a mesh that is used without one.
Shared<Mesh> ReadGltfMesh(const GltfDocument& document, int mesh, int skin);
Shared<Material> ReadGltfMaterial(const GltfDocument& document, int material);
std::string GltfShapeName(const tinygltf::Mesh& mesh, int target);

// `paths` has each node's path from the model's root; it is empty for a node that is not in the scene.
Shared<AnimationClip> ReadGltfClip(const GltfDocument& document, int animation, const std::vector<std::string>& paths);

}  // namespace engine
