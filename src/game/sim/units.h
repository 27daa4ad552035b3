// Data holds whole numbers in small units; the simulation computes in seconds, metres and fractions.
#pragma once

namespace game::sim {

constexpr float FromMilliseconds(auto milliseconds) { return static_cast<float>(milliseconds) / 1000.f; }
constexpr float FromCentimetres(auto centimetres) { return static_cast<float>(centimetres) / 100.f; }
// Rates and chances are in 1/100000.
constexpr float FromRate(auto rate) { return static_cast<float>(rate) / 100000.f; }

}  // namespace game::sim
