/*
 * Decides whether an event's parameters fit the triggers that need more than one plain comparison,
 * registers the trigger classes under TGuideEvent, and lists the event types together with the
 * class and label for each. The label table holds class names as plain text, so the compiler does
 * not tie them to the registrations. Apart from the rows that name the base TGuideEvent, each
 * class in the table is also registered here, and a renamed trigger has to change in both places.
 */
#include "game/guide/script/guide_events.h"

#include "game/core/xml/xml_type.h"
#include "game/guide/script/editor_labels.h"

namespace game::guide {

bool FinishCommissionEvent::CheckParam(const GuideParams& pars) const {
  // The size is tested before either parameter is read, so a short list is a mismatch and not an
  // exception. The types are not tested: std::get throws if a parameter holds another type.
  if (pars.size() < 2 || std::get<int32_t>(pars[0]) != commissionID) return false;
  // Both returns before the second parameter is read. Otherwise the flag must equal "Success is
  // wanted": with result Failure, a parameter of true gives true == false and is refused, while
  // false gives false == false and matches.
  return result == ResutOfCommission::Both || std::get<bool>(pars[1]) == (result == ResutOfCommission::Success);
}

bool NextStepEvent::CheckParam(const GuideParams& pars) const {
  // With kNoRecord the parameters are not touched, so even an event without any passes. With a
  // real record an empty list makes at(0) throw std::out_of_range, unlike the size tests in the
  // two other checks here.
  return PerEventID == kNoRecord || std::get<int32_t>(pars.at(0)) == PerEventID;
}

bool OnAssignContructRiskerEvent::CheckParam(const GuideParams& pars) const {
  // Both ids must match, and 0 is compared like any other number, not taken as a wildcard. A list
  // of fewer than two parameters is simply refused.
  return pars.size() >= 2 && std::get<int32_t>(pars[0]) == LevelID && std::get<int32_t>(pars[1]) == riskerID;
}

// The base TGuideEvent is not in this list although several label rows name it.
REGISTER_XML_KIND(TGuideEvent, EventShowWindow);
REGISTER_XML_KIND(TGuideEvent, CommissonBeginEvent);
REGISTER_XML_KIND(TGuideEvent, FinishCommissionEvent);
REGISTER_XML_KIND(TGuideEvent, OpenBuildingEvent);
REGISTER_XML_KIND(TGuideEvent, CompleteQuestEvent);
REGISTER_XML_KIND(TGuideEvent, EventHideWindow);
REGISTER_XML_KIND(TGuideEvent, SystemOpenRecoverUIEvent);
REGISTER_XML_KIND(TGuideEvent, BeginProduceItemEvent);
REGISTER_XML_KIND(TGuideEvent, OpenQuestEvent);
REGISTER_XML_KIND(TGuideEvent, QuestBeginEvent);
REGISTER_XML_KIND(TGuideEvent, ShowHarpUnlockTipsEvent);
REGISTER_XML_KIND(TGuideEvent, FindHarpResultEvent);
REGISTER_XML_KIND(TGuideEvent, OpenVidozBookEvent);
REGISTER_XML_KIND(TGuideEvent, TryBeginCommissionEvent);
REGISTER_XML_KIND(TGuideEvent, CommissionFailNotifyEvent);
REGISTER_XML_KIND(TGuideEvent, UIOneQuestFinishAction);
REGISTER_XML_KIND(TGuideEvent, ConstructBuildingEndEvent);
REGISTER_XML_KIND(TGuideEvent, LevelupBuildingEvent);
REGISTER_XML_KIND(TGuideEvent, FinishQuestCutsceneEvent);
REGISTER_XML_KIND(TGuideEvent, BeginConstructBuildingEvent);
REGISTER_XML_KIND(TGuideEvent, OpenCommissionUIEvent);
REGISTER_XML_KIND(TGuideEvent, BuildingFinishNotClickEvent);
REGISTER_XML_KIND(TGuideEvent, OpenAssignRiskerUIEvent);
REGISTER_XML_KIND(TGuideEvent, NewQuestShowEvent);
REGISTER_XML_KIND(TGuideEvent, EventStartEvent);
REGISTER_XML_KIND(TGuideEvent, CollectEquipEvent);
REGISTER_XML_KIND(TGuideEvent, ShowCityLevelUpEvent);
REGISTER_XML_KIND(TGuideEvent, LevelUpEvent);
REGISTER_XML_KIND(TGuideEvent, ReceiveCommissionRewardEvent);
REGISTER_XML_KIND(TGuideEvent, NextStepEvent);
REGISTER_XML_KIND(TGuideEvent, OpenFuncEvent);
REGISTER_XML_KIND(TGuideEvent, StoryChapterEndEvent);
REGISTER_XML_KIND(TGuideEvent, OnNotAssignRiskerEvent);
REGISTER_XML_KIND(TGuideEvent, OnAssignContructRiskerEvent);

// The table is static, so the returned span stays valid after the call, and its text points at
// string literals that live as long as the program.
std::span<const HandleEventAttribute> EventLabels() {
  using enum TGuideEventType;
  // One class can serve several event types: OnAssignContructRiskerEvent appears in two rows, and
  // TGuideEvent in each row whose event has no parameter to choose by. The class therefore does
  // not identify the event; EType does. Inside this function NewQuestShowEvent without quotes
  // means the enumerator, which hides the struct of that name.
  static constexpr HandleEventAttribute kLabels[] = {
      {GameStart, "TGuideEvent", "游戏开始"},
      {NextStep, "TGuideEvent", "下一步/引导下一步(不检查调用ID)"},
      {ShowWindow, "EventShowWindow", "UI/打开UI"},
      {BeginCommission, "CommissonBeginEvent", "开始委托"},
      {FinishCommission, "FinishCommissionEvent", "委托完成"},
      {OpenBuilding, "OpenBuildingEvent", "UI/打开建筑UI"},
      {CompleteQuest, "CompleteQuestEvent", "完成任务"},
      {HideWindow, "EventHideWindow", "UI/關閉UI"},
      {SystemOpenRecoverUI, "SystemOpenRecoverUIEvent", "UI/系统开启恢复UI"},
      {BeginProduceItem, "BeginProduceItemEvent", "开始生产物品"},
      {OpenQuest, "OpenQuestEvent", "打开任务"},
      {QuestBegin, "QuestBeginEvent", "接受任务"},
      {ShowHarpUnlockTips, "ShowHarpUnlockTipsEvent", "第一次出现召唤之琴"},
      {FindHarpResult, "FindHarpResultEvent", "寻找召唤之琴"},
      {OpenVidozBook, "OpenVidozBookEvent", "开启Vidoz之书"},
      {TryToBeginCommission, "TryBeginCommissionEvent", "开始委托委派"},
      {CommissionFailNotify, "CommissionFailNotifyEvent", "委托失败提示"},
      {UIOneQuestFinish, "UIOneQuestFinishAction", "UI/UI上任务打勾时"},
      {NotEnoughHouse, "TGuideEvent", "人口不足"},
      {ConstructBuildingEnd, "ConstructBuildingEndEvent", "修建房屋完成"},
      {RiskerEndEvent, "TGuideEvent", "事件结束"},
      {MarkCollectFirst, "TGuideEvent", "标记优先采集"},
      {LevelupBuildingEnd, "LevelupBuildingEvent", "升级建筑结束"},
      {SummonRisker, "TGuideEvent", "召唤冒险者"},
      {GoApplicationLastTask, "TGuideEvent", "申请信最后的前往"},
      {OpenFriendListByBtnFriends, "TGuideEvent", "从UICastle打开好友界面"},
      {FinishQuestCutscene, "FinishQuestCutsceneEvent", "任务的过场动画播放完成"},
      {BeginConstructBuilding, "BeginConstructBuildingEvent", "开始建造建筑"},
      {OpenCommissionUI, "OpenCommissionUIEvent", "UI/打开委托UI"},
      {BuildingFinishNotClick, "BuildingFinishNotClickEvent", "建筑完成未点击"},
      {OpenAssignRiskerUI, "OpenAssignRiskerUIEvent", "UI/打开指派UI"},
      {NewQuestShowEvent, "NewQuestShowEvent", "新任务出现事件"},
      {EventStart, "EventStartEvent", "冒险者事件开始"},
      {CollectEquip, "CollectEquipEvent", "收取武器"},
      {ShowCityLevelUp, "ShowCityLevelUpEvent", "显示升级页面"},
      {CityLevelUp, "LevelUpEvent", "大厅升级"},
      {ReceiveCommissionReward, "ReceiveCommissionRewardEvent", "领取委托奖励"},
      {SeqNextStep, "NextStepEvent", "下一步/顺序引导下一步"},
      {OpenFunc, "OpenFuncEvent", "功能开启"},
      {StoryChapterEnd, "StoryChapterEndEvent", "故事章节结束"},
      {OnNotAssignRisker, "OnNotAssignRiskerEvent", "没有指派冒险者建造"},
      {OnAssignContructRisker, "OnAssignContructRiskerEvent", "指派冒险者去建造"},
      {OnAssignProductRiskerEvent, "OnAssignContructRiskerEvent", "指派冒险者去生产"},
  };
  return kLabels;
}

}  // namespace game::guide
