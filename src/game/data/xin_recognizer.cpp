/*
 * Counts what a building has gained since its window last saved what it saw: the present number,
 * read from the player's data, less the one kept in the preferences. A global table maps window
 * class names to makers, and attaching looks up the maker and gives the window's root a fresh
 * recognizer. That recognizer knows no building until its own Set method binds it, so binding must
 * come before asking what is new or saving.
 */
#include "game/data/xin_recognizer.h"

#include "engine/platform/preferences.h"
#include "game/config/rows.h"
#include "game/core/log/debuger.h"
#include "game/core/text/type_name.h"
#include "game/data/models/building_info_data.h"
#include "game/data/player_data_manager.h"

namespace game {
namespace {

constexpr int32_t kNoFunction = -1;

struct RecognizerTypes {
  // Registering one of these four names again changes nothing, since emplace leaves an existing
  // entry alone.
  std::map<std::string, XinRecognizer::Maker, std::less<>> by_window = {
      {"UUIEquipMake", MakeShared<ProductionLineRecognizer>},
      {"UIBuildingView", MakeShared<ProductionLineRecognizer>},
      {"UIRooms", MakeShared<BuildingLiveHouseRecognizer>},
      {"UUIBuildingSale", MakeShared<BuildingLevelRecognizer>},
  };
};

// The id of the function's row in the first level row, in file order, of the building's kind.
int32_t GetBuildingLevelFuncParam(int64_t building_id, proto::BuildingFuncType type) {
  const auto building = PlayerDataManager::S().GetBuildingById(building_id);
  if (!building) return kNoFunction;
  const auto level =
      FindRow<row::BuildingLevel>([&](const auto& each) { return each.BuidlingID == building->Config()->ID; });
  if (!level || !Contains(level->FunctionTypes, type)) return kNoFunction;
  // The two lists run side by side: a type found at index 1 takes the second param. A params list
  // too short for that index gives kNoFunction.
  return level->FunctionParams.Or(std::ranges::find(level->FunctionTypes, type) - level->FunctionTypes.begin(),
                                  kNoFunction);
}

int32_t FirstSlotCount(int64_t building_id) {
  int32_t id = GetBuildingLevelFuncParam(building_id, proto::BFT_Product);
  // Both functions lead to the same product table, so the equipment one is asked only where the
  // building has no production.
  if (id == kNoFunction) id = GetBuildingLevelFuncParam(building_id, proto::BFT_Equip);
  if (id == kNoFunction) return 0;
  if (const auto product = FindRow<row::BuildingProduct>(id)) return product->OriginProductSlot;
  Debuger::LogErrorFormat("BuildingProduct table not exist id : {0}", id);
  return 0;
}

}  // namespace

// Of the player too: every player's buildings count their ids from the same start, and players share the device.
std::string BuildingRecognizer::Key() const {
  // typeid of *this names the derived class, so two kinds of recognizer on one building keep
  // separate numbers.
  return TextUtility::Format("{0}:{1}:{2}", PlayerDataManager::S().PlayerID(), building_id_, TypeName(typeid(*this)));
}

void BuildingRecognizer::Bind(int64_t building_id, int32_t base) {
  // The id is set first because Key() reads it. With a base of 2, a stored 1 becomes 2 and a
  // stored 3 stays 3.
  building_id_ = building_id;
  seen_ = std::max(Preferences::GetInt(Key()), base);
}

void BuildingRecognizer::SaveState() {
  seen_ = Current();
  Preferences::SetInt(Key(), seen_);
}

void ProductionLineRecognizer::SetBuildingView(int64_t building_id) { Bind(building_id, FirstSlotCount(building_id)); }

int32_t ProductionLineRecognizer::Current() const {
  const auto building = PlayerDataManager::S().GetBuildingById(building_id_);
  return building ? static_cast<int32_t>(building->ProductionList().size()) : 0;
}

void BuildingLiveHouseRecognizer::SetBuildingViewId(int64_t building_id) {
  const auto house = FindRow<row::BuildingLiveHouse>(GetBuildingLevelFuncParam(building_id, proto::BFT_House));
  Bind(building_id, house ? house->RoomProvide : 0);
}

int32_t BuildingLiveHouseRecognizer::Current() const {
  const auto building = PlayerDataManager::S().GetBuildingById(building_id_);
  return building ? building->RoomProvide() : 0;
}

int32_t BuildingLevelRecognizer::Current() const {
  const auto building = PlayerDataManager::S().GetBuildingById(building_id_);
  // A building that is not found reports the level last seen, so the difference is 0 and nothing
  // counts as new.
  return building ? building->Level() : seen_;
}

void XinRecognizer::RegisterRecognizerType(std::string window_class, Maker make) {
  Global<RecognizerTypes>().by_window.emplace(std::move(window_class), std::move(make));
}

XinRecognizer::Maker XinRecognizer::GetRecognizerType(std::string_view window_class) {
  const auto& types = Global<RecognizerTypes>().by_window;
  const auto found = types.find(window_class);
  return found == types.end() ? nullptr : found->second;
}

Ref<XinRecognizer> XinRecognizer::AttachXinRecognizer(std::string_view window_class, Node& window_root) {
  const Maker make = GetRecognizerType(window_class);
  // Leaving here keeps a window without a recognizer free of the component.
  if (!make) return nullptr;
  const Ref<XinRecognizer> holder = window_root.Add<XinRecognizer>();
  holder->RegisterRecognizer(make());
  return holder;
}

void XinRecognizer::RegisterRecognizer(Shared<IXinRecognizer> recognizer) {
  recognizer_ = std::move(recognizer);
  // The recognizer must not be null, as it is called at once.
  recognizer_->InitState();
}

}  // namespace game
