// The city's new land: a block is paid for, cleared over time, and then opened, or opened at once for diamonds.
#include "game/config/tables/prices.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "server/rules/buildings/buildings.h"
#include "server/rules/conditions.h"
#include "server/rules/economy/goods.h"

namespace server {
namespace {

// A block that is not the player's yet, or one being cleared, cannot be asked for again.
constexpr proto::ErrorMessage kBlockNotUnlockable = proto::EC39;
constexpr int32_t kNoCondition = -1;

const proto::BlockInfo* BlockOfConfig(const Player& player, int32_t config_id) {
  return FindBy(player.blocks(), &proto::BlockInfo::config_id, config_id);
}

bool IsUnlocked(const Player& player, int32_t config_id) {
  const proto::BlockInfo* block = BlockOfConfig(player, config_id);
  return block && block->block_status() == proto::BS_UNLOCKED;
}

bool ConditionsHold(const Context& context, const row::UnlockBlock& config) {
  for (const int32_t condition : config.UnlockCondition) {
    if (condition != kNoCondition && !IsMet(context, condition)) return false;
  }
  return true;
}

proto::BlockInfo& BlockById(Context& context, int64_t id) {
  return Required(FindBy(context.player.mutable_blocks(), &proto::BlockInfo::id, id), kBlockNotUnlockable);
}

void Open(Context& context, proto::BlockInfo& block) {
  block.set_block_status(proto::BS_UNLOCKED);
  block.set_end_time(context.now);
  block.set_risker_id(0);
  if (const auto config = context.tables.GetConfigByID<row::UnlockBlock>(block.config_id());
      config && config->AddCityExp > 0) {
    Grant(context, {{context.tables.Constants()->ItemID_CityExp, config->AddCityExp}});
  }
  PushBlock(context, block);
}

// Carries the block's configuration id: a locked block has no record of its own until it is paid for.
void UnLockBlock(Context& context, const proto::C2S_UnLockBlock& request, proto::S2C_UnLockBlock&) {
  const row::UnlockBlock& config =
      Required(context.tables.GetConfigByID<row::UnlockBlock>(request.block_id()), kBlockNotUnlockable);
  Require(!BlockOfConfig(context.player, config.ID), kBlockNotUnlockable);
  Require(config.DependBlock <= 0 || IsUnlocked(context.player, config.DependBlock), kBlockNotUnlockable);
  Require(IsFeatureOpen(context, "UnlockBlock") && ConditionsHold(context, config), kConditionNotMet);
  Pay(context, AmountsOf(config.CostItemIDs, config.CostItemNums), request.is_use_diamond());

  proto::BlockInfo& block = *context.player.add_blocks();
  block.set_id(context.NewId());
  block.set_config_id(config.ID);
  block.set_block_status(proto::BS_UNLOCKING);
  block.set_start_time(context.now);
  block.set_end_time(context.now + int64_t{config.UnlockTime} * kSecond);
  PushBlock(context, block);
}
RULE(UnLockBlock);

void CompleteBlock(Context& context, const proto::C2S_CompletedUnLockBlock& request, proto::S2C_CompletedUnLockBlock&) {
  proto::BlockInfo& block = BlockById(context, request.block_id());
  Require(block.block_status() == proto::BS_UNLOCKING && block.end_time() <= context.now, kBlockNotUnlockable);
  Open(context, block);
}
RULE(CompleteBlock);

// Carries the block's own id. The time that is left is paid in diamonds.
void QuickFinishBlock(Context& context, const proto::C2S_QuickFinishBlock& request, proto::S2C_QuickFinishBlock&) {
  proto::BlockInfo& block = BlockById(context, request.block_id());
  Require(block.block_status() == proto::BS_UNLOCKING, kBlockNotUnlockable);
  const double seconds_left = static_cast<double>(block.end_time() - context.now) / kSecond;
  if (seconds_left > 0) {
    Pay(context, {{context.tables.Constants()->DIAMONDID, game::DiamondsForTime(context.tables, seconds_left)}});
  }
  Open(context, block);
}
RULE(QuickFinishBlock);

}  // namespace
}  // namespace server
