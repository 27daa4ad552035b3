#pragma once

#include <string>

#include "engine/base/fields.h"

namespace game {

// One entry of a language's XML text file.
struct AddKey {
  std::string Key, Text;
  FIELDS(Key, Text)
};

}  // namespace game
