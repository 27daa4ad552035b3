/*
 * Defines one window's Open so that it only calls Unbuilt.
 */
#include "engine/base/unbuilt.h"

#include "game/castle/windows/ui_association_leveup.h"
#include "game/castle/windows/ui_building.h"
namespace game {

void UIAssociationLeveup::Open() { Unbuilt(); }

}  // namespace game
