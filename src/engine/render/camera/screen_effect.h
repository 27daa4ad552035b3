#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

// On a camera's node: sends the camera's picture through materials, each of which gets it as "_MainTex".
class ScreenEffect : public Component {
 public:
  // Called each time the camera draws, while this is enabled.
  virtual void AddPasses(std::vector<Shared<Material>>& passes) = 0;
};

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
