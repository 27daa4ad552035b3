#pragma once

#include <functional>
#include <vector>

#include "game/config/tables/rows/rows_fwd.h"
#include "game/ui/ui_tools.h"
#include "game/ui/window.h"

namespace game {

class StoryData;

// The quests of one chapter as a book: a tab for each section, a page for each quest with its text, goal and rewards,
// a button that takes the player to the quest and one that claims it, and at a chapter's end the good or bad ending.
class UIStory : public UUIAutoGenWindow {
 public:
  static constexpr float kWaitBeforeTurning = 0.5f, kPageTurnSeconds = 0.35f, kStampSeconds = 0.9f;
  static constexpr float kTabUnlockSeconds = 0.6f;

  // A new quest has come: the book turns to it once the dialog over it has closed.
  void OnCompleteOneStory(const Shared<StoryData>& quest);
  // Opens on that quest.
  void RefreshView(const Shared<StoryData>& quest);
  // The chapter's ending, chosen once; the callback comes once the reward has been asked for.
  void GoodBtnClick(std::function<void()> callback);
  void BadBtnClick(std::function<void()> callback);
  // While a section's tab is being unlocked.
  bool GetAnimationState() const { return _animationState; }

  // Called once a claim has been answered.
  std::function<void()> Finished;

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;
  // After a quest's push: only the goal's text is renewed.
  void OnUpdateUIData() override;

 private:
  using Row = Ptr<const row::QuestBase>;
  struct SectionTab : UITableItem {
    void OnCreate() override;
    Control<Button> button{this, "."};
    Control<Text> label{this, "Text"};
    Control<Image> lock{this, "ImgLock"};
    Ref<UIStory> window;
    size_t section = 0;
  };
  struct RewardCell : UITableItem {
    Control<Image> icon{this, "Icon"};
    Control<Text> count{this, "Count"};
  };

  void ShowSectionTabs();
  void SelectSection(size_t section);
  Row CurrentRowOf(size_t section) const;
  void ShowPage();
  void ShowChapterEnd();
  void ShowTarget();
  void ShowRewards();
  void ShowButtons();
  static void ShowIllustration(Ref<Image> image, std::string_view name);
  void ChooseEnding(bool is_good, std::function<void()> callback);
  void Claim();
  void OnGo();
  void GoToMap(int32_t map_id);
  void OnBack();
  void OpenNextChapter();
  static Coroutine TurnToQuest(Ref<UIStory> window, Shared<StoryData> quest);
  void TurnTo(const Shared<StoryData>& quest);
  static Coroutine EndSection(Ref<UIStory> window, Shared<StoryData> quest);
  static Coroutine EndChapter(Ref<UIStory> window);
  static Coroutine ShowSectionEndThenClaim(Ref<UIStory> window, Shared<StoryData> quest);
  void TurnPage();
  bool IsChapterLast(const row::QuestBase& row) const;
  Row NextRowOf(const row::QuestBase& row) const;

  Shared<StoryData> _curStoryData;
  Row _curSelectData;
  std::vector<std::vector<Row>> _curChapter;
  bool _flag = false;
  bool _animationState = false;
  // The closing words of a section, shown before its claim goes; a claim waits for none other meanwhile.
  CoroutineHandle section_closing_;
  TopInfoStyle previous_style_ = TopInfoStyle::None;

  Control<Text> chapter_{this, "TextChapter"};
  Control<Button> back_{this, "BtnBack"};
  UITableManager<SectionTab> tabs_{this, "SectionTabs"};
  Control<UiRect> page_{this, "Page"};
  Control<Text> title_{this, "TextTitle"};
  Control<Text> desc_{this, "TextDesc"};
  Control<Image> type_icon_{this, "ImgType"};
  Control<Image> illustration_{this, "ImgIllustration"};
  Control<Image> stamp_{this, "catIcon"};
  Control<Node> right_panel_{this, "RightPanel"};
  Control<Text> target_{this, "TextTarget"};
  Control<Node> reward_group_{this, "RewardGroup"};
  UITableManager<RewardCell> rewards_{this, "Rewards"};
  Control<Button> go_{this, "BtnGo"};
  Control<Button> claim_{this, "BtnClaim"};
  Control<Node> chapter_end_{this, "ChapterEnd"};
  Control<Image> big_picture_{this, "ImgBigPicture"};
  Control<Text> end_text_{this, "TextEnd"};
  Control<Button> good_{this, "BtnGood"};
  Control<Button> bad_{this, "BtnBad"};
  Control<Node> good_mark_{this, "ImgGoodMark"};
  Control<Node> bad_mark_{this, "ImgBadMark"};
};

// The story's table of contents: a button for each of the first three chapters.
class UIStoryBook : public UUIAutoGenWindow {
 public:
  static constexpr int kChapters = 3;

 protected:
  void InitModel() override;
  void OnShow() override;

 private:
  void OpenChapter(int chapter);
  static Ptr<const row::QuestBase> FirstRowOf(int chapter);

  Control<Button> chapters_[kChapters] = {{this, "BtnChapter1"}, {this, "BtnChapter2"}, {this, "BtnChapter3"}};
  Control<Text> labels_[kChapters] = {{this, "TextChapter1"}, {this, "TextChapter2"}, {this, "TextChapter3"}};
};

}  // namespace game
