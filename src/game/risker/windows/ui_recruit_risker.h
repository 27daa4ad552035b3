#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

enum class ERecruitType { Life, Battle };

// The shop in which adventurers are hired.
class UIRecruitRisker : public UUIAutoGenWindow {
 public:
  static void ShowRecruit(ERecruitType type, std::function<void(UIRecruitRisker&)> callback = {});
  // Lights up the offers that are strong in the property.
  void PreSetShowAbilityParticleEffect(proto::RiskerPropertyType property);
  // Whether it shows the shop of that type, and that shop has nobody left to hire.
  bool CheckRiskerShopNotAvailable(int32_t life_type) const;
  // In the first offer whose adventurer is strong in the property: 0 the tag's background, 1 the hire button, 2 the
  // row's background. None without such an offer.
  Ref<Node> GetFeatureRiskerLifeTag(proto::RiskerPropertyType property, int32_t kind) const;
};

}  // namespace game
