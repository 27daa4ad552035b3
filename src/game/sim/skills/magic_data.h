#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/prelude.h"
#include "game/sim/sim_fwd.h"

namespace game::sim {

// What happens in the life of a releaser; docs/skills.md says when.
BOOST_DEFINE_ENUM_CLASS(EventType, EVENT_START, EVENT_TRIGGER, EVENT_ANIMATOR_TRIGGER, EVENT_MISSILE_CREATE,
                        EVENT_MISSILE_HIT, EVENT_MISSILE_DEAD, EVENT_UNIT_CREATE, EVENT_UNIT_HIT, EVENT_UNIT_DEAD,
                        EVENT_END)

// Effects that a damage layout picks by `key`.
struct EffectGroup {
  std::vector<Shared<EffectBase>> effects;
  std::string Des;
  std::string key;
  FIELDS(effects, Des, key)
};

// The time line that answers an event.
struct EventContainer {
  EventType type = EventType::EVENT_START;
  std::string layoutPath;
  std::vector<EffectGroup> effectGroup;
  FIELDS(type, layoutPath, effectGroup)

  // Played in place of the one at `layoutPath`. No document holds it.
  Shared<const TimeLine> line;

  Ptr<const EffectGroup> FindGroupByKey(std::string_view key) const;
};

// A skill, buff or visual effect. Shared by its releasers, and never changed.
struct MagicData {
  std::string name;
  std::string motionName;
  std::vector<EventContainer> Containers;
  FIELDS(name, motionName, Containers)
};

// Each reads a document of the content anew. One that is missing or malformed is logged, and gives none.
// From "Magics/<key>.xml", which becomes its name.
Shared<const MagicData> LoadMagic(std::string_view magic_key);
// From "Layouts/<path>"; the path includes its extension.
Shared<const TimeLine> LoadTimeLine(std::string_view layout_path);

}  // namespace game::sim
