// Any text gives a tree or a ContentError, and a tree can be written in both forms and read again.
#include <cstdint>
#include <cstdlib>

#include "game/ai/data/tree_store.h"
#include "game/ai/data/tree_xml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace game::ai;
  TreeStore record;
  try {
    record.node = ReadTreeXml({reinterpret_cast<const char*>(data), size});
  } catch (const engine::ContentError&) {
    return 0;
  }
  const size_t children = record.node->childs.size();
  if (ReadTreeXml(WriteTreeXml(record.node))->childs.size() != children) std::abort();
  if (ReadTreeStore(WriteTreeStore({&record, 1})).at(0).node->childs.size() != children) std::abort();
  return 0;
}
