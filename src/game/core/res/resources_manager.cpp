/*
 * Turns names and table rows into sprites, templates and effect copies. Icon shortcuts end in
 * LoadSprite, model and effect shortcuts in Load, with ResourcesPathCache building the path where
 * none is given. Two caches lie underneath: LoadCached keeps assets by type and path, and
 * LoadSprite keeps its final answer by path, whichever way it was found. A miss in Load or
 * LoadSprite is kept as a null entry, so it is neither logged nor looked up again. Effects are
 * instantiated anew on every call, but their template comes from the cache.
 */
#include "game/core/res/resources_manager.h"

#include "engine/render/renderers/particle_emitter.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/commission_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_path_cache.h"
#include "game/data/player_data_manager.h"

namespace game {
namespace {

using Paths = ResourcesPathCache;

// Past the game's log switch, since it points at a fault in a table.
bool IsGivenResourceName(std::string_view name) {
  if (name.empty()) LogError("Load resource path is null.");
  return !name.empty();
}

// Reads the sprite from the template's root, without making a copy of the template. None when the
// template or its renderer is missing.
Shared<Sprite> SpriteOfTemplate(const Shared<Template>& icon) {
  const Ref<SpriteRenderer> renderer = icon ? icon->Root().Get<SpriteRenderer>() : nullptr;
  return renderer ? renderer->sprite : nullptr;
}

// Buildings other than the city count as stage 0 and keep the level's own model. The city at stage
// 2 takes the model of promotion row 2, or the level's model when that row is missing.
const std::string& ModelNameOf(const row::BuildingLevel& level) {
  const int stage = level.BuidlingID == Constants()->CITYID ? PlayerDataManager::S().CityPromotion() : 0;
  if (stage < 1) return level.ModelRes;
  const auto promotion = ConfigMgrHelp::GetCityPromote(stage);
  return promotion ? promotion->ModelRes : level.ModelRes;
}

}  // namespace

std::string ResourcesManager::LoadText(Name path) {
  // The extension is cut off for the lookup: "Config/Names.txt" is loaded as "Config/Names", and a
  // path without a dot is used as it stands.
  const auto asset = LoadResourcesWithExName<TextAsset>(path);
  return asset ? asset->text : "";
}

void ResourcesManager::UnloadObject(Ref<Node> object) {
  // Destroys this node only; cached templates stay loaded.
  if (object) object->Destroy();
}

Shared<Sprite> ResourcesManager::LoadSprite(Name path) {
  if (const auto cached = sprite_cache_.find(path); cached != sprite_cache_.end()) return cached->second;
  // The picture is tried with TryLoad, because a miss here is normal for an icon that is a
  // template. Only when the template is missing too does Load log the error.
  Shared<Sprite> sprite = TryLoad<Sprite>(path);
  if (!sprite) sprite = SpriteOfTemplate(Load<Template>(path));
  return sprite_cache_[std::string(path)] = sprite;
}

// Takes the path by value, since the coroutine may go on after the caller's string is gone. Only a
// path without a cache entry waits a frame; the load itself then runs in one go.
Coroutine ResourcesManager::LoadSpriteAsync(std::string path, SpriteCallback callback) {
  if (!sprite_cache_.contains(path)) co_await NextFrame();
  if (const Shared<Sprite> sprite = LoadSprite(path)) callback(sprite);
}

Shared<Sprite> ResourcesManager::LoadIconByPath(Name path) {
  return IsGivenResourceName(path) ? LoadSprite(path) : nullptr;
}

Shared<Sprite> ResourcesManager::LoadIcon(Name name) { return LoadNamedIcon(name, Paths::GetIconPath); }

Shared<Sprite> ResourcesManager::LoadIconWithFolder(Name name, Name folder) {
  if (!IsGivenResourceName(name) || !IsGivenResourceName(folder)) return nullptr;
  return LoadSprite(Paths::GetFolderIconPath(folder, name));
}

Shared<Sprite> ResourcesManager::LoadRiskerPropertyIcon(Name name) {
  return LoadNamedIcon(name, Paths::GetRiskerIconPath);
}

Shared<Sprite> ResourcesManager::LoadBuildIcon(const row::BuildingData& building) {
  return LoadNamedIcon(building.IconRes, Paths::GetBuildingIconPath);
}

Shared<Sprite> ResourcesManager::LoadBuildLevelUpTypeIcon(Name name) {
  return LoadNamedIcon(name, Paths::GetBuildLevelUpIconPath);
}

Shared<Sprite> ResourcesManager::LoadQuestTypeIcon(Name name) { return LoadNamedIcon(name, Paths::GetQuestIconPath); }

Shared<Sprite> ResourcesManager::LoadTaleTypeIcon(Name name) { return LoadNamedIcon(name, Paths::GetTaleIconPath); }

void ResourcesManager::LoadTaleTypeIconAsync(Name name, SpriteCallback callback) {
  if (!IsGivenResourceName(name)) return;
  StartCoroutine(*this, LoadSpriteAsync(Paths::GetTaleIconPath(name), std::move(callback)));
}

Shared<Sprite> ResourcesManager::LoadTribeIcon(const row::Tribe& tribe) {
  return LoadNamedIcon(tribe.Icon, Paths::GetTribeIconPath);
}

Shared<Sprite> ResourcesManager::LoadNpcIcon(Name name) { return LoadNamedIcon(name, Paths::GetNpcIconPath); }

Shared<Sprite> ResourcesManager::LoadCommissionRewardIcon(Name name) {
  return LoadNamedIcon(name, Paths::GetCommissionIconPath);
}

Shared<Sprite> ResourcesManager::LoadQuestQualityIcon(int quality) {
  if (quality <= 0) throw std::out_of_range("quality is error! quality : " + std::to_string(quality));
  return LoadSprite(Paths::GetQualityIconPath(quality));
}

Shared<Sprite> ResourcesManager::LoadPinQualityIcon(int quality) {
  return LoadSprite(Paths::GetQualityBigIconPath(quality));
}

Shared<Sprite> ResourcesManager::LoadItemPrefabByItemId(int32_t item_id) {
  const auto item = FindRow<row::Item>(item_id);
  return item ? LoadIcon(*item) : nullptr;
}

Shared<Sprite> ResourcesManager::LoadIcon(const row::Item& item) { return LoadItemIcon(item.IconRes); }

Shared<Sprite> ResourcesManager::LoadIcon(const row::EquipMapReward& reward) { return LoadItemIcon(reward.Icon); }

Shared<Sprite> ResourcesManager::LoadItemIcon(Name name) { return LoadSprite(Paths::GetItemIconPath(name)); }

Shared<Sprite> ResourcesManager::LoadChatBubble(const row::ChatBubble& bubble) {
  return LoadSprite(Paths::GetChatBubbleIconPath(bubble.Resource));
}

Shared<Template> ResourcesManager::LoadModel(const row::LevelSpawn& spawn) {
  return Load<Template>(Paths::GetModelPointPath(spawn.Resource));
}

// The row already holds the whole path, so no folder is added.
Shared<Template> ResourcesManager::LoadModel(const row::Npc& npc) { return Load<Template>(npc.ModelID); }

Shared<Template> ResourcesManager::LoadModel(const row::GatherPoint& point) { return Load<Template>(point.ModelRes); }

Shared<Template> ResourcesManager::LoadModel(const row::BuildingLevel& level) {
  return Load<Template>(Paths::GetBuildingModelPath(ModelNameOf(level)));
}

Shared<Template> ResourcesManager::LoadGuzhengModle(const row::PeopleRecruitPay& pay) {
  return Load<Template>(pay.Model);
}

Shared<Template> ResourcesManager::LoadFlagModel() { return Load<Template>(Paths::CommissionFlagPath); }

Shared<Template> ResourcesManager::LoadTipModel(Name name) { return Load<Template>(Paths::GetTipPath(name)); }

Ref<Node> ResourcesManager::LoadUIEffect(Name name, Ref<Node> parent, Vec3 offset, int sorting_order) {
  const Ref<Node> effect = LoadWorldEffect(name, std::move(parent), offset);
  if (!effect) return {};
  effect->SetLayerOfTree(kUiLayer);
  // The default, the lowest int, leaves each emitter's order as the template set it.
  if (sorting_order != kKeepSortingOrder) {
    for (const auto& emitter : effect->GetAllInTree<ParticleEmitter>()) emitter->sorting_order = sorting_order;
  }
  return effect;
}

Ref<Node> ResourcesManager::LoadWorldEffect(Name name, Ref<Node> parent, Vec3 position) {
  const auto source = Load<Template>(Paths::GetUIEffectPath(name));
  const Ref<Node> effect = source ? source->Instantiate(std::move(parent)) : nullptr;
  // Local to the parent, despite the name of the method.
  if (effect) effect->SetLocalPosition(position);
  return effect;
}

// Works on untyped pointers so that one function serves all asset types. The type picks the inner
// map, so a path loaded both as a sprite and as a template has two entries, and the caller's cast
// back to T fits what Fetch<T> returned.
std::shared_ptr<void> ResourcesManager::LoadCached(std::type_index type, Name path, std::shared_ptr<void> (*load)(Name),
                                                   Miss miss) {
  auto& cache = object_cache_[type];
  if (const auto cached = cache.find(path); cached != cache.end()) return cached->second;
  std::shared_ptr<void> asset = load(path);
  // Returns before the miss is stored, so a later Load tries again and logs it. After a failed
  // Load, TryLoad finds the null entry above and does not try again.
  if (!asset && miss == Miss::kForget) return nullptr;
  if (!asset) Debuger::LogErrorFormat("Load resource fail: {0}", path);
  return cache[std::string(path)] = std::move(asset);
}

Shared<Sprite> ResourcesManager::LoadNamedIcon(Name name, const std::string& (*path_of)(Name)) {
  // The name is checked before path_of runs, so no path is built for an empty name.
  return IsGivenResourceName(name) ? LoadSprite(path_of(name)) : nullptr;
}

}  // namespace game
