/*
 * Three CommissionTag methods whose bodies only call Unbuilt; drawing a commission tag runs into
 * them.
 */
#include "engine/base/unbuilt.h"

#include "game/castle/tips/screen_tips.h"

namespace game {

void CommissionTag::SetNameAndID(std::string_view, int32_t, int32_t, bool) { Unbuilt(); }
void CommissionTag::UpdateData() { Unbuilt(); }
void CommissionTag::UpdateTagState(bool) { Unbuilt(); }

}  // namespace game
