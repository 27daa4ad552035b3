#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/prelude.h"

namespace game {

// On a cutscene's sequencer node: which of the player's characters the cutscene needs, by key ("Self", "Partner",
// "Group:<looks id>", "Risker:<n>"). The actors built for the cutscene that plays are kept here, by the whole key.
class DynamicData : public Component {
 public:
  std::vector<std::string> DynamicKeys;
  FIELDS(DynamicKeys)

  // Replaces an actor of the same name, and puts the node below the cutscene manager's.
  static void AddDynamicTran(const std::string& name, Ref<Node> node);
  static Ref<Node> GetTranByKey(std::string_view name);
  // Destroys every actor kept; avatars give their parts back first.
  static void ClearData();
  static size_t Count();
};

}  // namespace game
