#pragma once

#include <array>
#include <bitset>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace game {

// The bad-word filter: finds the dictionary's words in a text, ignoring Latin case and the punctuation and symbols
// between their letters, and masks them. It works in UTF-16 units, and its tables cover every one of them.
class IllegalWordDetection {
 public:
  static constexpr size_t kUnits = 65536;

  // `Global<IllegalWordDetection>()`.
  static IllegalWordDetection& S();

  void Init(const std::vector<std::string>& words);
  bool IsEmpty() const { return wordsSet.empty(); }
  // From the start of each word found, in UTF-16 units, to its length, skipped units included.
  std::map<size_t, size_t> DetectIllegalWords(std::u16string_view text);
  // UTF-8 in and out; every unit of every word found becomes the mask's first.
  std::string Filter(std::string_view text, char16_t mask = u'*');

  static std::u16string OriginalToLower(std::u16string_view text);
  static bool EnsuranceLower(std::u16string_view text);

 private:
  std::unordered_set<std::u16string> wordsSet;
  std::array<uint8_t, kUnits> fastCheck{};
  std::array<uint8_t, kUnits> fastLength{};
  // The longest word starting with a unit, in full.
  std::array<uint16_t, kUnits> startCache{};
  std::bitset<kUnits> endCache;
  std::bitset<kUnits> SkipBitArray;
  std::u16string dectectedBuffer;
};

}  // namespace game
