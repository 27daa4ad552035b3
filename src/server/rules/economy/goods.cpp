/*
 * Keeps a player's goods as stacks in the role's item list, and takes, adds, moves or packs them
 * through a short-lived Ledger. A function that changes goods builds a Ledger on the live role,
 * makes its changes, then calls Push, without which the client would not hear of them. Payments
 * compare the whole price with what is owned before anything is taken. Grants store the gains
 * first and then work out the city's level from the experience they left, which can add rewards to
 * the same push.
 */
#include "server/rules/economy/goods.h"

#include "game/config/tables/prices.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/item_rows.h"

namespace server {
namespace {

// Stack counts are sent and stored as int32, so this is the most one stack may hold. It is kept in
// 64 bits so that sums with it do not overflow.
constexpr int64_t kLargestStack = std::numeric_limits<int32_t>::max();

std::optional<proto::PropertyType> PropertyOfCurrency(const row::ConstantValue& constants, int32_t item) {
  if (item == constants.COINID) return proto::Gold;
  if (item == constants.DIAMONDID) return proto::Diamond;
  if (item == constants.ItemID_CityExp) return proto::EXP;
  if (item == constants.ItemID_Prosperity) return proto::Prosperity;
  if (item == constants.ItemID_Reputation) return proto::Reputation;
  if (item == constants.ADVENTURPOINTID) return proto::AdventerPoint;
  return std::nullopt;
}

// A Piles of 0 or less sets no limit of its own, so such a stack may grow to the largest count
// that fits.
int64_t StackSize(const row::Item& item) { return item.Piles > 0 ? item.Piles : kLargestStack; }

int64_t FreeCells(const Context& context, proto::BarnType barn) {
  const proto::Role& role = context.player.role();
  if (barn == proto::BT_CURRENCY) return kLargestStack;
  const int32_t cells =
      barn == proto::BT_MAIN ? role.package_max_size() : context.tables.Constants()->WAREHOUSE_TEMPORARY;
  // A stack takes one cell however little it holds. If there are more stacks than cells, say 52 in
  // 50, this gives 0 and not -2, which HasRoomFor would otherwise subtract from the room.
  return std::max<int64_t>(0, cells - std::ranges::count(role.items(), barn, &proto::Item::barn_type));
}

// Changes a role, and gathers the changes into one push.
class Ledger {
 public:
  // The role is the live one, so each change counts at once; Push merely tells the client.
  explicit Ledger(Context& context) : context_(context), role_(*context.player.mutable_role()) {}

  void Add(const Amount& gain) {
    const row::Item& item = Required(context_.tables.GetConfigByID<row::Item>(gain.item));
    if (item.Type == proto::IT_Money) {
      // The total of a currency stops at the int32 limit and the rest of the gain is dropped: with
      // 2,147,483,600 held, a gain of 100 stores 47.
      Store(item, std::min(gain.count, kLargestStack - CountOf(context_.player, item.ID)), proto::BT_CURRENCY);
    } else {
      // The inner call runs first and fills the main warehouse; what it could not place is the
      // count for the temporary one.
      Require(Store(item, Store(item, gain.count, proto::BT_MAIN), proto::BT_TEMP) == 0, kWarehouseFull);
    }
    MirrorCurrency(gain.item);
  }

  // The newest stacks go first, which empties the temporary warehouse before the main one.
  void Take(const Amount& price) {
    int64_t left = price.count;
    // Going backwards lets a stack be deleted without shifting those still to be visited. Nothing
    // here refuses a shortage, so the caller must have checked the price, as Pay does.
    for (int i = role_.items_size() - 1; i >= 0 && left > 0; --i) {
      proto::Item& stack = *role_.mutable_items(i);
      if (stack.type() != price.item) continue;
      const int64_t taken = std::min<int64_t>(left, stack.num());
      left -= taken;
      // Recorded before the deletion, so that the client is told of the stack with its count at 0.
      Change(stack, -taken);
      if (stack.num() == 0) role_.mutable_items()->DeleteSubrange(i, 1);
    }
    MirrorCurrency(price.item);
  }

  // Takes from one stack; refuses if it holds fewer.
  void TakeFrom(int64_t stack_id, int64_t count) {
    const int index = IndexOf(stack_id);
    proto::Item& stack = *role_.mutable_items(index);
    // A negative count would add to the stack, so it is refused along with zero.
    Require(count > 0 && count <= stack.num(), kItemsNotEnough);
    // Read now, because the stack may be gone by the time its currency is mirrored.
    const int32_t type = stack.type();
    Change(stack, -count);
    if (stack.num() == 0) role_.mutable_items()->DeleteSubrange(index, 1);
    MirrorCurrency(type);
  }

  // Moves what fits of a stack of the temporary warehouse into the main one, and gives what stayed behind.
  int64_t MoveToMain(int64_t stack_id) {
    const int index = IndexOf(stack_id);
    Require(role_.items(index).barn_type() == proto::BT_TEMP);
    const row::Item& item = Required(context_.tables.GetConfigByID<row::Item>(role_.items(index).type()));
    const int64_t count = role_.items(index).num();
    // Store touches stacks of the main warehouse alone, so the one being moved still holds its
    // full count afterwards. With 30 in it and room for 20, left is 10 and the change below is 10
    // - 30 = -20.
    const int64_t left = Store(item, count, proto::BT_MAIN);
    const int moved_index = IndexOf(stack_id);
    proto::Item& stack = *role_.mutable_items(moved_index);
    Change(stack, left - count);
    if (stack.num() == 0) role_.mutable_items()->DeleteSubrange(moved_index, 1);
    return left;
  }

  // A piece of equipment is a stack of one that carries what the piece is; its id is the stack's.
  proto::EquipmentInfo TakePiece(int64_t equipment_id) {
    const int index = IndexOf(equipment_id);
    proto::Item& stack = *role_.mutable_items(index);
    Require(stack.barn_type() == proto::BT_MAIN && stack.has_equipment_info(), kItemsNotEnough);
    // A copy, since deleting the stack destroys the piece's data with it.
    proto::EquipmentInfo piece = stack.equipment_info();
    Change(stack, -stack.num());
    role_.mutable_items()->DeleteSubrange(index, 1);
    return piece;
  }

  void StorePiece(const proto::EquipmentInfo& piece) {
    const row::Item& item = Required(context_.tables.GetConfigByID<row::Item>(piece.config_id()));
    // NewStack does not look at the number of cells, so the room has to be checked here.
    Require(FreeCells(context_, proto::BT_MAIN) > 0, kWarehouseFull);
    proto::Item& stack = NewStack(item, proto::BT_MAIN);
    // NewStack gave the stack a fresh id; the piece's own goes back in, so that TakePiece finds it
    // by that id again.
    stack.set_id(piece.equipment_id());
    *stack.mutable_equipment_info() = piece;
    // A new stack holds 0 until now. Counting the piece last means that the pushed copy already
    // carries its id and data.
    Change(stack, 1);
  }

  // Fills up the stacks of each kind and closes the gaps between them, in the order of their kinds.
  void Repack() {
    // The map is sorted by item id, which sets the order in which the kinds are stored again.
    std::map<int32_t, int64_t> counts;
    for (const proto::Item& stack : role_.items()) {
      if (stack.barn_type() == proto::BT_MAIN) counts[stack.type()] += stack.num();
    }
    // All main stacks go before any comes back, so that the cells are handed out from 0 again.
    // Stacks of 30 and 40 with a limit of 50 return as 50 and 20.
    for (int i = role_.items_size() - 1; i >= 0; --i) {
      proto::Item& stack = *role_.mutable_items(i);
      if (stack.barn_type() != proto::BT_MAIN) continue;
      Change(stack, -stack.num());
      role_.mutable_items()->DeleteSubrange(i, 1);
    }
    for (const auto& [type, count] : counts) {
      Require(Store(Required(context_.tables.GetConfigByID<row::Item>(type)), count, proto::BT_MAIN) == 0);
    }
  }

  void Set(proto::PropertyType type, int64_t value) {
    // Refuses a type that the role has no property for; none is added.
    proto::RoleProperty& property = Required(FindBy(role_.mutable_properties(), &proto::RoleProperty::type, type));
    const int64_t diff = value - property.value();
    if (diff == 0) return;
    property.set_value(value);
    // The message gets a copy with the new value, and the difference is set on that copy, not on
    // the role's property.
    proto::RoleProperty& told = *task_.mutable_role_drop()->add_properties() = property;
    told.set_diff(static_cast<int32_t>(diff));
  }

  void Push() {
    // The drop exists once Change or Set has recorded something, so a Ledger that changed nothing
    // sends nothing.
    if (task_.has_role_drop()) context_.Push(task_);
  }

 private:
  int IndexOf(int64_t stack_id) const {
    const auto found = std::ranges::find(role_.items(), stack_id, &proto::Item::id);
    Require(found != role_.items().end(), kItemsNotEnough);
    return static_cast<int>(found - role_.items().begin());
  }

  // Gives what did not fit.
  int64_t Store(const row::Item& item, int64_t count, proto::BarnType barn) {
    const auto fill = [&](proto::Item& stack) {
      // Counts down what is left to place. With a limit of 99, a gain of 50 puts 19 on a stack of
      // 80 and leaves 31 for a new one. A full stack gives 0 and is passed over.
      const int64_t added = std::min(count, StackSize(item) - stack.num());
      if (added <= 0) return;
      count -= added;
      Change(stack, added);
    };
    for (proto::Item& stack : *role_.mutable_items()) {
      if (stack.type() == item.ID && stack.barn_type() == barn) fill(stack);
    }
    while (count > 0 && FreeCells(context_, barn) > 0) fill(NewStack(item, barn));
    return count;
  }

  // The stack starts with a count of 0 and is not yet recorded for the push; the caller does both
  // through Change.
  proto::Item& NewStack(const row::Item& item, proto::BarnType barn) {
    // Looked for before the stack joins the list, so that the new stack cannot occupy a cell in
    // the search itself.
    const int32_t index = FirstFreeCell(barn);
    proto::Item& stack = *role_.add_items();
    stack.set_id(context_.NewId());
    stack.set_type(item.ID);
    stack.set_capacity(item.Piles);
    stack.set_barn_type(barn);
    stack.set_index(index);
    if (const auto piece = context_.tables.GetConfigByID<row::Equip>(item.ID)) {
      proto::EquipmentInfo& info = *stack.mutable_equipment_info();
      info.set_equipment_id(stack.id());
      info.set_config_id(item.ID);
      info.set_durability(piece->Durability);
    }
    return stack;
  }

  // The lowest number that no stack of the bag uses: with cells 0, 1 and 3 taken it gives 2. It
  // knows no upper limit, so FreeCells must be asked first.
  int32_t FirstFreeCell(proto::BarnType barn) const {
    int32_t index = 0;
    const auto is_there = [&](const proto::Item& stack) { return stack.barn_type() == barn && stack.index() == index; };
    while (std::ranges::any_of(role_.items(), is_there)) ++index;
    return index;
  }

  // Counts change through here so that none goes untold. A stack changed twice is recorded twice,
  // each time with the count it had then.
  void Change(proto::Item& stack, int64_t diff) {
    stack.set_num(static_cast<int32_t>(stack.num() + diff));
    proto::Item& told = *task_.mutable_role_drop()->add_items() = stack;
    told.set_diff(static_cast<int32_t>(diff));
  }

  // Sets the property from the sum of all stacks instead of adding a difference, so the two cannot
  // drift apart. Other items are left alone.
  void MirrorCurrency(int32_t item) {
    const auto type = PropertyOfCurrency(*context_.tables.Constants(), item);
    if (type) Set(*type, CountOf(context_.player, item));
  }

  Context& context_;
  proto::Role& role_;
  proto::Task_RoleDrop task_;
};

void RaiseCityLevel(Context& context, Ledger& ledger) {
  int32_t level = CityLevelOf(context.player);
  // One gain can pass several levels. If level 4 needs 100 and level 5 needs 250, a level 3 city
  // with 300 gets both rewards; the experience is compared as a total and not used up.
  while (const auto next = FindCityLevel(context, level + 1)) {
    // Read anew each round, because a level's rewards may themselves bring city experience.
    if (PropertyOf(context.player, proto::EXP) < next->Exp) break;
    ++level;
    for (const Amount& gain : AmountsOf(next->LevelUPRewardItem, next->LevelUPRewardItemNumber)) ledger.Add(gain);
  }
  ledger.Set(proto::Level, level);
}

// The first item of which there is too little, or 0. A price may name an item twice.
int32_t FirstShortage(const Player& player, const Amounts& price) {
  std::map<int32_t, int64_t> needed;
  for (const Amount& each : price) {
    // Adds up the entries of the same item: a price of 3 and then 4 with 6 held passes at 3 and
    // falls short at 7. A negative count is reported as a shortage, so it cannot turn a payment
    // into a gain.
    if (each.count < 0 || (needed[each.item] += each.count) > CountOf(player, each.item)) return each.item;
  }
  return 0;
}

}  // namespace

Amounts AmountsOf(const std::vector<int32_t>& items, const std::vector<int32_t>& counts) {
  Amounts amounts;
  for (size_t i = 0; i < items.size(); ++i) {
    // Both lists are read at the same position. A named item without a count makes at() throw,
    // while an entry without an item needs no count.
    if (items[i] > 0) amounts.push_back({items[i], counts.at(i)});
  }
  return amounts;
}

int64_t CountOf(const Player& player, int32_t item) {
  int64_t count = 0;
  for (const proto::Item& stack : player.role().items()) {
    if (stack.type() == item) count += stack.num();
  }
  return count;
}

bool CanPay(const Player& player, const Amounts& price) { return FirstShortage(player, price) == 0; }

void Pay(Context& context, const Amounts& price) {
  // The whole price is checked before the first stack is touched. The first short item picks the
  // error, with coins and diamonds having their own.
  const int32_t shortage = FirstShortage(context.player, price);
  Require(shortage != context.tables.Constants()->COINID, proto::GoldNotEnough);
  Require(shortage != context.tables.Constants()->DIAMONDID, kDiamondsNotEnough);
  Require(shortage == 0, kItemsNotEnough);
  Ledger ledger(context);
  for (const Amount& each : price) ledger.Take(each);
  ledger.Push();
}

void Pay(Context& context, const Amounts& price, bool use_diamonds) {
  if (!use_diamonds) return Pay(context, price);
  const int32_t diamond = context.tables.Constants()->DIAMONDID;
  // What is still unspent of each item, so that an item named twice is not counted as owned twice.
  std::map<int32_t, int64_t> left;
  Amounts owned;
  int64_t diamonds = 0;
  for (const Amount& each : price) {
    Require(each.count >= 0, kItemsNotEnough);
    auto [place, _] = left.try_emplace(each.item, CountOf(context.player, each.item));
    // Diamonds cannot stand in for missing diamonds, so they are asked in full and the Pay below
    // refuses if they are short.
    const int64_t taken = each.item == diamond ? each.count : std::min(each.count, place->second);
    place->second -= taken;
    if (taken > 0) owned.push_back({each.item, taken});
    if (taken == each.count) continue;
    // Of a price of 10 with 4 held, 4 are paid and the missing 6 are turned into diamonds.
    const int64_t cost = DiamondsFor(context, {each.item, each.count - taken});
    Require(cost > 0, kItemsNotEnough);
    diamonds += cost;
  }
  // May be a second entry for diamonds; FirstShortage sums it with the first.
  if (diamonds > 0) owned.push_back({diamond, diamonds});
  Pay(context, owned);
}

int64_t DiamondsFor(const Context& context, const Amount& amount) {
  return amount.count > 0 ? game::DiamondsForItem(context.tables, amount.item, amount.count) : 0;
}

void TakeFromStack(Context& context, int64_t stack_id, int64_t count) {
  Ledger ledger(context);
  ledger.TakeFrom(stack_id, count);
  ledger.Push();
}

int64_t MoveToMainWarehouse(Context& context, int64_t stack_id) {
  Ledger ledger(context);
  const int64_t left = ledger.MoveToMain(stack_id);
  ledger.Push();
  return left;
}

proto::EquipmentInfo TakePiece(Context& context, int64_t equipment_id) {
  Ledger ledger(context);
  proto::EquipmentInfo piece = ledger.TakePiece(equipment_id);
  ledger.Push();
  return piece;
}

void StorePiece(Context& context, const proto::EquipmentInfo& piece) {
  Ledger ledger(context);
  ledger.StorePiece(piece);
  ledger.Push();
}

void RepackWarehouse(Context& context) {
  Ledger ledger(context);
  ledger.Repack();
  ledger.Push();
}

bool HasRoomFor(const Context& context, const Amount& amount) {
  const row::Item& item = Required(context.tables.GetConfigByID<row::Item>(amount.item));
  if (item.Type == proto::IT_Money) return true;
  // Two free cells with a limit of 50 and a stack of 30 give 100 + 20 = 120. The temporary
  // warehouse is left out, so Grant may still succeed where this says no.
  int64_t room = FreeCells(context, proto::BT_MAIN) * StackSize(item);
  for (const proto::Item& stack : context.player.role().items()) {
    if (stack.type() == item.ID && stack.barn_type() == proto::BT_MAIN) room += StackSize(item) - stack.num();
  }
  return room >= amount.count;
}

namespace {

// A city's first experience that the player is shown ends its apprenticeship, which is celebrated instead of a level,
// so it stops short of one.
Amount HeldBelowNextLevel(const Context& context, Amount gain) {
  if (gain.item != context.tables.Constants()->ItemID_CityExp || PropertyOf(context.player, proto::EXP) > 0)
    return gain;
  const auto next = FindCityLevel(context, CityLevelOf(context.player) + 1);
  // If the next level needs 100, a first gain of 250 becomes 99.
  if (next && next->Exp > 0) gain.count = std::min<int64_t>(gain.count, next->Exp - 1);
  return gain;
}

}  // namespace

void Grant(Context& context, const Amounts& gains) {
  Ledger ledger(context);
  for (const Amount& gain : gains) {
    if (gain.count > 0) ledger.Add(gain);
  }
  // Comes after all gains, as any of them may be city experience, and before the push, so that the
  // new level travels with them.
  RaiseCityLevel(context, ledger);
  ledger.Push();
}

void Reward(Context& context, const Amounts& asked) {
  Amounts gains;
  // Must precede the Grant, which ends the state of having no experience that this looks for.
  for (const Amount& gain : asked) gains.push_back(HeldBelowNextLevel(context, gain));
  Grant(context, gains);
  proto::Task_RewardPackage package;
  for (const Amount& gain : gains) {
    if (gain.count <= 0) continue;
    proto::Item& item = *package.mutable_role_drop()->add_items();
    item.set_type(gain.item);
    // The total after the grant, while the difference below is what was granted for this entry;
    // both are capped to fit their fields.
    item.set_num(static_cast<int32_t>(std::min(CountOf(context.player, gain.item), kLargestStack)));
    item.set_diff(static_cast<int32_t>(std::min(gain.count, kLargestStack)));
  }
  if (package.has_role_drop()) context.Push(package);
}

void SetCount(Context& context, int32_t item, int64_t count) {
  // From 8 to 5 the difference is -3 and 3 are paid; an equal count does nothing.
  const int64_t diff = count - CountOf(context.player, item);
  if (diff > 0) Grant(context, {{item, diff}});
  if (diff < 0) Pay(context, {{item, -diff}});
}

int64_t PropertyOf(const Player& player, proto::PropertyType type) {
  const proto::RoleProperty* found = FindBy(player.role().properties(), &proto::RoleProperty::type, type);
  // A missing property reads as 0, whereas setting one refuses.
  return found ? found->value() : 0;
}

void SetProperty(Context& context, proto::PropertyType type, int64_t value) {
  Ledger ledger(context);
  ledger.Set(type, value);
  ledger.Push();
}

int32_t CityLevelOf(const Player& player) { return static_cast<int32_t>(PropertyOf(player, proto::Level)); }

// Levels are listed per race. Null beyond the last one, which is what ends the climb in
// RaiseCityLevel.
Ptr<const row::CityLevel> FindCityLevel(const Context& context, int32_t level) {
  return context.tables.FirstConfig<row::CityLevel>(
      [&](const row::CityLevel& each) { return each.Level == level && each.Race == context.player.role().race(); });
}

}  // namespace server
