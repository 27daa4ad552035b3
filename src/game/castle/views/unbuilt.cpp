#include "engine/base/unbuilt.h"

#include "game/castle/views/castle_risker_view.h"
#include "game/castle/views/character_view.h"

namespace game {

bool CharacterView::HideHeadTips() const { return Unbuilt<bool>(); }
void CharacterView::SetRotation(UQuaternion) { Unbuilt(); }

int64_t CastleRiskerView::Id() const { return Unbuilt<int64_t>(); }
proto::CampType CastleRiskerView::CampType() const { return Unbuilt<proto::CampType>(); }
void CastleRiskerView::ChangeEquipOnAvatar(bool, const Shared<EquipData>&) { Unbuilt(); }

}  // namespace game
