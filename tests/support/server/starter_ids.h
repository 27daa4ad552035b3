// The rows of the starter game, as docs/starter_game.md describes them.
#pragma once

#include <cstdint>

namespace test {

// BuildingData
inline constexpr int32_t kTownHall = 1, kFarm = 2, kHouse = 3, kBakery = 4, kWorkshop = 6, kShop = 7, kMine = 8;
inline constexpr int32_t kSmithy = 9;
inline constexpr int32_t kWarehouse = 1020102, kDirtRoad = 11, kStoneRoad = 12;
inline constexpr int32_t kFlowerBed = 21, kLindenTree = 22, kLantern = 23, kFountain = 24, kFence = 25;

constexpr int32_t LevelId(int32_t building, int32_t level) { return building + 100 * (level - 1); }

// Item; a recipe has the id of its product.
inline constexpr int32_t kGold = 1, kDiamond = 2, kCityExp = 3;
inline constexpr int32_t kWood = 101, kStone = 102, kClay = 103, kIronOre = 104, kCrystal = 105;
inline constexpr int32_t kWheat = 106, kCarrot = 107, kApple = 108, kMilk = 109, kWool = 110;
inline constexpr int32_t kBread = 201, kCarrotSoup = 202, kCheese = 203, kApplePie = 204, kCake = 205;
inline constexpr int32_t kPlank = 206, kBrick = 207, kNails = 208, kCloth = 209, kChair = 210;

// Equipment that the smithy makes: a series of swords and one of helms, and boots; the maps of the first two
inline constexpr int32_t kIronSword = 3101, kSteelSword = 3102, kKnightBlade = 3103, kIronHelm = 3201,
                         kSteelHelm = 3202;
inline constexpr int32_t kLeatherBoots = 3301, kSwordMap = 5001, kHelmMap = 5002, kSwordSeries = 1;
inline constexpr int32_t kHelmSeries = 2;

// PeopleProfession
inline constexpr int32_t kSquire = 1, kVillager = 2, kKnight = 3, kArcher = 4, kFarmer = 8, kArtisan = 9;

// DefaultPeople, and the `config_id` of the adventurer made from each.
inline constexpr int32_t kLead = 1, kHazel = 2, kBram = 3, kMabel = 4, kFinn = 5, kNell = 6, kTobin = 7, kRowena = 8;

// LabourCommission: a harvest from the start, repairs from level 2 and a fair, a celebration, from level 3
inline constexpr int32_t kHarvest = 3001, kRepairs = 3002, kFair = 3003;

// QuestBase: a third house, then 30 bread, then a commission, then the town hall at level 2 (the quest that the
// coins call attention to); and, from level 2, a ninth adventurer
inline constexpr int32_t kMoreRoofs = 1, kFullLarder = 2, kHelpingHands = 3, kGranderHall = 1510205, kNewFace = 4;

// Open
inline constexpr int32_t kNewLandFeature = 5, kPromotionFeature = 6, kHarpFeature = 9, kCommissionFeature = 13;
inline constexpr int32_t kSmithyFeature = 20;

}  // namespace test
