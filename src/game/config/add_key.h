#pragma once

#include <string>

#include "engine/base/records/fields.h"

namespace game {

// One entry of a language's XML text file.
struct AddKey {
  std::string Key, Text;
  FIELDS(Key, Text)
};

}  // namespace game
