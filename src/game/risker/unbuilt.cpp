/*
 * Defines three methods of CastlePrizePoolCfg and one of CastleGuZhengView that do nothing
 * themselves but call Unbuilt, with a type where they return a value.
 */
#include "engine/base/unbuilt.h"

#include "game/risker/castle_gu_zheng_view.h"
#include "game/risker/castle_prize_pool_cfg.h"

namespace game {

void CastlePrizePoolCfg::CamToRoom() { Unbuilt(); }

void CastleGuZhengView::SetInfo(const proto::PrizePoolInfo& info) { Unbuilt(); }

Ref<Node> CastlePrizePoolCfg::GetRoomPoint() const { return Unbuilt<Ref<Node>>(); }
bool CastlePrizePoolCfg::IsInBeinRoom() const { return Unbuilt<bool>(); }

}  // namespace game
