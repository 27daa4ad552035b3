/*
 * Keeps a map's spawn points and picks among them by type and parameter. Each type's points are
 * copied into a cache at the first request, and the other lookups build on that copy. AddElement
 * changes only the full list, so points have to be added before their type is first asked for.
 */
#include "game/castle/grid/spawn_data.h"

#include <algorithm>

#include "engine/scene/component_type.h"
#include "game/core/log/debuger.h"
#include "game/core/random/randomer.h"

namespace game {

REGISTER_COMPONENT(SpawnData);

const std::vector<SpawnElement>& SpawnData::GetElementsByType(EType type) const {
  // Map entries stay in place when others are added, so references handed out earlier remain
  // valid.
  const auto [entry, is_new] = by_type_.try_emplace(type);
  if (is_new) {
    std::ranges::copy_if(SpawnElements, std::back_inserter(entry->second),
                         [&](const SpawnElement& element) { return element.type == type; });
  }
  return entry->second;
}

Ptr<const SpawnElement> SpawnData::GetElementByTypeAndParam(EType type, int32_t param) const {
  std::vector<Ptr<const SpawnElement>> fitting;
  for (const SpawnElement& element : GetElementsByType(type)) {
    if (param == SpawnElement::kAnyParam || element.Param == param) fitting.push_back(&element);
  }
  if (fitting.empty()) Debuger::LogErrorFormat("not fond scene Spawn data : type -{0}param{1}", EnumName(type), param);
  return Randomer::RandomList(fitting);
}

Vec3 SpawnData::GetPointByType(EType type, int32_t param) const {
  const Ptr<const SpawnElement> element = GetElementByTypeAndParam(type, param);
  return element ? element->position : Vec3(0);
}

void SpawnData::AddElement(const SpawnElement& element) {
  // An element counts as a duplicate only if type, position, rotation and parameter are all equal.
  if (!std::ranges::count(SpawnElements, element)) SpawnElements.push_back(element);
}

}  // namespace game
