// The sixteen kinds of quest help, each the step of one `QuestHelp.HelpType`.
#include <map>

#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/main_screen/risker_talk_value.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/production/windows/ui_building_view.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/castle/views/characters/npc_view.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/config/rows.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/risker/windows/recruit/ui_recruit_risker.h"
#include "game/risker/windows/roster/ui_adventurer_list.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/story/story_data.h"
#include "game/story/story_help_base.h"
#include "game/story/story_manager.h"
#include "game/story/windows/vidoz/ui_vidoz.h"
#include "game/ui/uui_manager.h"
#include "game/ui/windows/uui_message_box.h"

namespace game {
namespace {

// Spares callers a null check when the row is missing or its kind unknown. Without a row it does
// nothing, as there is no HelpType to log.
class NullStoryHelp : public StoryHelpBase {
 public:
  using StoryHelpBase::StoryHelpBase;
  void HandleHelp() override {
    if (Config) LogWarning("{}", Config->HelpType);
  }
};

// The first parameter is a building level id. Config is dereferenced without a test here and in
// other kinds because Create gives a null row to NullStoryHelp instead.
class OpenBuildingList : public StoryHelpBase {
 public:
  using StoryHelpBase::StoryHelpBase;
  void HandleHelp() override { OpenBuilding(*Config, /*open_ui=*/true); }
};

// Uses the same lookup as OpenBuildingList, but a building that stands gets only the camera. One
// not yet built still opens the build menu, since OpenBuilding ignores open_ui there.
class CameraToBuilding : public StoryHelpBase {
 public:
  using StoryHelpBase::StoryHelpBase;
  void HandleHelp() override { OpenBuilding(*Config, /*open_ui=*/false); }
};

class OpenUI : public StoryHelpBase {
 public:
  using StoryHelpBase::StoryHelpBase;
  void HandleHelp() override {
    // The first parameter is the window's name, so the table alone decides what opens. A row
    // without it throws in Param; a name that yields no window does nothing.
    if (const Ref<UUIWindow> window = UUIManager::S().TryToCreateWindowByName(Param(0))) {
      window->ShowUseInnerType();
    }
  }
};

class SelectBuilding : public StoryHelpBase {
 public:
  using StoryHelpBase::StoryHelpBase;
  void HandleHelp() override {
    const auto tip = Config->HelpParam.size() > 1 ? std::string_view(Config->HelpParam[1]) : std::string_view();
    // An empty parameter list goes on as nullopt, which is logged as a table error, where Param
    // would throw. The base must be named: a bare SelectBuilding here means this class.
    StoryHelpBase::SelectBuilding(Config->HelpParam.empty() ? std::nullopt : std::optional(Param(0)), tip, true);
  }
};

// The views know only an id, so each is looked up in the player's data to find its risker type.
// The first lead found is tapped as if by the player; without a lead or a gate nothing happens.
class SelectLead : public StoryHelpBase {
 public:
  using StoryHelpBase::StoryHelpBase;
  void HandleHelp() override {
    const auto leads = CastlePerceptionView::S().Find<CastleRiskerView>([](const CastleRiskerView& view) {
      const auto risker = PlayerDataManager::S().GetRiskerInfoById(view.Id());
      return risker && risker->Info().risker_type() == proto::RT_Lead;
    });
    const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>();
    if (!leads.empty() && leads.front() && gate) gate->OnTapRisker(*leads.front());
  }
};

class CameraGoto : public StoryHelpBase {
 public:
  using StoryHelpBase::StoryHelpBase;
  void HandleHelp() override {
    // Read leniently: text that is no number is logged and looks up point 0.
    const Ref<LevelPointView> point = CommissionManager::S().GetLevelPointView(IntParam(0));
    const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>();
    if (point && gate) gate->OnTapLevelPoint(point);
  }
};

class HelpDialog : public StoryHelpBase {
 public:
  using StoryHelpBase::StoryHelpBase;
  // The dialog is the whole step, hence the empty callback. An id below 1 plays nothing.
  void HandleHelp() override { ShowDialog(IntParam(0), {}); }
};

// With the commission system open, this opens the commission named by the first parameter. While
// it is closed, the tip is shown and the player is led to the bulletin board building instead.
class CommissionHelp : public StoryHelpBase {
 public:
  using StoryHelpBase::StoryHelpBase;
  void HandleHelp() override {
    const int32_t config_id = IntParam(0);
    // The value is dropped; the call only gets a malformed second parameter logged.
    if (Config->HelpParam.size() > 1) IntParam(1);
    if (SystemOpenManager::S().IsSystemOpenByName("Commission", /*show_tips=*/true)) {
      const auto commission = CommissionManager::S().GetCommission(config_id);
      // A commission that the manager does not hold is opened as a life commission.
      const auto type = commission ? commission->CommissionType() : proto::CT_Life_Commission;
      return CommissionManager::S().OpenCommission(config_id, type);
    }
    const auto board = FindRow<row::BuildingLevel>(Constants()->BULLETINBOARD);
    if (!board) return;
    const auto views = CastlePerceptionView::S().Find<CastleBuildingView>(
        [&](const CastleBuildingView& view) { return view.Config() && view.Config()->ID == board->BuidlingID; });
    if (!views.empty()) HelpSelectBuilding(/*open_ui=*/true, views);
  }
};

class OpenRecruitRiskerAfterMsg : public StoryHelpBase {
 public:
  using StoryHelpBase::StoryHelpBase;
  void HandleHelp() override {
    // The first parameter is the numeric value of the recruit type; text that does not parse
    // passes as 0.
    PlayerDataManager::S().OpenRecruitRiskerAfterMsg(static_cast<ERecruitType>(IntParam(0)));
  }
};

// Takes the camera to the townsperson and opens what it offers; a tap on the quest there plays the quest's dialog.
class NpcDialog : public StoryHelpBase {
 public:
  using StoryHelpBase::StoryHelpBase;
  void HandleHelp() override {
    const std::string npc_id(Param(0));
    const auto npcs = CastlePerceptionView::S().Find<NPCView>(
        [&](const NPCView& view) { return view.npcBase && std::to_string(view.npcBase->ID) == npc_id; });
    const Ref<NPCView> npc = npcs.empty() ? nullptr : npcs.front();
    if (npc) {
      LogInfo("[Story] QuestMgrHelpLogic Find a NPC id:{} NPC name:{}", npc_id, npc->GetNode().Name());
    } else {
      LogInfo("[Story] QuestMgrHelpLogic Find a NPC id:{}", npc_id);
    }
    const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>();
    if (!npc || !gate) return;
    // Captures the row and not this step, so a later tap does not need the step to be still alive.
    gate->OnTapNpc(*npc, [config = Config](int32_t quest_id) { OnQuestNPCIconClick(config, quest_id); });
  }

  // Decides what a tap on the quest does. A met goal plays the finish dialog and then claims the
  // reward; an unmet one plays the dialog of the help row and then reports it with RequestDialog.
  static void OnQuestNPCIconClick(Ptr<const row::QuestHelp> config, int32_t quest_id) {
    const Shared<StoryData> quest = StoryManager::S().GetStoryDataByConfigId(quest_id);
    if (!quest) return;
    if (quest->CheckFinishState()) {
      // Config cannot be null here: CheckFinishState is true only with a target, and a target is
      // made only when the row was found.
      const int32_t finish = quest->Config()->FinishDialog;
      // ShowDialog would drop an id below 1 along with its callback, so the reward is claimed
      // directly. FinishDialog 0 claims at once, 12 plays dialog 12 first.
      if (finish < 1) return StoryManager::S().RequestReward(quest);
      return ShowDialog(finish, [quest](auto&&...) { StoryManager::S().RequestReward(quest); });
    }
    if (!config) throw std::invalid_argument("NpcDialog help without its row");
    // This function is static, so a short-lived step is built to read the row's parameters: first
    // the person, then the dialog.
    NpcDialog step(config);
    const int32_t npc_id = step.IntParam(0), dialog = step.IntParam(1);
    // The request is sent even when there is no dialog to play, for the same reason as with the
    // reward above.
    if (dialog < 1) return StoryManager::RequestDialog(dialog, npc_id);
    ShowDialog(dialog, [dialog, npc_id](auto&&...) { StoryManager::RequestDialog(dialog, npc_id); });
  }
};

class GoToHarpRoom : public StoryHelpBase {
 public:
  using StoryHelpBase::StoryHelpBase;
  void HandleHelp() override { UAppliaction::S().GoToHarpRoom(); }
};

// Looks for buildings at exactly the level id in the first parameter and opens the first one
// without a worker. If all of them are staffed, nothing happens; if the player has none,
// OpenBuilding takes over with the same parameter.
class AssignWorker : public StoryHelpBase {
 public:
  using StoryHelpBase::StoryHelpBase;
  void HandleHelp() override {
    const std::optional<int32_t> level_id = StrictIntParam(0);
    if (!level_id) return;
    bool has_any = false;
    for (const auto& [id, building] : PlayerDataManager::S().Buildings()) {
      if (!building || building->Info().building_level_id() != *level_id) continue;
      // Set before the worker test, so that staffed buildings do not count as missing ones.
      has_any = true;
      if (building->Info().production_risker_id() <= 0) return UIBuildingView::ShowNavigation(building->Info().id());
    }
    if (!has_any) OpenBuilding(*Config, /*open_ui=*/true);
  }
};

class GotoVidoz : public StoryHelpBase {
 public:
  using StoryHelpBase::StoryHelpBase;
  void HandleHelp() override {
    if (!SystemOpenManager::S().IsSystemOpenByName("VidOzDiary", /*show_tips=*/true)) return;
    // Read after the system check, so a locked diary shows its tip even when the page is
    // malformed. A bad page ends the step silently.
    const std::optional<int32_t> page = StrictIntParam(0);
    if (!page) return;
    // The page is handed over through the player's data, not the window, and is stored before the
    // window is created.
    PlayerDataManager::S().VidozLastIndex = *page;
    if (const Ref<UIVidoz> diary = UUIManager::S().TryToCreateWindow<UIVidoz>()) diary->ShowAsNavigationWindow();
  }
};

class OpenRikser : public StoryHelpBase {
 public:
  using StoryHelpBase::StoryHelpBase;
  void HandleHelp() override {
    // Strict reading matters here: a malformed tab opens no window, where IntParam would turn it
    // into tab 0.
    const std::optional<int32_t> tab = StrictIntParam(0);
    if (!tab) return;
    const Ref<UIAdventurerList> list = UUIManager::S().TryToCreateWindow<UIAdventurerList>();
    if (!list) return;
    list->ShowAsNavigationWindow(/*auto_close=*/false, /*mask=*/true);
    list->OpenWithSetType(static_cast<RiskerListTabType>(*tab));
  }
};

class OpenEvent : public StoryHelpBase {
 public:
  using StoryHelpBase::StoryHelpBase;
  void HandleHelp() override {
    const int32_t config_id = IntParam(0), event_id = IntParam(1);
    const auto views = CastlePerceptionView::S().Find<CastleRiskerView>([&](const CastleRiskerView& view) {
      const auto risker = PlayerDataManager::S().GetRiskerInfoById(view.Id());
      // The first parameter is a config id while a view carries the player's own risker id, so the
      // match goes through the player's data. OpenTalk then gets the view's id, not the config id.
      return risker && risker->Info().config_id() == config_id;
    });
    const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>();
    if (views.empty() || !views.front() || !gate) return;
    gate->OpenTalk(RiskerTalkValue(views.front()->Id(), event_id));
  }
};

// Asks the player before starting a cruise, and does nothing while one is running.
class GoToCruise : public StoryHelpBase {
 public:
  using StoryHelpBase::StoryHelpBase;
  void HandleHelp() override {
    if (CruiseMgr::S().InCruise()) return;
    // Read before the box is shown, so a row without the parameter throws before the player is
    // asked. The callback keeps its own copy, as it may run after this method has returned.
    const int32_t trigger = IntParam(0);
    UAppliaction& root = UAppliaction::S();
    UUIMessageBox::ShowConfirmBox(
        root.Item("UI_Cruise_TaskContent"), root.Item("UI_Cruise_Confirm"),
        [trigger] {
          // The castle screen is looked up when the player confirms, and again in the inner
          // callback, since it may have closed in between.
          const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>();
          if (!screen) return;
          CruiseMgr::S().BeginCruise(
              screen->resultPos,
              [] {
                if (const Ref<UICastle> castle = UUIManager::S().GetUIWindow<UICastle>()) castle->BeginCurise();
              },
              trigger);
        },
        root.Item("UI_Cruise_Cancel"));
  }
};

// Gives each kind's construction the same plain function type, so that it can be stored in the
// Kinds table; the address of a constructor cannot be taken.
template <class Step>
Shared<StoryHelpBase> Make(Ptr<const row::QuestHelp> config) {
  return MakeShared<Step>(std::move(config));
}

using Maker = Shared<StoryHelpBase> (*)(Ptr<const row::QuestHelp>);

// By name, in the order of their indices.
const std::map<std::string, Maker, std::less<>>& Kinds() {
  // Keys are the HelpType texts of the table, so renaming a class must not change its key;
  // "BeginCruise" already differs from GoToCruise. The transparent std::less<> allows lookup by
  // string view. A new kind needs an entry here, or Create treats it as unknown.
  static const std::map<std::string, Maker, std::less<>> kinds = {
      {"OpenBuildingList", &Make<OpenBuildingList>},
      {"CameraToBuilding", &Make<CameraToBuilding>},
      {"OpenUI", &Make<OpenUI>},
      {"SelectBuilding", &Make<SelectBuilding>},
      {"SelectLead", &Make<SelectLead>},
      {"CameraGoto", &Make<CameraGoto>},
      {"HelpDialog", &Make<HelpDialog>},
      {"CommissionHelp", &Make<CommissionHelp>},
      {"OpenRecruitRiskerAfterMsg", &Make<OpenRecruitRiskerAfterMsg>},
      {"NpcDialog", &Make<NpcDialog>},
      {"GoToHarpRoom", &Make<GoToHarpRoom>},
      {"AssignWorker", &Make<AssignWorker>},
      {"GotoVidoz", &Make<GotoVidoz>},
      {"OpenRikser", &Make<OpenRikser>},
      {"OpenEvent", &Make<OpenEvent>},
      {"BeginCruise", &Make<GoToCruise>},
  };
  return kinds;
}

}  // namespace

Shared<StoryHelpBase> StoryHelpBase::Create(Ptr<const row::QuestHelp> config) {
  if (!config) return MakeShared<NullStoryHelp>(config);
  // Outer blanks are trimmed but case counts: " OpenUI " finds its kind, while "openui" falls
  // through to NullStoryHelp.
  const auto kind = Kinds().find(Trim(config->HelpType));
  return kind == Kinds().end() ? MakeShared<NullStoryHelp>(config) : kind->second(config);
}

}  // namespace game
