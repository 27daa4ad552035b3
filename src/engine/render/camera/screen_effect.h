#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class RenderTexture;
class Texture;

// What a screen effect draws from: the camera's picture so far, and the depth of its scene.
struct ScreenImage {
  const RenderTexture& color;
  // From 0 at the camera's near plane to 1 at its far one, as a perspective divides it.
  Shared<Texture> depth;
  const Camera& camera;
};

// On a camera's node: turns the camera's picture into what it shows. Each enabled effect does so in the order of the
// node's components, by same-size passes that get the picture as "_MainTex", or by drawing it itself.
class ScreenEffect : public Component {
 public:
  // Called each time the camera draws, while this is enabled.
  virtual void AddPasses(std::vector<Shared<Material>>& passes) {}
  // Whether this draws the picture itself, by RenderImage.
  virtual bool RendersImage() const { return false; }
  // Draws `source` into `destination` (none is the screen): through materials, by way of smaller targets, or with
  // targets that it keeps from one frame to the next. Called each time the camera draws, while this is enabled.
  virtual void RenderImage(const ScreenImage& source, const RenderTexture* destination) {}
};

// Covers `destination` (none is the screen) with `source` through a material that gets it as "_MainTex"; without
// one it is copied. Only while a camera draws.
void DrawImage(const Texture& source, const RenderTexture* destination, const Material* material = nullptr);

// A chain of passes. An asset: a .profile file.
struct PostProfile {
  std::vector<Shared<Material>> passes;
};

class PostProcessing : public ScreenEffect {
 public:
  void AddPasses(std::vector<Shared<Material>>& passes) override;

  Shared<PostProfile> profile;
  FIELDS(profile)
};

}  // namespace engine
