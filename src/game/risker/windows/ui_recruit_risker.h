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
};

}  // namespace game
