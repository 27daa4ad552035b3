/*
 * Cuts a field list such as "width, key_" into "width" and "key", as views into the list's own
 * characters.
 */
#include "engine/base/records/fields.h"

#include "engine/base/text.h"

namespace engine {

std::vector<std::string_view> detail::SplitFieldNames(std::string_view list) {
  std::vector<std::string_view> names = SplitAny(list, ", ");
  for (std::string_view& name : names) {
    if (name.ends_with('_')) name.remove_suffix(1);
  }
  return names;
}

}  // namespace engine
