// Any bytes give trees or a TreeError, and trees that have been through the store once are not changed by it again.
#include <cstdint>
#include <cstdlib>

#include "game/ai/data/tree_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace game::ai;
  std::vector<TreeStore> records;
  try {
    records = ReadTreeStore({reinterpret_cast<const char*>(data), size});
  } catch (const TreeError&) {
    return 0;
  }
  const std::string settled = WriteTreeStore(ReadTreeStore(WriteTreeStore(records)));
  if (WriteTreeStore(ReadTreeStore(settled)) != settled) std::abort();
  return 0;
}
