/*
 * Looks both currency ids up in the constants table on every call.
 */
#include "game/data/consts.h"

#include "game/config/rows.h"
#include "game/config/tables/rows/constant_rows.h"

namespace game {

int32_t Consts::ID_DIAMOND() { return Constants()->DIAMONDID; }
int32_t Consts::ID_COIN() { return Constants()->COINID; }

}  // namespace game
