/*
 * Keeps one program-wide pointer to the config manager constructed last, which Current hands out
 * without owning it. The constructor registers the object and the destructor withdraws it.
 */
#include "game/config/excel_to_json_config_manager.h"

namespace game {
namespace {

struct CurrentConfigManager {
  const ExcelToJSONConfigManager* manager = nullptr;
};

}  // namespace

ExcelToJSONConfigManager::ExcelToJSONConfigManager(IConfigLoader& loader) : TableStore(loader) {
  Global<CurrentConfigManager>().manager = this;
}

ExcelToJSONConfigManager::~ExcelToJSONConfigManager() {
  // An older manager that dies must not clear the entry of a newer one.
  if (Current() == this) Global<CurrentConfigManager>().manager = nullptr;
}

Ptr<const ExcelToJSONConfigManager> ExcelToJSONConfigManager::Current() {
  return Global<CurrentConfigManager>().manager;
}

}  // namespace game
