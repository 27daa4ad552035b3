#pragma once

#include "game/ui/base/uui_window.h"

namespace game {

class RiskerInfoData;

struct EquipData;

// An adventurer's sheet.
class UIAdventurer : public UUIAutoGenWindow {
 public:
  void RefreshEquipGridInfo(const Shared<EquipData>& piece);
  void RefreshRiskerInfo(const Shared<RiskerInfoData>& risker);
  // `same_risker` keeps the page that was open.
  void SetRiskerData(const Shared<RiskerInfoData>& risker, bool same_risker);
};

}  // namespace game
