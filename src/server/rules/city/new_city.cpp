// What a new player starts with, from the role that the player creates.
#include "engine/base/text.h"
#include "game/config/tables/rows/avatar_rows.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "server/rules/buildings/buildings.h"
#include "server/rules/economy/goods.h"
#include "server/rules/riskers/riskers.h"

namespace server {
namespace {

// Handles the request that creates a role and builds the new player's city around it. CreateRole
// checks the request first, writes the chosen name and race to the role, and then runs the
// new-player hooks; FoundCity is one of them and reads those two fields. FoundCity fills in the
// role, then adds buildings, people and stock, and the first person added becomes the lead, whose
// id the role keeps. After the hooks, CreateRole finds the lead by that id, gives it the requested
// look and clothes, and adds the chosen partner.
constexpr int32_t kAnyRace = -1;
constexpr int32_t kFirstBlock = 1;
constexpr int32_t kStartingStockDrop = 1;
constexpr int32_t kNoPartner = -1;
// As long as the creation window's name field lets a name be.
constexpr size_t kLongestRoleName = 12;
// A partner's name is a given and a family name, as the creation window rolls it.
constexpr size_t kLongestPartnerName = 20;

// The client takes over no property that the role did not come with, so it has them all.
void AddRole(Player& player) {
  proto::Role& role = *player.mutable_role();
  role.set_id(player.id());
  // The account name stands in when no name was set; CreateRole has set one by the time its hooks
  // run. The city name is copied afterwards, so it gets whichever name won.
  if (role.name().empty()) role.set_name(player.account());
  role.set_city_name(role.name());
  for (int type = proto::PropertyType_MIN; type <= proto::PropertyType_MAX; ++type) {
    // The loop walks the numbers between the lowest and highest type, and numbers in a gap of the
    // enum are skipped.
    if (!proto::PropertyType_IsValid(type)) continue;
    proto::RoleProperty& property = *role.add_properties();
    property.set_type(static_cast<proto::PropertyType>(type));
    property.set_value(type == proto::Level ? 1 : 0);
  }
}

// Reads the role's race, which must therefore be set before the hooks run. A default building
// whose Race is -1 goes to both races, while one with another value goes to that race alone.
void AddDefaultBuildings(Context& context) {
  proto::BlockInfo& block = *context.player.add_blocks();
  block.set_id(context.NewId());
  block.set_config_id(kFirstBlock);
  block.set_block_status(proto::BS_UNLOCKED);
  for (const auto each : context.tables.GetConfigs<row::DefaultBuilding>()) {
    if (each->Race != kAnyRace && each->Race != context.player.role().race()) continue;
    const auto position = PositionAt(each->PositionX, each->PositionY, static_cast<proto::Rotation>(each->Rotate));
    AddBuilding(context, each->BuildingID, each->BuildingLevel, position).set_is_default_building(true);
  }
  // Runs once, after the last building is in place, so that the totals take in the whole set.
  RefreshCityTotals(context);
}

// The constant is a list of preset ids such as "3|7", and its order matters: the first id, here 3,
// becomes the lead. An entry that is no number throws at value(). With an empty list the role gets
// no risker_id.
void AddDefaultPeople(Context& context) {
  for (const std::string_view preset : engine::SplitAny(context.tables.Constants()->Give_Default_People, "|")) {
    AddRisker(context, engine::ParseNumber<int32_t>(preset).value());
  }
  if (context.player.riskers().empty()) return;
  proto::RiskerInfo& lead = *context.player.mutable_riskers(0);
  lead.set_is_lead(true);
  lead.set_risker_type(proto::RT_Lead);
  lead.set_name(context.player.role().name());
  context.player.mutable_role()->set_risker_id(lead.risker_id());
}

// Coins and diamonds come from the constants, and further goods from the drop row with DropID 1.
// If there is no such row, the player starts with the money alone.
void AddStartingStock(Context& context) {
  const row::ConstantValue& constants = *context.tables.Constants();
  Grant(context, {{constants.COINID, constants.DEFAULT_GOLD}, {constants.DIAMONDID, constants.DEFAULT_DIAMOND}});
  const auto stock =
      context.tables.FirstConfig<row::Drop>([](const row::Drop& drop) { return drop.DropID == kStartingStockDrop; });
  if (stock) Grant(context, AmountsOf(stock->RewardIDs, stock->RewardNums));
}

// AddRole comes before AddDefaultPeople, because the lead takes its name from the role and AddRole
// may still have to fill that name in.
void FoundCity(Context& context) {
  AddRole(context.player);
  AddDefaultBuildings(context);
  AddDefaultPeople(context);
  AddStartingStock(context);
}
ON_NEW_PLAYER(FoundCity, Turn::kFirst);

// Both races have a castle of their own.
bool HasCastle(proto::RaceType race) { return race == proto::RT_Human || race == proto::RT_Sprite; }

// Trims before it measures, so outer spaces neither count nor get stored: "  Ann  " becomes "Ann",
// with a length of 3. The length is in code points, not bytes, so accented letters count once when
// they are single code points. A name of nothing but spaces fails the request.
std::string RoleNameOf(std::string_view typed, size_t longest = kLongestRoleName) {
  const std::string_view name = engine::Trim(typed);
  Require(!name.empty() && engine::CodePointCount(name) <= longest);
  return std::string(name);
}

// What the creation window dresses a body in: a coat, trousers or shoes.
Ptr<const row::Equip> BodyPiece(const World& world, int32_t id) {
  const auto piece = world.tables.GetConfigByID<row::Equip>(id);
  // An unknown id gives a null piece, which the first test catches before Type is read.
  const bool is_body = piece && (piece->Type == proto::EP_CLOTHES || piece->Type == proto::EP_TROUSERS ||
                                 piece->Type == proto::EP_SHOES);
  Require(is_body);
  return piece;
}

// Null means that no partner was asked for. A partner that is unknown, not marked as one, or of
// another race fails the request instead of being ignored.
Ptr<const row::DefaultPeople> PartnerOf(const World& world, const proto::C2S_CreateRole& request) {
  if (request.defaulte_people_id() == kNoPartner) return nullptr;
  const auto partner = world.tables.GetConfigByID<row::DefaultPeople>(request.defaulte_people_id());
  Require(partner && partner->Partner == 1 && partner->RaceId == request.race_type());
  return partner;
}

// Adds up the parameters of every row, so rows with 3 and 5 of them give 8. CreateRole takes the
// sum as the upper limit for the face values that a request may send.
size_t CountFaceKeys(const World& world) {
  size_t count = 0;
  for (const auto& row : world.tables.GetConfigs<row::MorpherKey>()) count += row->Param.size();
  return count;
}

// Puts on a piece in place of whatever its slot held.
void Wear(Context& context, proto::RiskerInfo& lead, const row::Equip& piece) {
  auto* body =
      FindBy(context.player.mutable_equipment_bodies(), &proto::PeopleEquipmentBody::risker_id, lead.risker_id());
  // The lead has no record of worn equipment until its first piece, so one is made here.
  if (!body) {
    body = context.player.add_equipment_bodies();
    body->set_risker_id(lead.risker_id());
  }
  auto& worn = *body->mutable_equipment_infos();
  for (auto each = worn.begin(); each != worn.end();) {
    const auto held = context.tables.GetConfigByID<row::Equip>(each->config_id());
    // A worn piece whose row cannot be found has no known slot, and it stays on.
    if (!held || held->Type != piece.Type) {
      ++each;
      continue;
    }
    // The lead lists its equipment ids separately from the body record. The id must leave that
    // list before the piece is erased, since it is read from the piece.
    auto& worn_ids = *lead.mutable_risker_equip_id();
    worn_ids.erase(std::remove(worn_ids.begin(), worn_ids.end(), each->equipment_id()), worn_ids.end());
    // erase returns the piece after the removed one, so this branch must not advance the iterator
    // itself.
    each = worn.erase(each);
  }
  proto::EquipmentInfo& made = *body->add_equipment_infos();
  made.set_equipment_id(context.NewId());
  made.set_config_id(piece.ID);
  made.set_durability(piece.Durability);
  lead.add_risker_equip_id(made.equipment_id());
}

// The lead looks as the player made it: the body of its race and sex, with the look as sent, which the figure clamps.
void Shape(Context& context, proto::RiskerInfo& lead, const proto::C2S_CreateRole& request,
           const std::vector<Ptr<const row::Equip>>& pieces) {
  lead.set_risker_sex(request.sex_type());
  lead.set_risker_race(request.race_type());
  lead.clear_risker_res();
  *lead.mutable_custom_avatar() = request.custom_avatar();
  // Pieces go on in the order sent, so of two coats in one request the later one stays.
  for (const auto& piece : pieces) Wear(context, lead, *piece);
}

void CreateRole(Context& context, const proto::C2S_CreateRole& request, proto::S2C_CreateRole& reply) {
  // A player creates a role once; the mutable_role call below is what makes this test fail the
  // next time.
  Require(!context.player.has_role());
  Require(request.sex_type() == proto::ST_Male || request.sex_type() == proto::ST_Female);
  Require(HasCastle(request.race_type()));
  const std::string name = RoleNameOf(request.player_name());
  std::vector<Ptr<const row::Equip>> pieces;
  for (const int32_t id : request.equipment_ids()) pieces.push_back(BodyPiece(context, id));
  const auto partner = PartnerOf(context, request);
  // The checks down to this one come before the first write to the player.
  Require(static_cast<size_t>(request.custom_avatar().morpher_data_size()) <= CountFaceKeys(context));

  proto::Role& role = *context.player.mutable_role();
  role.set_name(name);
  role.set_race(request.race_type());
  // Name and race must be set by now, because the hooks read them. The hooks also set the role's
  // risker_id, which the lookup of the lead below depends on.
  RunHooks(kNewPlayer, context);
  context.pushes.clear();  // the client asks for its city when it enters it

  proto::RiskerInfo& lead = RiskerById(context, role.risker_id());
  Shape(context, lead, request, pieces);
  reply.set_risker_id(lead.risker_id());
  if (!partner) return;
  proto::RiskerInfo& mate = AddRisker(context, partner->ID);
  // A blank partner name keeps the one that AddRisker gave; another is trimmed and held to 20 code
  // points.
  if (!engine::Trim(request.cooperate()).empty()) mate.set_name(RoleNameOf(request.cooperate(), kLongestPartnerName));
}
RULE(CreateRole);

}  // namespace
}  // namespace server
