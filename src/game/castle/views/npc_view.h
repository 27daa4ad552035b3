/*
 * Declares a character view that is set up from an npc id and, unlike a monster's, reports that it
 * shows no HP.
 */
#pragma once

#include "game/castle/views/character_view.h"

namespace game {

class CastleRiskerView;

// A townsperson or a pet.
class NPCView : public CharacterView, public virtual sim::INPCView {
 public:
  void Init(int32_t npc_id) override;
  bool CanShowHP() const override { return false; }
  Ptr<const row::NpcBase> npcBase;
  bool isPet = false;
  Ref<CastleRiskerView> master;
};

}  // namespace game
