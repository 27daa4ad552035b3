#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The phrases that the player has sent, offered again as quick phrases: the recent ones, and those used more than
// once. Each player has a file of them in the persistent folder, "<player id>/recommend.txt".
class Recommend {
 public:
  struct Msg {
    std::string content;
    int32_t isUserDefine = 0;
    int32_t count = 0;
    // Local time in 100-nanosecond units since 0001-01-01.
    int64_t time = 0;
  };

  static constexpr size_t kMostHistory = 20;
  static constexpr size_t kMostRecommended = 5;
  static constexpr std::string_view kFileName = "/recommend.txt";

  // `Global<Recommend>()`.
  static Recommend& Instance();

  // Forgets the phrases of the last player, and reads those of this one.
  void UsePlayer(int64_t player_id);
  void CacheMsg(const std::string& content);
  // Most recent first.
  std::vector<std::string> GetHistoryList() const;
  std::vector<std::string> GetRecommendList() const;
  void SaveToDisk() const;

 private:
  void AddHistory(const std::string& content);
  void AddRecommendList(const std::shared_ptr<Msg>& msg);
  void BackRecommandToHistory(const std::shared_ptr<Msg>& msg);
  void SortHistory();
  void SortRecommend();
  int64_t Now() const;

  std::vector<std::shared_ptr<Msg>> mUserRecommendMsgs;
  std::vector<std::shared_ptr<Msg>> mUserHistoryMsgs;
  std::string mSavePath;
};

}  // namespace game
