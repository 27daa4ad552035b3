#pragma once

#include <vector>

#include "game/data/player_data_manager.h"
#include "game/ui/base/uui_window.h"
#include "game/ui/window.h"

namespace game {

class AnimationFloating;

// Cards for time spent online: the rewards of the player's level band face up, shuffled face down, and the one picked
// turns up with the reward that the server chose.
class UIOnlineReward : public UUIAutoGenWindow {
 public:
  enum BtnState { kNoPrompt = 0, kShuffle = 1, kPleaseSelect = 2, kWaitTime = 3, kNoTimes = 4 };

  // A new list with the entries in a random order.
  static std::vector<OnlineRewardData> RandomSortList(const std::vector<OnlineRewardData>& list);

  void SetBtnState(int state);
  // With index -1 every card but `except` (-1 spares none); otherwise only the card at index.
  void SetCardState(int state, int index, int except);

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnUpdate() override;

 private:
  struct OnlineRewardCard {
    void SetData(const OnlineRewardData& data);
    void SetCardState(int state);
    void ToFront();
    void ToBack();
    // The side that shows turns edge-on, then the other turns to face the player.
    void Turn(Node& away, Node& toward, int state);
    Coroutine Gather(Ref<UIOnlineReward> view);

    Ref<Image> card;
    Ref<UiRect> rectTrans;
    Vec2 oldPos{0};
    Ref<Node> _zheng, _fan, _select;
    Ref<Image> _rewardIcon;
    Ref<Text> _rewardNum;
    OnlineRewardData _rewardData;
    int cardIndex = 0;
    Ref<AnimationFloating> moveScript;
    int _state = 1;
  };

  void RefreshView();
  void RefreshTimes();
  void RefreshBtnState();
  // The cards that a pool of this size can fill; the others are hidden.
  int UsableCards() const;
  void DealCards(const std::vector<OnlineRewardData>& list);
  Coroutine Shuffle();
  void ClickOneCard(int index);
  void ShowDraw(int32_t select_index);

  std::vector<OnlineRewardCard> _cardList;
  std::vector<OnlineRewardData> _curDataList;
  int _SeverSelectIndex = 0;
  int _cardIndex = 0;
  bool _canClickCard = false;
  // A draw was asked for and its answer has not come.
  bool _drawPending = false;
  float _time = 0;
  bool _needRefreshTime = false;
  double lastTime = 0;

  Control<Node> panel_{this, "Panel"};
  Control<Text> title_{this, "titleTF"};
  Control<Node> cards_{this, "card"};
  Control<Button> shuffle_{this, "xiBtn"};
  Control<Text> please_select_{this, "pleaseSelectTF"};
  Control<Text> time_{this, "timeStrTF"};
  Control<Text> have_times_{this, "haveTimesTF"};
  Control<Text> no_times_{this, "noTimes"};
  Control<Button> close_{this, "Close"};
  Control<Button> back_{this, "Back"};
};

}  // namespace game
