// Every action that a script can name, with its label and its description for the editor.
#include "game/core/text/text_utility.h"
#include "game/core/xml/xml_type.h"
#include "game/guide/script/actions/building_checks.h"
#include "game/guide/script/actions/camera_actions.h"
#include "game/guide/script/actions/input_actions.h"
#include "game/guide/script/actions/interface_checks.h"
#include "game/guide/script/actions/player_checks.h"
#include "game/guide/script/actions/pointer_actions.h"
#include "game/guide/script/actions/quest_checks.h"
#include "game/guide/script/actions/scene_actions.h"
#include "game/guide/script/actions/story_actions.h"
#include "game/guide/script/actions/wait_actions.h"
#include "game/guide/script/actions/window_actions.h"
#include "game/guide/script/editor_labels.h"

namespace game::guide {
namespace {

// The caller decides what counts as limited, because the fields differ in how they treat zero. A
// limited span is divided into seconds, so 2500 gives 2.5 followed by "s"; otherwise the number is
// ignored and the text says "unlimited".
std::string SpanText(float milliseconds, bool is_limited) {
  constexpr float kMillisecondsInSecond = 1000;
  return is_limited ? TextUtility::Format("{0}s", milliseconds / kMillisecondsInSecond) : "无限";
}

// A circle has one measure, its radius, so its format leaves the second argument unused. With size
// 80 and size1 40 a circle reads as radius 80, while Rect and Quest both read as "80,40".
std::string SizeText(const ParticleRangeAction& range) {
  const bool is_circle = range.type == ParticleRangeAction::ShowRangeType::Circle;
  return TextUtility::Format(is_circle ? "半径{0}" : "{0},{1}", range.size, range.size1);
}

}  // namespace

// After the label come the description's format and its arguments, in which `it` is the action.
#define GUIDE_ACTION(Class, label, ...)                                                               \
  REGISTER_XML_KIND(GuideAction, Class);                                                              \
  AT_STARTUP(Registry<HandleActionAttribute>::Add(#Class, {label, [](const GuideAction& action) {     \
                                                             [[maybe_unused]] const auto& it =        \
                                                                 static_cast<const Class&>(action);   \
                                                             return TextUtility::Format(__VA_ARGS__); \
                                                           }}))

// Each entry registers its class twice, as an XML kind and as a label with a description, both
// from the one class name. That shared name is what makes the static_cast to the class valid. The
// fields after `it.` are checked by the compiler, so a renamed field has to be changed here too;
// the text of the format is not tied to them in that way.
GUIDE_ACTION(BuildingSwitchTabAction, "UI/切换BuildingUI的Tab", "切换BuildingUI的Tab{{0}}{0}", it.Tab);
GUIDE_ACTION(CameraCtrlCharacterAction, "Camera控制(主城)/聚焦冒险者", "聚焦冒险者");
GUIDE_ACTION(CameraCtrlFocusBuildAction, "Camera控制(主城)/聚焦建筑", "聚焦建筑");
GUIDE_ACTION(CameraCtrlFocusPointAction, "Camera控制(主城)/聚焦某一点", "聚焦某一点");
GUIDE_ACTION(CameraCtrlVisibleAction, "Camera控制(主城)/显示控制", "Camera显示控制");
GUIDE_ACTION(CameraResetAction, "Camera控制(主城)/Camera恢复默认设置", "Camera恢复默认设置");

GUIDE_ACTION(CheckBuildingExistAction, "建筑/检查建筑物是否存在", "检查建筑是否存在");
// Shows only the building. IsWorking and IsWait are left out, so two actions that differ just in
// these flags read the same.
GUIDE_ACTION(CheckBuildingHaveRiskerAction, "建筑/监测某个建筑是否有冒险者在生产了", "监测{0}是否有冒险者",
             it.buildingLevelId);
// The order of the arguments carries the meaning: the building fills {0} and the item {1}. Both
// are int32_t, so a swap would compile and only the text would be wrong.
GUIDE_ACTION(CheckBuildingIsInProduceItemAction, "建筑/监测某个建筑是否正在生产某个Item",
             "监测建筑{0}是否正在生产物品{1}", it.buildingLevelId, it.itemId);
GUIDE_ACTION(CheckBuildingLevelExistAction, "建筑/监测某个建筑是否存在", "监测建筑{0}是否存在", it.buildingLevelId);
GUIDE_ACTION(CheckBuildingSelectedAction, "建筑/检查建筑被选中", "检查建筑被选中");
// The description gives the state but neither BuildId nor InState, so it doesn't tell which
// building is tested.
GUIDE_ACTION(CheckBuildingStateAction, "建筑/检查建筑状态", "检查建筑状态 : {0}", it.State);
GUIDE_ACTION(CheckBuildingStateForWaitAction, "建筑/检查建筑状态（等待）", "检查建筑状态");
// This entry prints a level ID and the next one a building ID. The two texts name different kinds
// of number, so they can't be compared with each other.
GUIDE_ACTION(CheckConstructBuildingEndAction, "建筑/检查建筑修建完成", "建筑修建完成, 建筑LevelID {0}", it.levelId);
GUIDE_ACTION(CheckConstructBuildingStartAction, "建筑/检查修建开始", "检查建筑修建，建筑ID {0}", it.buildingId);
GUIDE_ACTION(CheckItemProduceFinishAction, "建筑/监测建筑建造物品是否可收取", "检查{0}中的物品{1}是否可以收取",
             it.buildingDataId, it.itemId);

GUIDE_ACTION(CheckApplicationMapRewardNotReceivedAction, "", "检查申请信是否有奖励未领取");
GUIDE_ACTION(CheckCommissionCompleteAction, "委托/监测委托是否完成", "委托:{0}", it.commissionId);
GUIDE_ACTION(CheckCommissionStateAction, "委托/检查委托状态", "检查委托状态");
GUIDE_ACTION(CheckGuideFinishAction, "引导/检测引导是否完成", "检测引导是否完成");
// The description is the bare class name, a fixed text that doesn't change with questId.
GUIDE_ACTION(CheckQuestCompleteAction, "任务/判断任务是否可完成", "CheckQuestCompleteAction");
GUIDE_ACTION(CheckQuestExistCanNotCompleteAction, "任务/判断任务存在且不在可完成状态", "判断任务存在且不在可完成状态");
GUIDE_ACTION(CheckQuestFinishedAction, "任务/判断任务是否已经完成", "判断任务是否已经完成");

GUIDE_ACTION(CheckBuildingViewAction, "UI/检查某个建筑界面是否打开", "检查{0}建筑界面是否打开", it.ID);
GUIDE_ACTION(CheckRiskerShopAvailableAction, "冒险者/检测招募页面当前无剩余冒险者", "检测招募页面当前是否有剩余冒险者");
GUIDE_ACTION(CheckTipIsVisibleAction, "UI/检查tip是否打开", "检查tip是否打开");
GUIDE_ACTION(CheckUICastleFuncActive, "UI/检查主界面功能按钮是否展开", "检查主界面功能按钮是否展开");
GUIDE_ACTION(CheckUIComponentClickAction, "UI/响应某个UI模块的点击事件", "响应UI模块的点击事件");
GUIDE_ACTION(CheckUIComponentVisibleAction, "UI/在UI打开时，检查UI组件是否显示", "检查UI组件是否显示");
// Doing is printed as a bare flag in front of the word for "lasting". Close is not shown, so a
// test for a closed window reads like one for an open window.
GUIDE_ACTION(CheckUIIsVisableAction, "UI/检查UI是否打开", "UI:{0},{1}持续", it.uiName, it.Doing);

GUIDE_ACTION(CheckCityLevelAction, "判断当前协会等级", "判断当前协会等级");
GUIDE_ACTION(CheckHarpIsOpenAction, "寻找召唤之琴", "寻找召唤之琴");
GUIDE_ACTION(CheckHaveRiskerAction, "冒险者/冒险者是否存在", "冒险者是否存在");
GUIDE_ACTION(CheckInVistAction, "漫游/判断玩家当前是否在别人家", "判断玩家当前是否在别人家");
GUIDE_ACTION(CheckIsCruiseAction, "漫游/判断玩家当前是否在漫游", "判断玩家当前是否在漫游");
// Names one system by its ID, whereas CheckSystemOpenAction below has no field to name one and so
// keeps a fixed text.
GUIDE_ACTION(CheckIsSystemOpenAction, "监测某个系统是否开启", "监测 {0} 是否开启", it.systemOpenId);
GUIDE_ACTION(CheckLeaderWoreEquipAction, "冒险者/检查主角是否穿上了某件装备", "检查主角是否正在穿{0}", it.equipId);
GUIDE_ACTION(CheckMoveJoystickAction, "UI/检查是否在使用JoyStick移动", "检查是否在使用JoyStick移动");
GUIDE_ACTION(CheckPlayerIsMan, "检查主角性别", "检查主角性别");
// Only the job type is shown; the number wanted, freeCount, has to be looked up in the action
// itself.
GUIDE_ACTION(CheckRiskerFreeAction, "冒险者/监测是否有闲置冒险者", "监测是否有{0}冒险者闲置", it.riskerJobType);
GUIDE_ACTION(CheckRoomEnoughAction, "判断住房是否充足", "判断住房是否充足");
GUIDE_ACTION(CheckStorageHasItemAction, "监测玩家当前手里是否有某个物品", "监测玩家当前手里是否有某个物品");
GUIDE_ACTION(CheckSystemOpenAction, "监测当前是否有系统开启", "监测当前是否有   系统开启");

GUIDE_ACTION(DragGestureAction, "手指/拖动手指", "拖动手指");
// Zero counts as no limit here, as does the default of -1. A revertTime of 3000 is passed on as 3
// seconds.
GUIDE_ACTION(LockOperaterAction, "锁定操作", "{0}->{1}", it.lockType, SpanText(it.revertTime, it.revertTime > 0));
GUIDE_ACTION(OverEventUIWithNotifyMessageAction, "UI/锁定RecruitRiskerButton并显示提示文字",
             "锁定特定UIRect并显示提示文字");
// Shows the window and the path of the effect; btpath and model don't appear.
GUIDE_ACTION(SetImageEffectAction, "UI/设置Image效果", "{0}->{1}", it.uiName, it.path);
GUIDE_ACTION(SetUIEnableRectAction, "UI/设置可点击区域", "设置可点击区域");
// The flag is turned into words, "modal" or "not modal", instead of being printed as a raw value.
GUIDE_ACTION(SetUIModalDragableAction, "UI/设置拖拽组件", "设置拖拽组件, {0}", it.IsModal ? "使用模态" : "不使用模态");
GUIDE_ACTION(ShowCommissionFailNotifyAction, "UI/委托失败显示流光提示", "显示委托失败流光");

GUIDE_ACTION(ClickUICastleBtnNavAction, "UI/展开右下角加号", "展开右下角加号");
GUIDE_ACTION(CloseVidozBookAction, "UI/关闭Vidoz之书", "关闭Vidoz日记");
GUIDE_ACTION(ControlTipChildAction, "UI/控制Tip中的组件显示隐藏", "控制Tip中的组件显示隐藏");
GUIDE_ACTION(ControlUIChildAction, "UI/控制UI中的组件显隐", "控制{0}中组件的显隐", it.uiName);
// For ALL the name is replaced by an empty text, so the description ends at the arrow even if the
// script has filled in a name.
GUIDE_ACTION(HideWindowAction, "UI/关闭页面", "{0}->{1}", it.type,
             it.type == HideWindowAction::HideWindowType::ALL ? "" : it.name);
GUIDE_ACTION(HighLightBuildingInListAction, "建筑/提示建造建筑", "HighLightBuildingInListAction");
GUIDE_ACTION(OpenBuildingListAction, "UI/打开UIbuilding并跳转到相应UI", "打开{0}类型的UIBuilding", it.buildingShowType);
GUIDE_ACTION(OpenWindowAction, "UI/打开UI", "{0}->{1}", it.uiName, it.showType);
GUIDE_ACTION(SetRecruitRiskerLiftTagParticleEffectAction, "UI/设置RecruitRisker上生活冒险者Tag的流光特效",
             "设置RecruitRisker上生活冒险者Tag的流光特效");
GUIDE_ACTION(SetRecruitRiskerRectViewAction, "UI/设置招募界面冒险者灰屏", "招募界面灰屏");
GUIDE_ACTION(StoryEndAnimationAction, "UI/故事章节结束动画", "故事章节结束动画");

GUIDE_ACTION(CreateDefaultRiskerAction, "冒险者/创建默认冒险者", "创建默认冒险者: {0}", it.riskerId);
// Gives the kind of character and the tree's path, but not ConfigValue. Two actions for different
// configured adventurers with the same path therefore look alike.
GUIDE_ACTION(ExecuteAITreeAction, "冒险者/执行行为树", "{0}->{1}", it.fiterType, it.path);
GUIDE_ACTION(ExecuteMonsterAITreeAction, "怪物/执行行为树", "执行行为树");
GUIDE_ACTION(SelectCastleBuildingAction, "建筑/选中建筑", "建筑LevelID->{0}", it.buildLevelID);
// As with the behaviour tree above, the kind of target is shown without its ConfigID.
GUIDE_ACTION(SetCharacterPositionAction, "冒险者/设置冒险者坐标", "{0}->{1}", it.fiterType, it.Position);
// The points are kept as one string and printed as the script wrote them, so a long path gives a
// long description.
GUIDE_ACTION(SetMovePathAction, "漫游/设置行走路径", "行走路径:{0}", it.points);
GUIDE_ACTION(SetRiskerEventAction, "冒险者/触发冒险者事件", "触发冒险者事件");
GUIDE_ACTION(SetWeatherAction, "设置天气", "设置天气");
GUIDE_ACTION(ShowAllCollectAction, "显示采集点", "显示采集点");
GUIDE_ACTION(ShowFakeEventAction, "冒险者/显示引导模拟事件气泡", "{0} npc {1}的气泡事件", it.IsShow ? "显示" : "隐藏",
             it.npcId);
GUIDE_ACTION(TraceRiskerAction, "Camera控制(主城)/跟踪冒险者", "跟踪冒险者");
// Prints the flag only; Index is missing, so entries for different indices read the same.
GUIDE_ACTION(VisibleFogAction, "迷雾显示", "迷雾显示{0}", it.IsShow);

GUIDE_ACTION(CompletedGuildeAction, "完成引导", "完成引导的ID:{0}", it.GuideRecordID);
GUIDE_ACTION(FightComissionIsStartAction, "委托/等待指定战斗是否开始", "委托ID:{0}", it.comissionID);
GUIDE_ACTION(GuideCutsceneAction, "调用剧情", "调用剧情{0}", it.CutsceneId);
GUIDE_ACTION(PlaySoundAction, "播放声音", "播放声音");
GUIDE_ACTION(RecruitRiskerAction, "UI/是否可关招募冒险者界面", "是否可关招募冒险者界面");
// Prints the milliseconds unconverted, unlike the entries that use SpanText: 1500 stays 1500 here
// and would be 1.5 seconds there.
GUIDE_ACTION(SetTimerAction, "定时器", "定时 {0} 毫秒", it.timeInMilliseconds);
GUIDE_ACTION(ShowDialogAction, "UI/显示对话框", "对话:{0}", it.ConfigID);

// Zero counts as a limit here, so a duration of 0 reads as 0 seconds and only a negative one, such
// as the default of -1, as unlimited. The cast is there because duration is an int32_t; a float
// holds whole milliseconds exactly up to 16777216, more than four hours.
GUIDE_ACTION(ParticleRangeAction, "UI/流光特效", "{0}->{1}->{2}", it.type, SizeText(it),
             SpanText(static_cast<float>(it.duration), it.duration >= 0));
// Unlike the duration of the particle effect above, an autoHide of 0 reads as unlimited.
GUIDE_ACTION(ShowBlackSideAction, "UI/显示黑边", "显示:{0}", SpanText(it.autoHide, it.autoHide > 0));
GUIDE_ACTION(ShowGuideArrowAction, "手指/显示手指", "显示箭头： {0}", it.ArrowToObjType);
// The second argument is the raw string that holds an object name and its extra argument together;
// it is not split for display.
GUIDE_ACTION(ShowGuideFloatDialogAction, "显示浮动对话框", "浮动对话框，DialogID:{0},监听组件: {1}", it.DialogId,
             it.ObjNameAndSpecArg);
GUIDE_ACTION(ShowZhiYinAction, "手指/显示指引特效", "显示指引特效");

// Building first, item second, in the same order as in CheckBuildingIsInProduceItemAction.
GUIDE_ACTION(WaitBuildingUntilProduceItemAction, "建筑/等待某个建筑直到其生产某个物品", "等待建筑{0}直到其生产物品{1}",
             it.buildingLevelId, it.itemId);
GUIDE_ACTION(WaitCityCompliteAction, "等待提交申请信", "提交申请信");
GUIDE_ACTION(WaitGoVistSceneAction, "等待进入访问其他玩家", "等待进入访问其他玩家");
// NeedStarted follows the arrow as a plain value, with no word to say what it refers to.
GUIDE_ACTION(WaitRecoderFinishedAction, "等待引导完成", "等待:{0}->{1}", it.recordId, it.NeedStarted);
GUIDE_ACTION(WaitUIStoryAnimAction, "UI/等待UIStory盖章动画完成", "等待UIStory盖章动画完成");
GUIDE_ACTION(WaitUntilItemProduceFinishAction, "建筑/等待建筑建造物品直到可以收取", "等待建筑建造物品直到可以收取");
GUIDE_ACTION(WaitUntilUIOnTopAction, "UI/等待UI最上层", "监测{0}在最上层", it.uiname);

}  // namespace game::guide
