/*
 * Loads the avatars' templates, textures and texts through a replaceable agent. `ResourceManager`
 * forwards each call to the agent from `SetLoaderAgent`, which must come first: until then loads
 * log an error and give nothing. The default agent asks the game's `ResourcesManager`.
 */
#include "game/avatar/figure/resource_manager.h"

#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"

namespace game {

LoadedObject ResourceAgentDefault::LoadObject(std::string_view path) {
  ResourcesManager& resources = ResourcesManager::S();
  // The template is tried first, so a path that names both gives the template, and an error is
  // logged only when both fail.
  if (Shared<Template> prefab = resources.TryLoad<Template>(path)) return {.prefab = std::move(prefab)};
  if (Shared<Texture> texture = resources.TryLoad<Texture>(path)) return {.texture = std::move(texture)};
  Debuger::LogErrorFormat("failed to  load prefab {0}", path);
  return {};
}

std::optional<std::string> ResourceAgentDefault::LoadText(std::string_view path) {
  if (const Shared<TextAsset> text = ResourcesManager::S().TryLoad<TextAsset>(path)) return text->text;
  Debuger::LogErrorFormat("failed to  load text {0}", path);
  return std::nullopt;
}

void ResourceAgentDefault::UnloadObject(Ref<Node> object) { ResourcesManager::S().UnloadObject(object); }

void ResourceManager::SetLoaderAgent(std::unique_ptr<ResourceAgent> agent) {
  // A null agent is refused and the one set earlier stays in use.
  if (!agent) return Debuger::LogError("loader agent  is null ");
  loader_ = std::move(agent);
}

LoadedObject ResourceManager::LoadObject(std::string_view path) {
  if (loader_) return loader_->LoadObject(path);
  Debuger::LogError("please set  resource loader agent");
  return {};
}

std::optional<std::string> ResourceManager::LoadText(std::string_view path) {
  if (loader_) return loader_->LoadText(path);
  Debuger::LogError("please set  resource loader agent");
  return std::nullopt;
}

void ResourceManager::UnloadObject(Ref<Node> object) {
  // Without an agent this does nothing and logs nothing, unlike the loads.
  if (loader_) loader_->UnloadObject(object);
}

}  // namespace game
