#include "engine/base/unbuilt.h"

#include "game/risker/castle_gu_zheng_view.h"
#include "game/risker/castle_prize_pool_cfg.h"
#include "game/risker/windows/ui_recruit_risker.h"

namespace game {

void UIRecruitRisker::ShowRecruit(ERecruitType, std::function<void(UIRecruitRisker&)>) { Unbuilt(); }
void UIRecruitRisker::PreSetShowAbilityParticleEffect(proto::RiskerPropertyType) { Unbuilt(); }
bool UIRecruitRisker::CheckRiskerShopNotAvailable(int32_t) const { return Unbuilt<bool>(); }
Ref<Node> UIRecruitRisker::GetFeatureRiskerLifeTag(proto::RiskerPropertyType, int32_t) const {
  return Unbuilt<Ref<Node>>();
}

void CastlePrizePoolCfg::CamToRoom() { Unbuilt(); }

void CastleGuZhengView::SetInfo(const proto::PrizePoolInfo& info) { Unbuilt(); }

Ref<Node> CastlePrizePoolCfg::GetRoomPoint() const { return Unbuilt<Ref<Node>>(); }
bool CastlePrizePoolCfg::IsInBeinRoom() const { return Unbuilt<bool>(); }

}  // namespace game
