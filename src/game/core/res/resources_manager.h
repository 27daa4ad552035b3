#pragma once

#include <functional>
#include <limits>
#include <typeindex>

#include "engine/assets/assets.h"
#include "engine/scene/coroutine.h"
#include "engine/scene/templates/template.h"
#include "game/config/tables/rows/rows_fwd.h"
#include "game/core/singleton.h"
#include "game/core/text/text_hash.h"

namespace engine {
class Sprite;
}

namespace game {

// The game's assets by path, kept for the whole run, with shortcuts for its icons, models and effects. What is missing
// is logged once and gives none.
class ResourcesManager : public XSingleton<ResourcesManager> {
 public:
  using Name = std::string_view;
  using SpriteCallback = std::function<void(Shared<Sprite>)>;

  static constexpr int kKeepSortingOrder = std::numeric_limits<int>::min();

  template <class T>
  Shared<T> Load(Name path) {
    return std::static_pointer_cast<T>(LoadCached(typeid(T*), path, Fetch<T>, Miss::kLogAndKeep));
  }
  // For an asset that may well not be there, such as an optional variant: a miss is no error and is not kept, so a
  // later `Load` still reports it.
  template <class T>
  Shared<T> TryLoad(Name path) {
    return std::static_pointer_cast<T>(LoadCached(typeid(T*), path, Fetch<T>, Miss::kForget));
  }
  // For a path that ends in an extension.
  template <class T>
  Shared<T> LoadResourcesWithExName(Name path) {
    return Load<T>(path.substr(0, path.rfind('.')));
  }
  // Past the cache.
  template <class T>
  AssetRequest<T> LoadAsync(Name path) {
    return Assets::LoadInBackground<T>(std::string(path));
  }
  // Also with an extension. Empty when there is none.
  std::string LoadText(Name path);
  void UnloadObject(Ref<Node> object);

  // An icon is a picture file, a line of an icon list (see icon_list.cpp), or a template with a SpriteRenderer.
  Shared<Sprite> LoadSprite(Name path);
  // The callback is not called for a missing icon.
  Coroutine LoadSpriteAsync(std::string path, SpriteCallback callback);

  // These log an error for an empty name.
  Shared<Sprite> LoadIconByPath(Name path);
  Shared<Sprite> LoadIcon(Name name);
  Shared<Sprite> LoadIconWithFolder(Name name, Name folder);
  Shared<Sprite> LoadRiskerPropertyIcon(Name name);
  Shared<Sprite> LoadBuildIcon(const row::BuildingData& building);
  Shared<Sprite> LoadBuildLevelUpTypeIcon(Name name);
  Shared<Sprite> LoadQuestTypeIcon(Name name);
  Shared<Sprite> LoadTaleTypeIcon(Name name);
  void LoadTaleTypeIconAsync(Name name, SpriteCallback callback);
  Shared<Sprite> LoadTribeIcon(const row::Tribe& tribe);
  Shared<Sprite> LoadNpcIcon(Name name);
  Shared<Sprite> LoadCommissionRewardIcon(Name name);

  // Throws for a quality below 1.
  Shared<Sprite> LoadQuestQualityIcon(int quality);
  Shared<Sprite> LoadPinQualityIcon(int quality);
  Shared<Sprite> LoadItemPrefabByItemId(int32_t item_id);
  Shared<Sprite> LoadIcon(const row::Item& item);
  Shared<Sprite> LoadIcon(const row::EquipMapReward& reward);
  Shared<Sprite> LoadItemIcon(Name name);
  Shared<Sprite> LoadChatBubble(const row::ChatBubble& bubble);

  Shared<Template> LoadModel(const row::LevelSpawn& spawn);
  Shared<Template> LoadModel(const row::Npc& npc);
  Shared<Template> LoadModel(const row::GatherPoint& point);
  // The capital's model follows the city's promotion.
  Shared<Template> LoadModel(const row::BuildingLevel& level);
  Shared<Template> LoadGuzhengModle(const row::PeopleRecruitPay& pay);
  Shared<Template> LoadFlagModel();
  Shared<Template> LoadTipModel(Name name);

  // These two give a new copy.
  Ref<Node> LoadUIEffect(Name name, Ref<Node> parent, Vec3 offset = Vec3(0), int sorting_order = kKeepSortingOrder);
  Ref<Node> LoadWorldEffect(Name name, Ref<Node> parent, Vec3 position = Vec3(0));

  void OnCreated() override { GetNode().KeepAcrossScenes(); }

 private:
  enum class Miss { kLogAndKeep, kForget };

  template <class T>
  static std::shared_ptr<void> Fetch(Name path) {
    return Assets::TryLoad<T>(path);
  }
  std::shared_ptr<void> LoadCached(std::type_index type, Name path, std::shared_ptr<void> (*load)(Name), Miss miss);
  Shared<Sprite> LoadNamedIcon(Name name, const std::string& (*path_of)(Name));

  // A failed load is kept too, as none.
  std::unordered_map<std::type_index, TextMap<std::shared_ptr<void>>> object_cache_;
  TextMap<Shared<Sprite>> sprite_cache_;
};

}  // namespace game
