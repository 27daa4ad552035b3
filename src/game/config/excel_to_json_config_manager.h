#pragma once

#include "game/config/tables/table_store.h"
#include "game/core/prelude.h"

namespace game {

// The client's tables. Main thread only.
class ExcelToJSONConfigManager : public TableStore {
 public:
  explicit ExcelToJSONConfigManager(IConfigLoader& loader);
  ~ExcelToJSONConfigManager();

  // The manager that was constructed last; none once that is gone.
  static Ptr<const ExcelToJSONConfigManager> Current();
};

}  // namespace game
