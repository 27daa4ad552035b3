#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/castle/main_screen/risker_talk_value.h"
#include "game/castle/views/characters/talk_position_inspector.h"
#include "game/ui/window.h"

namespace game {

class TextTypeWriterPro;

// One answer that the player may give, taken from position `index` of the event row's lists.
struct TalkValue {
  int32_t index = 0;
  std::string desc;
  std::vector<int32_t> logicID;
  int32_t OptionRecent = 0;
  std::string answerOperate, animationStr, EventIcon, optionBtnDesc;
  int32_t optionOneItemId = 0, optionOneItemCount = 0, optionTwoItemId = 0, optionTwoItemCont = 0;
};

// An adventurer's words to the player's lead, with the answers to choose from. The chosen answer goes to the server,
// the two play it out, and the talk closes a few seconds after the adventurer's reply.
class UIRiskerTalkTip : public UUIAutoGenWindow {
 public:
  static constexpr float _waitToHideTime = 3;
  static constexpr float _TypeWriterSpeed = 0.03f;

  // Before the show.
  void SetTalkData(const RiskerTalkValue& talk, const TalkSceneData& scene);
  void RegisterOnHideFromQuest(std::function<void()> action) { OnHideAction = std::move(action); }
  // Behind the black mask.
  void HideRiskerTalk();

  // The answers of the event, one per answer text.
  static std::vector<TalkValue> AnswersOf(const row::RiskerEvent& event);

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnHide() override;
  bool NeedMaskTip() const override { return false; }
  // The back key leaves the talk as the Back button does, behind the black mask.
  bool GoBackByKey() override;

 private:
  struct AnswerRow : UITableItem {
    void OnCreate() override;

    Control<Button> button{this, "."};
    Control<Text> desc{this, "Desc"};
    Control<UiRect> costs{this, "Costs"};
    Control<Image> one_icon{this, "ItemOne"};
    Control<Text> one_count{this, "CountOne"};
    Control<Image> two_icon{this, "ItemTwo"};
    Control<Text> two_count{this, "CountTwo"};
    Control<Text> cost_text{this, "CostText"};
    std::function<void()> on_tap;
  };

  void Fill();
  void FillAnswer(AnswerRow& row, const TalkValue& answer);
  void PlaceAtHeads();
  void KeepLeadBesideWords();
  void KeepBesideWords(UiRect& mover, Vec2 home);
  void TypeInto(Text& text, const std::string& words);
  void OnAnswerTap(const TalkValue& answer);
  void OnAnswerAccepted(const TalkValue& answer);
  void ShowConsequences(const TalkValue& answer);
  void SetAnswersInteractable(bool interactable);
  void PassTypeWriter();

  static Coroutine RunTalk(Ref<UIRiskerTalkTip> window);
  static Coroutine PlayAnswer(Ref<UIRiskerTalkTip> window, TalkValue answer);
  static Coroutine ShowTips(std::vector<std::string> tips);

  RiskerTalkValue risker_talk_value_;
  TalkSceneData talk_scene_;
  std::vector<TalkValue> answers_;
  float start_time_ = 0;
  Ref<TextTypeWriterPro> cur_type_word_;
  bool receiver_msg_ = false;
  bool click_ = false;
  bool asking_ = false;
  std::function<void()> OnHideAction;
  // Where the answers stand over the lead's head, before they make way for the adventurer's words.
  std::optional<Vec2> answers_home_, reply_home_;

  Control<UiRect> panel_{this, "Panel"};
  Control<Button> pass_{this, "PassTypeWriterBtn"};
  Control<UiRect> bubble_one_{this, "Bubble1"};
  Control<Text> text_one_{this, "Bubble1/Text1"};
  Control<UiRect> bubble_two_{this, "Bubble2"};
  Control<Text> text_two_{this, "Bubble2/Text2"};
  Control<UiRect> name_bar_{this, "NameBar"};
  Control<Text> name_{this, "NameBar/Name"};
  Control<Text> level_{this, "NameBar/LevelBg/Level"};
  Control<Image> profession_{this, "NameBar/Profession"};
  Control<UiRect> answer_list_{this, "ObjBtn"};
  UITableManager<AnswerRow> answer_rows_{this, "ObjBtn"};
  Control<Button> back_{this, "BtnBack"};
};

}  // namespace game
