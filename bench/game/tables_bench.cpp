// Loading and indexing a table should take no longer than a general JSON library takes merely to parse its text.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/config/tables/config_loader.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/table_store.h"

namespace bench {
namespace {

constexpr int kItemCount = 10'000;

class ManyItems : public game::IConfigLoader {
 public:
  // The text is built once, outside the timed loops. Placeholder {1} opens the array before the
  // first row and puts a comma before each later one, so no comma trails; doubled braces come out
  // as single ones.
  ManyItems() {
    for (int id = 1; id <= kItemCount; ++id) {
      text_ += fmt::format(
          R"({1}{{"ID": {0}, "Name": "Item_{0}_Name", "Desc": "Item_{0}_Description", "Quality": 3, )"
          R"("IconRes": "Icon{0}", "Rank": {0}, "Piles": 999, "Type": 2, "Function": 0, "SellPriceID": 1, )"
          R"("SellPriceNum": 120, "Discard": 1, "NpcAct": "Happy", "BuyDiamondNum": 2500, "GetWays": [1, 20, {0}]}})",
          id, id == 1 ? "[\n" : ",\n");
    }
    text_ += "\n]\n";
  }

  // Gives the same text whatever name is asked for. It returns a copy, so TableLoad pays for
  // copying the text as well, while the parser below reads it through Text() without one.
  std::string LoadFileByName(std::string_view name) override { return text_; }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

void TableLoad(benchmark::State& state) {
  ManyItems items;
  for (auto _ : state) {
    // A new store for each iteration, so that nothing loaded earlier is reused. The id looked up
    // is that of the last row.
    const game::TableStore store(items);
    benchmark::DoNotOptimize(store.GetConfigByID<game::row::Item>(kItemCount)->Rank + 0);
  }
}
BENCHMARK(TableLoad)->Unit(benchmark::kMillisecond);

void TableTextParsedByNlohmann(benchmark::State& state) {
  const ManyItems items;
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(items.Text()));
}
BENCHMARK(TableTextParsedByNlohmann)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
