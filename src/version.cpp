/*
 * Defines the version text from a macro that its header lacks.
 */
#include "version.h"

namespace game {

const char* const kProgramVersion = CASTELLAN_VERSION;

}  // namespace game
