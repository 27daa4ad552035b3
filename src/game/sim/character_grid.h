#pragma once

#include <cstdint>
#include <vector>

#include "game/core/math/u_vector.h"
#include "game/sim/sim_fwd.h"

namespace game::sim {

// Where the characters of a state stand, by squares of the ground, so that a search near one of them reads only those
// close by rather than the whole crowd. What it learnt holds until a character joins or leaves the state, or one of
// them moves: the view counts the moves.
class CharacterGrid {
 public:
  // The characters with a view whose centres may stand within `reach` of `centre` along the ground, in the order of
  // `GState::Each`. Those that are disabled come too; any of them may still fail a test of its own.
  const std::vector<Character*>& Near(const GState& state, uint64_t moves, UVector3 centre, float reach);
  // The largest size among them, which is each one's size when it joined.
  float LargestSize(const GState& state, uint64_t moves);

 private:
  struct Entry {
    size_t place;
    Character* character;
  };

  void Update(const GState& state, uint64_t moves);
  void Build(const GState& state, bool has_joined);

  const GState* state_ = nullptr;
  uint32_t places_version_ = 0;
  uint64_t moves_ = 0;
  // The squares, row by row from the corner of the least x and z, each of its characters in the order of their places.
  float left_ = 0, bottom_ = 0, side_ = 1;
  int columns_ = 0, rows_ = 0;
  std::vector<uint32_t> square_starts_;
  std::vector<Entry> entries_;
  // Those that stand nowhere on the ground, which every search must look at.
  std::vector<Entry> astray_;
  float largest_size_ = 0;
  std::vector<Entry> found_entries_;
  std::vector<Character*> found_;
};

}  // namespace game::sim
