/*
 * Ties a view to one mountain by its config ID, which SetMountain stores and the simulation reads
 * back through MineralMountainId.
 */
#pragma once

#include "game/castle/views/visable_element_view.h"
#include "game/config/tables/rows/city_rows.h"

namespace game {

// A mountain that is mined.
class MineralMountainView : public VisableElementView, public virtual sim::IMineralMountainElement {
 public:
  int32_t MineralMountainId() const override { return mountain_id_; }
  void SetMountain(const row::MineralMountain& config) { mountain_id_ = config.ID; }

 private:
  // 0 until SetMountain has run.
  int32_t mountain_id_ = 0;
};

}  // namespace game
