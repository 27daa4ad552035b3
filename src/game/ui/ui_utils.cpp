#include "game/ui/ui_utils.h"

#include "engine/base/text.h"
#include "game/config/rows.h"
#include "game/config/tables/constant_rows.h"

namespace game {

bool UIUtils::ParseVidozConsumeItem(int32_t& item_id, int32_t& item_num) {
  item_id = item_num = -1;
  const auto fields = Split(Constants()->VidOz_Dairy_Item, '|');
  if (fields.size() < 2) return false;
  const auto id = ParseNumber<int32_t>(fields[0]);
  const auto count = ParseNumber<int32_t>(fields[1]);
  item_id = id.value_or(0);
  item_num = count.value_or(0);
  return id && count;
}

}  // namespace game
