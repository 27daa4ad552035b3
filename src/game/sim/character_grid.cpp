#include "game/sim/character_grid.h"

#include <algorithm>
#include <cmath>

#include "game/sim/elements/character.h"
#include "game/sim/kernel/g_state.h"

namespace game::sim {
namespace {

// About what a character sees around it. A scattered crowd gets larger squares, so that there are never many more of
// them than of characters.
constexpr float kLeastSide = 4;
constexpr int kMostSquaresAlong = 256;
// What a search takes in beyond its reach, so that no rounding in a test of distance can tell otherwise.
constexpr float kSpareShare = 1e-4f, kSpare = 1e-2f;

bool StandsOnGround(UVector3 position) { return std::isfinite(position.x) && std::isfinite(position.z); }

}  // namespace

const std::vector<Character*>& CharacterGrid::Near(const GState& state, uint64_t moves, UVector3 centre, float reach) {
  Update(state, moves);
  found_entries_ = astray_;
  const float spread = reach + std::abs(reach) * kSpareShare + kSpare;
  if (!StandsOnGround(centre) || !std::isfinite(spread)) {
    found_entries_.insert(found_entries_.end(), entries_.begin(), entries_.end());
  } else if (spread >= 0 && !entries_.empty()) {
    const auto square = [&](float at, float from, int count) {
      return static_cast<int>(std::clamp(std::floor((at - from) / side_), -1.f, static_cast<float>(count)));
    };
    const int first_column = std::max(0, square(centre.x - spread, left_, columns_));
    const int last_column = std::min(columns_ - 1, square(centre.x + spread, left_, columns_));
    const int first_row = std::max(0, square(centre.z - spread, bottom_, rows_));
    const int last_row = std::min(rows_ - 1, square(centre.z + spread, bottom_, rows_));
    for (int row = first_row; row <= last_row && first_column <= last_column; ++row) {
      const auto from = entries_.begin() + square_starts_[row * columns_ + first_column];
      const auto to = entries_.begin() + square_starts_[row * columns_ + last_column + 1];
      found_entries_.insert(found_entries_.end(), from, to);
    }
  }
  std::ranges::sort(found_entries_, {}, &Entry::place);
  found_.clear();
  for (const Entry& entry : found_entries_) found_.push_back(entry.character);
  return found_;
}

float CharacterGrid::LargestSize(const GState& state, uint64_t moves) {
  Update(state, moves);
  return largest_size_;
}

void CharacterGrid::Update(const GState& state, uint64_t moves) {
  const bool has_joined = &state != state_ || state.PlacesVersion() != places_version_;
  if (!has_joined && moves == moves_) return;
  state_ = &state;
  places_version_ = state.PlacesVersion();
  moves_ = moves;
  Build(state, has_joined);
}

// Sorted by square, and within a square by place, in two passes: one counts each square's characters, the other puts
// them in. A character keeps the size that it was made with, so sizes are only looked at again when somebody joins.
void CharacterGrid::Build(const GState& state, bool has_joined) {
  struct Standing {
    Entry entry;
    UVector3 position;
  };
  std::vector<Standing> standing;
  astray_.clear();
  if (has_joined) largest_size_ = 0;
  float right = 0, top = 0;
  state.EachPlaceOf<Character>([&](size_t place, Character& character) {
    if (!character.ElementView()) return;
    if (has_joined) largest_size_ = std::max(largest_size_, character.Size());
    const UVector3 position = character.Position();
    if (!StandsOnGround(position)) return astray_.push_back({place, &character});
    if (standing.empty()) left_ = right = position.x, bottom_ = top = position.z;
    left_ = std::min(left_, position.x), right = std::max(right, position.x);
    bottom_ = std::min(bottom_, position.z), top = std::max(top, position.z);
    standing.push_back({{place, &character}, position});
  });
  side_ = std::max({kLeastSide, (right - left_) / kMostSquaresAlong, (top - bottom_) / kMostSquaresAlong});
  const auto along = [&](float extent) {
    return std::clamp(static_cast<int>(extent / side_) + 1, 1, kMostSquaresAlong + 1);
  };
  columns_ = along(right - left_);
  rows_ = along(top - bottom_);
  const auto square_of = [&](UVector3 position) {
    const int column = std::min(columns_ - 1, static_cast<int>((position.x - left_) / side_));
    const int row = std::min(rows_ - 1, static_cast<int>((position.z - bottom_) / side_));
    return row * columns_ + column;
  };
  square_starts_.assign(static_cast<size_t>(columns_) * rows_ + 1, 0);
  for (const Standing& one : standing) ++square_starts_[square_of(one.position) + 1];
  for (size_t square = 1; square < square_starts_.size(); ++square)
    square_starts_[square] += square_starts_[square - 1];
  entries_.resize(standing.size());
  std::vector<uint32_t> next(square_starts_.begin(), square_starts_.end() - 1);
  for (const Standing& one : standing) entries_[next[square_of(one.position)]++] = one.entry;
}

}  // namespace game::sim
