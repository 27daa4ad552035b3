#pragma once

#include <string>

namespace game {

// 32 random hex digits, in groups of 8-4-4-4-12.
std::string NewGuidText();

}  // namespace game
