/*
 * Keeps a player's quick phrases in two lists, the recently sent and the recommended, and stores
 * them as JSON in a file for each player. `UsePlayer` must come first, since it sets the path and
 * loads the lists. `CacheMsg` then counts each phrase sent, and one used often enough moves into
 * the recommended list. Both lists are kept sorted and capped, and an entry may be shared between
 * them. Changes reach the disk only through `SaveToDisk`.
 */
#include "game/social/chatlib/recommend.h"

#include "engine/base/files.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "game/core/json/json_tool.h"
#include "game/core/res/utility.h"
#include "game/social/chatlib/file_helper.h"

namespace game {
namespace {

// Counted in bytes. Loading and `CacheMsg` cut at the same length, so a long phrase sent again
// still matches its stored entry.
constexpr size_t kLongestPhrase = 1000;

JsonValue ToJson(const Recommend::Msg& msg) {
  JsonValue entry(JsonType::Object);
  entry.SetItem("content", msg.content);
  entry.SetItem("isUserDefine", msg.isUserDefine);
  entry.SetItem("count", msg.count);
  // Written as a string, which `FromJson` insists on. These times are above 2^53, where a reader
  // that holds numbers as doubles would round them.
  entry.SetItem("time", std::to_string(msg.time));
  return entry;
}

std::shared_ptr<Recommend::Msg> FromJson(const JsonValue& entry) {
  if (entry.Type() != JsonType::Object || !entry.Item("content").IsString() || !entry.Item("count").IsInt() ||
      !entry.Item("time").IsString()) {
    throw JsonException("a phrase is not of the form");
  }
  auto msg = std::make_shared<Recommend::Msg>();
  msg->content = entry.Item("content").AsString().substr(0, kLongestPhrase);
  msg->isUserDefine = entry.Item("isUserDefine").IsInt() ? entry.Item("isUserDefine").AsInt() : 0;
  msg->count = entry.Item("count").AsInt();
  msg->time = entry.Item("time").AsLong();
  return msg;
}

}  // namespace

Recommend& Recommend::Instance() { return engine::Global<Recommend>(); }

int64_t Recommend::Now() const {
  const auto offset = std::chrono::duration_cast<std::chrono::milliseconds>(engine::Time::GetClock()->UtcOffset());
  // Local time in steps of 100 nanoseconds, 10'000 to the millisecond.
  return 621'355'968'000'000'000 + (engine::Time::WallMilliseconds() + offset.count()) * 10'000;
}

void Recommend::UsePlayer(int64_t player_id) {
  // The previous player's lists are dropped unsaved, so `SaveToDisk` has to run before a change of
  // player.
  mUserHistoryMsgs.clear();
  mUserRecommendMsgs.clear();
  mSavePath = Utility::GetPersistentPath(fmt::format("{}{}", player_id, kFileName));
  FileHelper reader(mSavePath, 0);
  if (!reader.IsOpen()) return;
  try {
    const JsonValue file = JsonReader::Read(reader.ReadAll());
    reader.Close();
    if (file.Type() != JsonType::Object) throw JsonException("not an object");
    // Filled aside and moved in only when the whole file was read, so one malformed entry leaves
    // both lists empty, not half loaded.
    std::vector<std::shared_ptr<Msg>> history, recommended;
    for (const JsonValue& entry : file.Item("history").Elements()) {
      if (history.size() < kMostHistory) history.push_back(FromJson(entry));
    }
    for (const JsonValue& entry : file.Item("recommend").Elements()) {
      if (recommended.size() >= kMostRecommended) break;
      auto msg = FromJson(entry);
      // A recommended phrase that is in the history too is the same phrase.
      const auto same = std::ranges::find(history, msg->content, &Msg::content);
      recommended.push_back(same != history.end() ? *same : msg);
    }
    mUserHistoryMsgs = std::move(history);
    mUserRecommendMsgs = std::move(recommended);
    SortHistory();
    SortRecommend();
  } catch (const std::exception& error) {
    engine::LogError("the quick phrases in {} cannot be read: {}", mSavePath, error.what());
  }
}

void Recommend::CacheMsg(const std::string& content) { AddHistory(content.substr(0, kLongestPhrase)); }

std::vector<std::string> Recommend::GetHistoryList() const {
  std::vector<std::string> list;
  for (const auto& msg : mUserHistoryMsgs) list.push_back(msg->content);
  return list;
}

std::vector<std::string> Recommend::GetRecommendList() const {
  std::vector<std::string> list;
  for (const auto& msg : mUserRecommendMsgs) list.push_back(msg->content);
  return list;
}

void Recommend::AddHistory(const std::string& content) {
  bool recommended = false;
  // Both lists are searched, because a recommended phrase may have dropped out of the capped
  // history.
  for (const auto& msg : mUserRecommendMsgs) {
    if (msg->content != content) continue;
    ++msg->count;
    msg->time = Now();
    SortRecommend();
    recommended = true;
  }
  if (const auto found = std::ranges::find(mUserHistoryMsgs, content, &Msg::content); found != mUserHistoryMsgs.end()) {
    // A copy of the pointer, since `AddRecommendList` can push into the history and make `found`
    // invalid.
    const std::shared_ptr<Msg> msg = *found;
    ++msg->count;
    msg->time = Now();
    // A new phrase starts with count 1; sending it again makes that 2 and recommends it.
    if (!recommended && msg->count >= 2) AddRecommendList(msg);
    SortHistory();
    return;
  }
  mUserHistoryMsgs.push_back(std::make_shared<Msg>(Msg{.content = content, .count = 1, .time = Now()}));
  SortHistory();
  // The list runs from newest to oldest, so the last entry is the oldest.
  if (mUserHistoryMsgs.size() > kMostHistory) mUserHistoryMsgs.pop_back();
}

void Recommend::AddRecommendList(const std::shared_ptr<Msg>& msg) {
  mUserRecommendMsgs.push_back(msg);
  SortRecommend();
  // The lowest ranked phrase goes, which may be the one just added.
  while (mUserRecommendMsgs.size() > kMostRecommended) {
    const std::shared_ptr<Msg> last = mUserRecommendMsgs.back();
    mUserRecommendMsgs.pop_back();
    BackRecommandToHistory(last);
  }
}

void Recommend::BackRecommandToHistory(const std::shared_ptr<Msg>& msg) {
  if (std::ranges::find(mUserHistoryMsgs, msg->content, &Msg::content) != mUserHistoryMsgs.end()) return;
  mUserHistoryMsgs.push_back(msg);
  SortHistory();
  // A returning phrase older than everything in a full history is dropped again right here.
  if (mUserHistoryMsgs.size() > kMostHistory) mUserHistoryMsgs.pop_back();
}

void Recommend::SortHistory() {
  std::ranges::stable_sort(mUserHistoryMsgs, std::greater<>(), [](const auto& msg) { return msg->time; });
}

void Recommend::SortRecommend() {
  // `isUserDefine` outweighs any count, and time only breaks ties: (1, 1, t) stands before (0, 9,
  // t), and of two with equal flag and count the later used comes first.
  std::ranges::stable_sort(mUserRecommendMsgs, std::greater<>(),
                           [](const auto& msg) { return std::tuple(msg->isUserDefine, msg->count, msg->time); });
}

void Recommend::SaveToDisk() const {
  // With both lists empty nothing is written, and a file already there stays as it is.
  if (mSavePath.empty() || (mUserHistoryMsgs.empty() && mUserRecommendMsgs.empty())) return;
  JsonValue file(JsonType::Object);
  JsonValue& history = file.Item("history");
  history = JsonValue(JsonType::Array);
  for (const auto& msg : mUserHistoryMsgs) history.Append(ToJson(*msg));
  JsonValue& recommended = file.Item("recommend");
  recommended = JsonValue(JsonType::Array);
  for (const auto& msg : mUserRecommendMsgs) recommended.Append(ToJson(*msg));
  try {
    // If the file cannot be opened, `WriteByte` throws; a failure at any step is logged and leaves
    // the earlier file in place.
    FileHelper writer(mSavePath, 1);
    writer.WriteByte(JsonWriter::Write(file));
    writer.Close();
  } catch (const std::exception& error) {
    engine::LogError("the quick phrases cannot be saved: {}", error.what());
  }
}

}  // namespace game
