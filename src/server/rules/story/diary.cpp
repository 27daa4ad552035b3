// The diary's five hidden lines, each opened once for its price in tears.
#include <algorithm>
#include <charconv>

#include "engine/base/text.h"
#include "game/config/tables/rows/constant_rows.h"
#include "server/rules/economy/goods.h"

namespace server {
namespace {

constexpr int32_t kDiaryLines = 5;

// "item|count"; nothing to pay when it does not read as that.
Amounts DiaryPrice(const Context& context) {
  // Each half must be a whole positive number: from_chars refuses leading space, and the end check
  // refuses trailing text. "12|300" reads as 300 of item 12, while "12|3x" or "12|0" gives an
  // empty price.
  const std::vector<std::string_view> fields = engine::Split(context.tables.Constants()->VidOz_Dairy_Item, "|");
  if (fields.size() != 2) return {};
  int32_t item = 0;
  int64_t count = 0;
  const auto read = [](std::string_view text, auto& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
  };
  if (!read(fields[0], item) || !read(fields[1], count) || item <= 0 || count <= 0) return {};
  return {{item, count}};
}

// Both checks stand before Pay, so that a number outside 1 to 5 or a line already open is turned
// down before its price is taken. The line is noted only after the payment, and AnswerDiary later
// sends the lines in the order of their opening.
void UnlockDiaryLine(Context& context, const proto::C2S_DiaryUnlockLine& request, proto::S2C_DiaryUnlockLine&) {
  const int32_t line = request.line_num();
  Require(line >= 1 && line <= kDiaryLines);
  auto& lines = *context.player.mutable_diary_lines();
  Require(std::ranges::find(lines, line) == lines.end());
  Pay(context, DiaryPrice(context));
  lines.Add(line);
}
RULE(UnlockDiaryLine);

void AnswerDiary(Context& context, const proto::C2S_QueryDiary&, proto::S2C_QueryDiary& reply) {
  for (const int32_t line : context.player.diary_lines()) reply.add_line_nums(line);
}
RULE(AnswerDiary);

}  // namespace
}  // namespace server
