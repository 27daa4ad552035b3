// The row of buttons of the debug panel, in the order in which they show.
#include "engine/render/camera/screen_effect.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/scenes.h"
#include "game/avatar/face/face_detection.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/production/windows/ui_building_view.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/castle/views/characters/monster_view.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/app/press_recognizers.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/g_extends.h"
#include "game/core/log/debuger.h"
#include "game/data/models/building_info_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/devtools/adjust_camera/ui_adjust_camera.h"
#include "game/devtools/gm/uui_gm_tools.h"
#include "game/devtools/test.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/time_of_day/tod_manager.h"
#include "game/env/weather/weather_system.h"
#include "game/guide/guide_runer.h"
#include "game/sim/elements/character.h"
#include "game/social/chat/chat_data_manager.h"
#include "game/story/cutscene_mgr.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"
#include "game/ui/windows/uui_func_unlock.h"

namespace game {
namespace {

// The limit that the "Lod Low" button swaps with defaultLod.
constexpr int kLowLod = 200;
// The row of the Open table that Unlock reads, and the configuration id of the building it looks
// for when that row names kUnlockSystem.
constexpr int32_t kUnlockRow = 130, kUnlockBuilding = 1;
constexpr std::string_view kUnlockSystem = "AssociationUpgrade";
constexpr int32_t kFilledHitPoints = 10'000'000;

void Notify(const std::string& text) { UUITipDrawer::S().ShowNotify(text); }

std::string_view TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// The assignment replaces whatever funs held, so a second call rebuilds the row instead of
// doubling it. The lambdas that capture this change the fields of this Test, while the others
// reach singletons and global flags.
void Test::AddFunctions() {
  funs = {
      {"IsDebug",
       [] {
         // The flag is flipped first and read back for the notice, so the notice tells the new
         // state.
         UAppliaction::SetIsDebug(!UAppliaction::IsDebug());
         Notify(fmt::format("Debug:{}", TrueOrFalse(UAppliaction::IsDebug())));
       }},
      {"LandMarks",
       [] {
         // The callback drops its first string and logs only the landmarks.
         DetectFaceIosCppBridge::Instance().StartVision(
             DetectFaceIosCppBridge::FaceDetectionCamera, "",
             [](const std::string&, const std::string& landmarks) { Debuger::Log(landmarks); });
       }},
      {"Lod Low",
       [this] {
         // Any limit other than defaultLod goes back to defaultLod, so the low one is set only
         // from the default: default, 200, default and so on.
         GlobalMaximumLod() = GlobalMaximumLod() == defaultLod ? kLowLod : defaultLod;
         Notify(fmt::format("LOD:{}", GlobalMaximumLod()));
       }},
      {"网络", [this] { ShowHandle = !ShowHandle; }},
      {"FPS", [this] { ShowFPS = !ShowFPS; }},
      {"FPSV", [this] { ShowFpsV = !ShowFpsV; }},
      {"GMTool",
       [] {
         UUIManager::S().TryToCreateWindow<UUIGMTools>()->ShowAsDialog(true);
         isShowFun() = false;  // the row would stand over the window's title, as over the camera tuner's
       }},
      {"关闭引导",
       [] {
         UAppliaction::S().Runner().Disable();
         Notify("清除所有引导！");
       }},
      {"完成引导",
       [] {
         UAppliaction::S().Runner().ComppleteAll();
         Notify("清除所有引导！");
       }},
      {"获得联盟组ID信息", [] { ChatDataManager::S().GetGroupMemberCountById(); }},
      {"Snow", [this] { ToggleWeather(bSnow, bRain, WeatherSystem::SNOW); }},
      {"Rain", [this] { ToggleWeather(bRain, bSnow, WeatherSystem::RAIN); }},
  };
  // This must follow the assignment above, which would otherwise wipe out the buttons that it
  // appends.
  AddServiceFunctions();
}

// Appends to funs in the order of the list below, so these buttons stand after those of
// AddFunctions.
void Test::AddServiceFunctions() {
  const std::vector<FunTest> more = {
      {"后期",
       [] {
         const Ref<CastleCameraControllor> camera = CastleCameraControllor::CurrentControllor();
         // Without a current camera controller the button does nothing.
         if (!camera) return;
         // This only switches the effects off; a second press leaves them off.
         if (const Ref<PostProcessing> effects = camera->GetNode().Get<PostProcessing>()) effects->SetEnabled(false);
       }},
      {"Cutscene", [] { CutsceneMgr::S().PlayCutscene("ShowCutscene", {}); }},
      {"LogFiter", [this] { ShowTagFiter = !ShowTagFiter; }},
      {"SoundLog", [this] { ShowSoundLog = !ShowSoundLog; }},
      {"EnablePress", [] { PressRecognizer::bEnable() = !PressRecognizer::bEnable(); }},
      {"开/关测试", [] { GExtends::DEBUG_MODE() = !GExtends::DEBUG_MODE(); }},
      {"解锁", [this] { Unlock(); }},
      {"换天时", [] { TODManager::S().SwitchTODDaySub(); }},
      {"事件", [this] { StartRiskerEvent(); }},
      {"Camera",
       [] {
         UUIManager::S().TryToCreateWindow<UIAdjustCamera>()->ShowAsDialog(true);
         isShowFun() = false;
       }},
      {"GetGold",
       [] {
         // The flag is raised before the call, so it is already set when CollectAllGold runs.
         PlayerDataManager::S().triggerCold = true;
         PlayerDataManager::S().CollectAllGold();
       }},
      {"关声音", [] { AudioMgr::S().StopAll(); }},
  };
  funs.insert(funs.end(), more.begin(), more.end());
}

// Both flags come by reference, so that one method serves both buttons and at most one weather is
// marked as on. With snow on, pressing Rain begins rain, clears bSnow and sets bRain; pressing
// Rain again stops the weather and leaves both false.
void Test::ToggleWeather(bool& toggled, bool& other, int32_t weather) {
  if (toggled) {
    TODManager::S().WeatherStop();
  } else {
    TODManager::S().WeatherBegin(weather);
    other = false;
  }
  // The flip comes last, because the branch above chooses by the old value.
  toggled = !toggled;
}

// Fighting adventurers and monsters by turns, so that a test fight can go on for as long as it is watched.
void Test::FillHitPoints() {
  // The turn is 0 for adventurers and 1 for monsters. The increment at the end leaves 2 after a
  // monster turn, and the next press wraps it here.
  if (hpType >= 2) hpType = 0;
  // With no castle gate or simulation nobody is filled, but the notice still shows and the turn
  // still passes.
  if (const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>(); gate && gate->Simulater) {
    gate->Simulater->State.EachOf<sim::Character>([this](sim::Character& character) {
      const Ref<sim::ICharacterView>& view = character.ElementView();
      bool fills = false;
      if (hpType == 0) {
        const Ref<CastleRiskerView> risker = view.As<CastleRiskerView>();
        // An adventurer counts only once its info is there, and those with the LifeRisker job are
        // left out.
        fills = risker && risker->GetInfo() && risker->GetInfo()->risker_job() != proto::LifeRisker;
      } else {
        fills = static_cast<bool>(view.As<MonsterView>());
      }
      if (fills) {
        // The maximum is raised before the reset, so that the reset already works with the added
        // amount.
        character[proto::MaxHp]->SetAppendValue(kFilledHitPoints);
        character.ResetHpAndMp();
      }
      // False lets the walk go on to the next character.
      return false;
    });
  }
  // The notice has to read hpType before the increment, or it would name the other side.
  Notify(fmt::format("HP To max:{}", hpType == 0 ? "risker" : "Monster"));
  ++hpType;
}

// One line a shader, with the materials that the scenes draw with it.
void Test::ReportMaterials() {
  // A vector of pairs keeps the shaders, and the materials under each, in the order in which they
  // are first met; a sorted map would lose that.
  std::vector<std::pair<std::string, std::vector<std::string>>> by_shader;
  for (const Ref<Renderer>& renderer : FindComponents<Renderer>()) {
    for (const Shared<Material>& material : renderer->SharedMaterials()) {
      // A renderer can have an empty material slot.
      if (!material) continue;
      // Materials without a shader are gathered in a group of their own instead of being dropped.
      const std::string shader = material->shader ? material->shader->Name() : std::string();
      auto group = std::ranges::find(by_shader, shader, &std::pair<std::string, std::vector<std::string>>::first);
      // The insertion may move the vector's storage, so group is taken anew from what insert
      // returns.
      if (group == by_shader.end()) group = by_shader.insert(by_shader.end(), {shader, {}});
      // Materials are compared by name, so two different ones with the same name are listed once.
      if (std::ranges::find(group->second, material->name) == group->second.end())
        group->second.push_back(material->name);
    }
  }
  for (const auto& [shader, materials] : by_shader) {
    std::string line = shader + ":";
    for (const std::string& name : materials) line += name + ";";
    Debuger::Log(line);
  }
}

// The first adventurer other than the lead brings the next event of the table to the player.
void Test::StartRiskerEvent() {
  if (!UAppliaction::Get<CastleGate>()) return;
  const std::vector<Ptr<const row::RiskerEvent>> events = AllRows<row::RiskerEvent>();
  // An empty table would give the clamp below an upper bound of -1, under its lower bound, and the
  // remainder a divisor of zero.
  if (events.empty()) return;
  const Shared<RiskerInfoData> lead = PlayerDataManager::S().GetLeadInfo();
  CastlePerceptionView::S().Each<CastleRiskerView>([&](CastleRiskerView& view) {
    const Ptr<const proto::RiskerInfo> info = view.GetInfo();
    // Adventurers without info are passed over, and so is the lead. If there is no lead info, the
    // first adventurer with info is taken.
    if (!info || (lead && info->risker_id() == lead->ID())) return false;
    // The index lasts from press to press, so it is brought into the table's range before use:
    // with 5 events, 7 becomes 4.
    eventindex = std::clamp(eventindex, 0, static_cast<int>(events.size()) - 1);
    view.TalkWithPlayer(events[static_cast<size_t>(eventindex)]->ID);
    // After the last event the first comes again: with 5 events, 4 is followed by 0. The index
    // moves on only when an adventurer was found to talk.
    eventindex = (eventindex + 1) % static_cast<int>(events.size());
    // True ends the walk, so a single adventurer speaks for each press.
    return true;
  });
}

void Test::Unlock() {
  const Ptr<const row::Open> feature = FindRow<row::Open>(kUnlockRow);
  if (!feature) return;
  // The building's window opens only for this system, and only if the player has the building; the
  // unlock window below opens either way.
  if (feature->SysName == kUnlockSystem) {
    if (const Shared<BuildingInfoData> building = PlayerDataManager::S().GetBuildingByConfigId(kUnlockBuilding)) {
      const Ref<UIBuildingView> window = UUIManager::S().TryToCreateWindow<UIBuildingView>();
      window->SetBuildingData(building->ID());
      window->ShowAsNavigationWindow(true, true);
    }
  }
  const Ref<UUIFuncUnlock> unlock = UUIManager::S().TryToCreateWindow<UUIFuncUnlock>();
  // The window gets its row before it is shown.
  unlock->SetUnlockInfo(feature);
  unlock->ShowWindow(false, false);
}

}  // namespace game
