#pragma once

#include <array>
#include <functional>
#include <vector>

#include "game/castle/views/characters/npc_view.h"
#include "game/story/windows/dialog/npc_icon_layout.h"
#include "game/ui/window.h"

namespace game {

// One thing that a townsperson offers: a quest, an adventurer's event or a dialog, by id.
struct WatchData {
  ENpcFunc eNpcFunc = ENpcFunc::Quest;
  int32_t id = 0;
};

// Floats over a tapped townsperson: its name and level, and a button for each thing it offers. While it shows, the
// camera frames the townsperson, who faces it; closing it lets both go.
class UUINPCIcon : public UUIAutoGenWindow {
 public:
  static constexpr int kMaxIcons = 5;

  void SetNpcView(NPCView& npc);
  void SetOnWatchData(ENpcFunc function, const std::vector<int32_t>& ids);
  void SetLayout();
  void ShowNameBoard(bool show);

  // Stored for the gate; the panel itself accepts quests.
  std::function<void(int32_t)> onQuestIconClick;

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnUpdate() override;
  // The back key lets the townsperson go, as the close button does.
  bool CloseOpenTip() override;

 private:
  struct NpcIcon {
    Ref<UiRect> root;
    Ref<Button> button;
    Ref<Image> icon;
    Ref<Text> desc;
    WatchData data;
    // From the middle of the townsperson.
    Vec2 place{0};
  };
  // The five slots, and what the townsperson offers.
  struct NpcIcons {
    std::array<NpcIcon, kMaxIcons> icons;
    std::vector<WatchData> watchDatas;
  };

  void SetWatchData(NpcIcon& slot, const WatchData& data);
  void OnWatchIconClick(const WatchData& data);
  void OnQuestIconClick(int32_t quest_id);
  // Whether the player meets what the quest asks before it can be taken: its earlier quest and the level.
  bool IsOpenToTake(int32_t quest_id) const;
  void PlayDialog(int32_t dialog_id, std::function<void()> after);
  int32_t GetQuestDialogId(int32_t quest_id) const;
  static void C2SDialogSeq(int32_t npc_id, int32_t seq_id);
  static void AcceptQuest(int32_t quest_id);
  // Lets the camera and the townsperson go.
  void Release();
  void Close();
  void FollowHead();
  void ReadLayouts();

  NpcIcons _icons;
  // The k-th places the icons when k are shown.
  std::array<ManualIconLayout, kMaxIcons> _layouts;
  Ref<NPCView> npc_view_;
  Vec2 icon_offset_{0};

  Control<UiRect> name_bar_{this, "NameBar"};
  Control<Text> name_{this, "NpcName"};
  Control<Text> level_{this, "NpcLevel"};
  Control<UiRect> icon_list_{this, "IconList"};
  Control<Button> close_{this, "CloseBtn"};
};

}  // namespace game
