#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/templates/template.h"
#include "game/core/singleton.h"

namespace game {

// What a path named: a template, a picture, or neither.
struct LoadedObject {
  Shared<Template> prefab;
  Shared<Texture> texture;
};

// Where avatars get their assets from.
class ResourceAgent {
 public:
  virtual ~ResourceAgent() = default;
  virtual LoadedObject LoadObject(std::string_view path) = 0;
  // A text asset's text; none where there is none.
  virtual std::optional<std::string> LoadText(std::string_view path) = 0;
  virtual void UnloadObject(Ref<Node> object) = 0;
};

// From the game's ResourcesManager.
class ResourceAgentDefault : public ResourceAgent {
 public:
  LoadedObject LoadObject(std::string_view path) override;
  std::optional<std::string> LoadText(std::string_view path) override;
  void UnloadObject(Ref<Node> object) override;
};

// Hands the avatars' loads to an agent.
class ResourceManager : public XSingleton<ResourceManager> {
 public:
  void SetLoaderAgent(std::unique_ptr<ResourceAgent> agent);
  LoadedObject LoadObject(std::string_view path);
  std::optional<std::string> LoadText(std::string_view path);
  void UnloadObject(Ref<Node> object);

  void OnCreated() override { GetNode().KeepAcrossScenes(); }

 private:
  std::unique_ptr<ResourceAgent> loader_;
};

}  // namespace game
