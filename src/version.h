#pragma once

namespace game {

// The program's version, as "major.minor.patch".
extern const char* const kProgramVersion;

}  // namespace game
