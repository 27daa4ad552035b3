#pragma once

#include <string>
#include <string_view>

namespace engine {

// Small values that outlast the program, in a file of the home folder that only its owner can read. Changes are
// saved at the end of the frame. A value of another type than the one asked for counts as absent.
class Preferences {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetText(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetText(std::string_view key, std::string_view value);

  static bool Has(std::string_view key);
  static void Remove(std::string_view key);
  static void Clear();

  static void Save();
};

}  // namespace engine
