// The scene and character actions: a gifted adventurer, behaviour trees, places, a walking trail, talks, the camera
#include <boost/describe/enum_to_string.hpp>

// on an adventurer, a selected building, the guide's talk bubble, the collection points, fog and weather.
#include "engine/scene/scenes.h"
#include "engine/tween/node_tweens.h"
#include "game/ai/ai_tree_root.h"
#include "game/castle/buildings/castle_building_view.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/castle/views/characters/npc_view.h"
#include "game/castle/views/collection_point_view.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/text_parsing.h"
#include "game/core/log/debuger.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/time_of_day/tod_manager.h"
#include "game/guide/run/guide_run_action.h"
#include "game/guide/script/actions/scene_actions.h"
#include "game/guide/visuals/path_effect_shower.h"
#include "game/net/call.h"
#include "game/risker/windows/recruit/ui_new_risker_get.h"
#include "game/sim/castle_perception.h"
#include "game/sim/elements/character.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/ui/uui_manager.h"

namespace game::guide {
namespace {

// Acts on the castle scene for the script: it finds characters, buildings, townspeople or scene
// nodes, changes them, and yields Success or Failure. The helpers below lead from the open castle
// to its simulation and on to its views, and throw where one of these is missing, whereas a target
// that is not found is a normal Failure. Actions that wait for the player, a tree or a server
// reply yield Running until a flag, a handle or a shared answer changes. Those that leave
// something behind, such as a listener or a trail, take it back in Stop.
constexpr std::string_view kEmptyTreeName = "EMPTY", kStateTreeName = "RISKER_STATE_CHANGE.xml";

// Throws instead of returning null, so callers can use the reference directly. Code that has to
// work with no castle open, such as Stop of the talk bubble, asks UAppliaction itself.
CastleGate& CurrentCastle() {
  const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>();
  if (!gate) throw std::runtime_error("The tutorial acts on a castle, and none is open");
  return *gate;
}

// A castle can be open while its Simulater is still unset, hence a test and a message of its own.
CastleGateSimulater& Simulater() {
  CastleGate& gate = CurrentCastle();
  if (!gate.Simulater) throw std::runtime_error("The castle has no simulation yet");
  return *gate.Simulater;
}

// Unlike the helpers around it, this one passes on a null for a character that is not found; its
// callers test for it and yield Failure.
Shared<sim::Character> Character(RiskerTargetFiterType fiter, int32_t config_id) {
  return Simulater().GetCharacter(fiter, config_id);
}

sim::ICastlePerceptionView& Trees() {
  const Ref<sim::ICastlePerceptionView>& view = Simulater().PerceptionView();
  if (!view) throw std::runtime_error("The castle has no views yet");
  return *view;
}

// The single way by which the actions here change a tree. SetCharacterPosition passes a null tree
// to take the present one away; ExecuteAITree needs the returned root to learn when the tree has
// completed.
Shared<ai::AITreeRoot> ChangeTree(sim::Character& character, const Shared<ai::TreeNode>& tree, std::string_view name) {
  return Simulater().Per().ChangeAiTree(character, tree, name, false);
}

// Views without info are passed over. Several views can match, because config_id names a kind and
// not an individual.
std::vector<Ref<CastleRiskerView>> RiskersOfKind(int32_t config_id) {
  return CastlePerceptionView::S().Find<CastleRiskerView>([config_id](const CastleRiskerView& view) {
    const auto info = view.GetInfo();
    return info && info->config_id() == config_id;
  });
}

}  // namespace

// Asks the server for a preset adventurer, brings it into the castle and welcomes it.
class CreateDefaultRiskerActionImpl : public GuildRunActionCompoiste<CreateDefaultRiskerAction> {
  GuideSequence Execute() override {
    // The row is looked for first, so an unknown preset fails without a request to the server.
    const Ptr<const row::DefaultPeople> preset = FindRow<row::DefaultPeople>(Action().riskerId);
    if (!preset) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    // Has three states: empty while no reply has come, false after a refusal or an unknown
    // adventurer, true after the welcome. It is shared because the reply callback holds its own
    // copy and can still write to it when the sequence has already been dropped.
    const Shared<std::optional<bool>> answer = MakeShared<std::optional<bool>>();
    proto::C2S_CreateDefaultRisker request;
    request.set_risker_config_id(preset->ID);
    // A lesson played again is refused the preset that it gave before; the player is not told of that.
    Call(request, kNoErrorTip, [answer](const proto::S2C_CreateDefaultRisker& reply) {
      // The answer is set on this path too; otherwise the loop below would go on waiting after a
      // refusal.
      if (!IsOk(reply.code())) {
        *answer = false;
        Debuger::LogFormat("GuideCreateDefaultRisker is error!network is error.msg= {0}",
                           proto::ErrorMessage_Name(reply.code().msg()));
        return;
      }
      // One that the store was not told of has no welcome to wait for: the lesson goes on as after a refusal.
      *answer = Welcome(reply.risker_id());
    });
    while (!answer->has_value()) co_yield GuideRunState::Running;
    // The first star reaches the optional, the second its bool. The loop above ends only when a
    // value is there, so the second is valid.
    co_yield **answer ? GuideRunState::Success : GuideRunState::Failure;
  }

  // The store has it from the push that came before the reply.
  static bool Welcome(int64_t risker_id) {
    const Shared<RiskerInfoData> risker = PlayerDataManager::S().GetRiskerInfoById(risker_id);
    if (!risker) {
      Debuger::LogWaring(fmt::format("The preset adventurer {} is not known", risker_id));
      return false;
    }
    // Asks for the current simulation without the throwing helper, so with no castle the placing
    // is skipped and the window is still shown.
    if (const Ref<CastleGateSimulater> simulater = CastleGateSimulater::Current()) {
      simulater->CreateRisker(risker, /*use_transport=*/false);
    }
    UUIManager::S().ShowWindowsAsync<UINewRiskerGet>(
        [risker_id](UINewRiskerGet& window) { window.SetData(risker_id); },
        {.WType = WindowType::Notify, .AutoClose = false, .Masked = false});
    return true;
  }
};
HANDLE_ACTION(CreateDefaultRiskerActionImpl);

class ExecuteAITreeActionImpl : public GuildRunActionCompoiste<ExecuteAITreeAction> {
  using TreeValueType = ExecuteAITreeAction::TreeValueType;

  // A step entered again waits for its tree anew.
  void Start() override {
    GuideRunAction::Start();
    Completed = false;
    charact = nullptr;
  }

  GuideSequence Execute() override {
    const auto& act = Action();
    // Kept in a member and not in a local, so that Stop can let go of the character while the
    // sequence is suspended.
    charact = Character(act.fiterType, act.ConfigValue);
    if (!charact) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    Shared<ai::TreeNode> tree;
    std::string name;
    switch (act.typeOfValue) {
      case TreeValueType::Value:
        // The script names the tree without its extension: a path of "walk" loads "walk.xml".
        name = act.path + ".xml";
        tree = Trees().LoadTreeByName(name, {});
        break;
      case TreeValueType::StateTree:
        tree = Trees().StateTree();
        name = kStateTreeName;
        break;
      case TreeValueType::DefaultTree:
        tree = charact->DefaultTree;
        name = charact->DefaultTreePath;
        break;
      // Any remaining kind of value gives the character the empty tree.
      default:
        tree = Trees().EmptyTree();
        name = kEmptyTreeName;
        break;
    }
    // With no tree to set, ChangeTree is not called, so the character keeps the one it has and the
    // step fails.
    const Shared<ai::AITreeRoot> root = tree ? ChangeTree(*charact, tree, name) : nullptr;
    if (!root) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    // Only a tree named by the script is waited for. The state, default and empty trees count as
    // done once they are set.
    if (act.typeOfValue == TreeValueType::Value) {
      // The lambda takes whatever arguments the tree passes and ignores them; only the fact of
      // completion matters.
      root->OnTreeCompleted = [this](auto&&...) { CallBack(); };
      while (!Completed) co_yield GuideRunState::Running;
      // Tested again because Stop clears charact, and it may have run since the tree was set.
      if (act.emptyWhenCompleted && charact) ChangeTree(*charact, Trees().EmptyTree(), kEmptyTreeName);
    }
    co_yield GuideRunState::Success;
  }

  void Stop() override {
    GuideRunAction::Stop();
    charact = nullptr;
  }

  // Only raises the flag. Execute swaps the tree on its next step, so a tree is not replaced from
  // within its own completion call.
  void CallBack() { Completed = true; }

  Shared<sim::Character> charact;
  // Raised by CallBack, read by the loop in Execute and lowered by Start.
  bool Completed = false;
};
HANDLE_ACTION(ExecuteAITreeActionImpl);

class ExecuteMonsterAITreeActionImpl : public GuildRunActionCompoiste<ExecuteMonsterAITreeAction> {
  using EMonsterAIType = ExecuteMonsterAITreeAction::EMonsterAIType;
  using EAITreeType = ExecuteMonsterAITreeAction::EAITreeType;

  GuideSequence Execute() override {
    const auto& act = Action();
    // Disabled monsters are left out in every mode. Unless the mode is FindByConfigId, all the
    // enabled ones match; in that mode a monster without a view or a record cannot be identified
    // and does not.
    const auto monsters = Simulater().State.Find<sim::Monster>([&](const sim::Monster& monster) {
      if (!monster.Enable()) return false;
      if (act.eMonsterAIType != EMonsterAIType::FindByConfigId) return true;
      const auto record = monster.View() ? monster.View()->GetMonster() : nullptr;
      return record && record->monster_id() == act.configId;
    });
    for (const Shared<sim::Monster>& monster : monsters) {
      Shared<ai::TreeNode> tree;
      std::string name;
      switch (act.eAITreeType) {
        case EAITreeType::Empty:
          tree = Trees().EmptyTree();
          name = kEmptyTreeName;
          break;
        case EAITreeType::Value:
          name = act.value + ".xml";
          tree = Trees().LoadTreeByName(name, {});
          break;
        case EAITreeType::Default:
          tree = monster->DefaultTree;
          name = monster->DefaultTreePath;
          break;
      }
      ChangeTree(*monster, tree, name);
    }
    // Success does not depend on a match: with no monster found the loop simply does nothing.
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(ExecuteMonsterAITreeActionImpl);

class SetCharacterPositionActionImpl : public GuildRunActionCompoiste<SetCharacterPositionAction> {
  GuideSequence Execute() override {
    const auto& act = Action();
    const Shared<sim::Character> character = Character(act.fiterType, act.ConfigID);
    // The position is set through the view, so a character without one is treated like a character
    // that was not found.
    if (!character || !character->ElementView()) {
      Debuger::LogErrorFormat("S:[{2}]<{0}>{1}", "CameraCtrlCharacter ",
                              fmt::format("Not find CharacterType: {} configIDh{}",
                                          boost::describe::enum_to_string(act.fiterType, "?"), act.ConfigID),
                              "Guide");
      co_yield GuideRunState::Failure;
      co_return;
    }
    // Takes the tree away and stops the walk, then lets two steps pass, so that neither carries
    // the character off from its new place. With KeepTree the move happens in the first step and
    // the tree goes on.
    if (!act.KeepTree) {
      ChangeTree(*character, nullptr, "");
      character->ElementView()->StopMove();
      co_yield GuideRunState::Running;
      co_yield GuideRunState::Running;
      // The view may have gone during the two steps, so the earlier test no longer holds. The
      // character itself is kept alive by the shared pointer.
      if (!character->ElementView()) {
        co_yield GuideRunState::Failure;
        co_return;
      }
    }
    character->ElementView()->SetPosition(act.Position);
    character->ElementView()->SetRotation(UQuaternion::Euler(act.Rot));
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(SetCharacterPositionActionImpl);

// Lays a trail of lights for the walking lead, and waits until it has been walked.
class SetMovePathActionImpl : public GuildRunActionCompoiste<SetMovePathAction> {
  // The handle is empty if no trail was laid or if it has already ended, hence the test.
  void Stop() override {
    GuideRunAction::Stop();
    if (effect) effect->Destroy();
  }

  GuideSequence Execute() override {
    std::vector<Vec3> points;
    std::string_view rest = Action().points;
    // Cuts the text at each bar. "A|B" gives A and leaves "B"; the next pass finds no bar, takes
    // all that is left and empties the rest, which ends the loop. A bar at the very end adds no
    // point, and an empty text gives none.
    while (!rest.empty()) {
      const size_t bar = rest.find('|');
      points.push_back(GetVector3ByString(rest.substr(0, bar)));
      rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
    }
    // Stays empty when nobody is roaming or the lead has no view in the castle; the trail is then
    // created with an empty walker.
    Ref<Node> walker;
    if (const Shared<RiskerInfoData>& lead = CruiseMgr::S().CruiseRiskerInfo()) {
      if (const Ref<CastleRiskerView> view = CastlePerceptionView::S().FindRisker(lead->ID()))
        walker = &view->GetNode();
    }
    // The handle becomes empty once the trail is gone, and that is the signal the loop waits for.
    effect = PathEffectShower::CreatePath(CastlePerceptionView::S().GetNode(), walker, points);
    while (effect) co_yield GuideRunState::Running;
    co_yield GuideRunState::Success;
  }

  Ref<PathEffectShower> effect;
};
HANDLE_ACTION(SetMovePathActionImpl);

class SetRiskerEventActionImpl : public GuildRunActionCompoiste<SetRiskerEventAction> {
  GuideSequence Execute() override {
    // Narrower than RiskersOfKind: the adventurer must also be of type RT_Risker.
    const auto riskers = CastlePerceptionView::S().Find<CastleRiskerView>([this](const CastleRiskerView& view) {
      const auto info = view.GetInfo();
      return info && info->config_id() == Action().conditionId && info->risker_type() == proto::RT_Risker;
    });
    for (const Ref<CastleRiskerView>& view : riskers) {
      if (view) view->TalkWithPlayer(Action().talkId);
    }
    // Tells whether anyone matched, not how the talk went; the step does not wait for it.
    co_yield riskers.empty() ? GuideRunState::Failure : GuideRunState::Success;
  }
};
HANDLE_ACTION(SetRiskerEventActionImpl);

class TraceRiskerActionImpl : public GuildRunActionCompoiste<TraceRiskerAction> {
  GuideSequence Execute() override {
    const auto riskers = RiskersOfKind(Action().riskerConfigId);
    // The list can hold several of the kind, and the first one is followed. Its info is asked for
    // again here, because its risker_id is needed below.
    if (riskers.empty() || !riskers.front()->GetInfo()) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    // Takes the id of the individual, not the config id by which it was found.
    CurrentCastle().TraceRiskerInSameScene(riskers.front()->GetInfo()->risker_id());
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(TraceRiskerActionImpl);

class SelectCastleBuildingActionImpl : public GuildRunActionCompoiste<SelectCastleBuildingAction> {
  GuideSequence Execute() override {
    // Matches the ID of the level row, so the same building at another level is not found. A
    // building without a level row is passed over.
    const Ref<CastleBuildingView> building =
        CastlePerceptionView::S().FindOne<CastleBuildingView>([this](const CastleBuildingView& view) {
          return view.LevelConfig() && view.LevelConfig()->ID == Action().buildLevelID;
        });
    if (!building) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    CurrentCastle().SelectedBuilding(*building);
    // Two steps pass after the selection before the script may go on.
    co_yield GuideRunState::Running;
    co_yield GuideRunState::Running;
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(SelectCastleBuildingActionImpl);

// The guide's talk bubble over a townsperson, which the player presses.
class ShowFakeEventActionImpl : public GuildRunActionCompoiste<ShowFakeEventAction>, public ICastleGateEventListener {
  // The flag is lowered before the listener is added, so a press from an earlier run does not
  // count. Needs an open castle, and throws without one.
  void Start() override {
    GuideRunAction::Start();
    IsFakeTalkSuccess = false;
    CurrentCastle().AddListener(CastleGateEvent::GuideOnClickFakeTalk, *this);
  }

  // Asks for the castle without the throwing helper, because it may have closed while the bubble
  // was up, and then there is no listener left to remove.
  void Stop() override {
    GuideRunAction::Stop();
    if (const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>()) gate->RemoveListener(*this);
  }

  // The arguments need no look, since the listener is registered for the one event only.
  bool OnEvent(const CastleGateEventArgs&) override {
    IsFakeTalkSuccess = true;
    return true;
  }

  GuideSequence Execute() override {
    const Ref<UICastle> screen = UUIManager::S().GetUIWindow<UICastle>();
    // Hiding succeeds even when the castle screen is closed, as there is then nothing to hide.
    if (!Action().IsShow) {
      if (screen) screen->HideGuideTalk();
      co_yield GuideRunState::Success;
      co_return;
    }
    const auto npcs = CastlePerceptionView::S().Find<NPCView>(
        [this](const NPCView& view) { return view.npcBase && view.npcBase->ID == Action().npcId; });
    if (npcs.empty() || !screen) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    for (const Ref<NPCView>& npc : npcs) {
      if (npc) screen->ShowGuideTalk(*npc);
    }
    // The press is tested before the bubble, so a press that also makes the bubble vanish still
    // counts as Success. The screen is fetched again at each step; if it or the bubble goes
    // without a press, the step fails and does not wait for good.
    while (!IsFakeTalkSuccess) {
      const Ref<UICastle> shown = UUIManager::S().GetUIWindow<UICastle>();
      if (!shown || !shown->IsGuideTalkShow()) {
        co_yield GuideRunState::Failure;
        co_return;
      }
      co_yield GuideRunState::Running;
    }
    co_yield GuideRunState::Success;
  }

  bool IsFakeTalkSuccess = false;
};
HANDLE_ACTION(ShowFakeEventActionImpl);

class ShowAllCollectActionImpl : public GuildRunActionCompoiste<ShowAllCollectAction> {
  static constexpr float kDepth = 3, kSeconds = 2;

  GuideSequence Execute() override {
    for (const Ref<CollectionPointView>& point :
         CastlePerceptionView::S().Find<CollectionPointView>([](const CollectionPointView&) { return true; })) {
      Node& node = point->GetNode();
      // Read before the node is lowered, as it is the goal of the rise. A point at height 5 drops
      // to 2 and climbs back to 5 over 2 seconds.
      const Vec3 home = node.Position();
      node.SetPosition(home - Vec3(0, kDepth, 0));
      engine::TweenPosition(node, home, kSeconds);
    }
    // Given as soon as the rises have been started; the script does not wait for them to end.
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(ShowAllCollectActionImpl);

// Fog is found inactive as well, so that a part hidden once can be shown again.
class VisibleFogActionImpl : public GuildRunActionCompoiste<VisibleFogAction> {
  static constexpr std::string_view kFogPath = "miwu/miwu/miwu_";

  GuideSequence Execute() override {
    // The index is appended to the path: 2 gives "miwu/miwu/miwu_2".
    const Ref<Node> fog = FindFog(fmt::format("{}{}", kFogPath, Action().Index));
    if (!fog) {
      co_yield GuideRunState::Failure;
      co_return;
    }
    fog->SetActive(Action().IsShow);
    co_yield GuideRunState::Success;
  }

  // Splits the path at the first slash: "miwu/miwu/miwu_2" gives the top node "miwu" and the path
  // "miwu/miwu_2" below it. Several top nodes may bear the name, so the search goes on when one of
  // them lacks the rest. A path without a slash means the top node itself.
  static Ref<Node> FindFog(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view top_name = path.substr(0, slash);
    const std::string_view below = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (const Ref<Node>& top : engine::Scenes::TopNodes()) {
      if (!top || top->Name() != top_name) continue;
      if (const Ref<Node> found = below.empty() ? top : top->Find(below)) return found;
    }
    return {};
  }
};
HANDLE_ACTION(VisibleFogActionImpl);

class SetWeatherActionImpl : public GuildRunActionCompoiste<SetWeatherAction> {
  GuideSequence Execute() override {
    const auto weather = static_cast<int32_t>(Action().eWeatherType);
    // A negative value means no weather and stops the present one; zero and above are passed on as
    // the number of the weather to begin.
    if (weather < 0) {
      TODManager::S().WeatherStop();
    } else {
      TODManager::S().WeatherBegin(weather);
    }
    co_yield GuideRunState::Success;
  }
};
HANDLE_ACTION(SetWeatherActionImpl);

}  // namespace game::guide
