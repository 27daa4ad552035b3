#pragma once

#include "game/castle/views/visable_element_view.h"
#include "game/net/wire/schema.h"

namespace game {

struct EquipData;

// An adventurer's figure in the scene.
class CastleRiskerView : public VisableElementView {
 public:
  int64_t Id() const;
  proto::CampType CampType() const;
  void ChangeEquipOnAvatar(bool is_put_on_equip, const Shared<EquipData>& equip_data);
};

}  // namespace game
