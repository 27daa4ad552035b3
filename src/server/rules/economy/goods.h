// What a player owns. Currencies are items like any other, in a bag of their own, and those that the role has a
// property for are kept equal to it. Each change is pushed.
#pragma once

#include <vector>

#include "server/rule.h"

namespace server {

inline constexpr proto::ErrorMessage kItemsNotEnough = proto::EC40;
inline constexpr proto::ErrorMessage kDiamondsNotEnough = proto::EC41;
inline constexpr proto::ErrorMessage kWarehouseFull = proto::EC42;

struct Amount {
  int32_t item = 0;
  int64_t count = 0;
};
using Amounts = std::vector<Amount>;

// From a pair of list columns, without the entries that name no item.
Amounts AmountsOf(const std::vector<int32_t>& items, const std::vector<int32_t>& counts);

// Over all bags.
int64_t CountOf(const Player& player, int32_t item);
bool CanPay(const Player& player, const Amounts& price);
// Refuses if something is short.
void Pay(Context& context, const Amounts& price);
// With `use_diamonds`, what is short of an item is bought with diamonds at the client's price, for requests that the
// player confirmed with that price. Refuses if an item that is short cannot be bought, or diamonds are short too.
void Pay(Context& context, const Amounts& price, bool use_diamonds);
// The diamonds for buying that many, 0 for an item that cannot be bought.
int64_t DiamondsFor(const Context& context, const Amount& amount);

// Of one stack, by its id; refuses if it holds fewer.
void TakeFromStack(Context& context, int64_t stack_id, int64_t count);
// As much of a stack of the temporary warehouse as the main one takes; gives how many stayed behind.
int64_t MoveToMainWarehouse(Context& context, int64_t stack_id);
// A piece of equipment in the main warehouse is a stack of its own, whose id is the piece's. Refuses if the piece is
// not there.
proto::EquipmentInfo TakePiece(Context& context, int64_t equipment_id);
// As it was, into a free cell of the main warehouse; refuses if there is none.
void StorePiece(Context& context, const proto::EquipmentInfo& piece);
// Fills up the main warehouse's stacks and closes its gaps.
void RepackWarehouse(Context& context);

// Whether the main warehouse can take it all.
bool HasRoomFor(const Context& context, const Amount& amount);
// What the warehouse cannot take goes into the temporary one; refuses if that overflows too. City experience raises the
// city's level, and brings each new level's rewards.
void Grant(Context& context, const Amounts& gains);
// Also has the client show the gains, which is how it learns to celebrate a new level. The city's first experience
// stops short of a level.
void Reward(Context& context, const Amounts& gains);
// Grants or takes the difference.
void SetCount(Context& context, int32_t item, int64_t count);

int64_t PropertyOf(const Player& player, proto::PropertyType type);
// For those that are not currencies.
void SetProperty(Context& context, proto::PropertyType type, int64_t value);
int32_t CityLevelOf(const Player& player);
Ptr<const row::CityLevel> FindCityLevel(const Context& context, int32_t level);

}  // namespace server
