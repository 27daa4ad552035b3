// Start-up, pause and quit.
#include "game/core/app/u_appliaction.h"

#include "engine/canvas/text/text.h"
#include "engine/platform/app.h"
#include "engine/scene/component_type.h"
#include "game/config/rules/formual_manager.h"
#include "game/core/app/framework/app_config.h"
#include "game/core/app/framework/blob_cache.h"
#include "game/core/app/framework/packaged_tables.h"
#include "game/core/app/framework/text_table.h"
#include "game/core/app/login/sdk_manager.h"
#include "game/core/app/windows/ui_login.h"
#include "game/core/app/windows/uui_select_server.h"
#include "game/core/json/json_tool.h"
#include "game/core/log/debuger.h"
#include "game/core/log/gui_log_window.h"
#include "game/core/res/utility.h"
#include "game/core/xml/xml_config_manager.h"
#include "game/env/quality/quality_setting_manager.h"
#include "game/guide/guide_runer.h"
#include "game/guide/guide_script.h"
#include "game/net/wire/message_handle_types.h"
#include "game/social/chat/chat_manager.h"
#include "game/social/chat/chat_services.h"
#include "game/social/chatlib/translate_http.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

struct DebugMode {
  bool is_on = false;
};

template <class T>
struct TutorialPair {
  std::string Key;
  T Value{};
  FIELDS(Key, Value)
};

template <class T>
void ReadTutorialPairs(std::string_view path, std::map<std::string, T, std::less<>>& pairs) {
  for (auto& pair : XmlParser::DeSerialize<std::vector<TutorialPair<T>>>(*Assets::Require<XmlFile>(path))) {
    // The first value of a repeated key is kept, since emplace does not overwrite; the repeat is
    // only logged.
    if (!pairs.emplace(pair.Key, pair.Value).second) Debuger::LogErrorFormat("{0} repeats {1}", path, pair.Key);
  }
}

void ReadTutorialScript(guide::GuildEventContainer& script) {
  const std::string index_text = Assets::Require<TextAsset>("GuideConfigs/guide")->text;
  Debuger::Log(index_text);
  const JsonValue index = JsonReader::Read(index_text);
  // The index is an array whose first element lists the files. Their groups are appended in that
  // order, directly to the caller's script, so what was read before an error remains there.
  for (const JsonValue& name : index.GetAt(0).Item("files").Elements()) {
    const std::string path = "GuideConfigs/" + name.AsString();
    Debuger::Log("Load->" + path);
    auto part = XmlParser::DeSerialize<guide::GuildEventContainer>(*Assets::Require<XmlFile>(path));
    std::ranges::move(part.Groups, std::back_inserter(script.Groups));
  }
}

}  // namespace

REGISTER_COMPONENT(UAppliaction);

UAppliaction::UAppliaction() : blobs_(std::make_unique<BlobCache>()) {}

// Defaulted here, where the headers of the blob cache and the tables are included, because a
// unique_ptr must know the whole type to delete it.
UAppliaction::~UAppliaction() = default;

bool UAppliaction::IsDebug() { return Global<DebugMode>().is_on; }

// Debug mode and the log switch are set together, so turning one off silences the other.
void UAppliaction::SetIsDebug(bool is_debug) {
  Global<DebugMode>().is_on = Global<DebugerConfig>().LogSwitch = is_debug;
}

const JsonValue& UAppliaction::Configs() const { return Global<AppConfig>().Values(); }

std::string UAppliaction::GetConfigKey(std::string_view key) const { return Configs().Item(key).AsString(); }

// False as well before LoadTutorial has made the runner.
bool UAppliaction::IsInGuide() const { return runner_ && runner_->IsGuideRunning(); }

void UAppliaction::OnCreated() {
  GetNode().KeepAcrossScenes();
  FormualManager::S();
  ReadSettings();
  App::KeepScreenAwake(true);
  // Tables are made only if none are current. This must come before the next line, which uses
  // Current() without a check.
  if (!ExcelToJSONConfigManager::Current()) tables_ = std::make_unique<PackagedTables>();
  ResourcesVersion = ExcelToJSONConfigManager::Current()->GetDataVersion();
  Version = MessageHandleTypes::GetVersion();
  LoadTutorial();
  AddRecognizers();
  // The translator can be called after this component is gone, so it holds a Ref and then gives
  // back the key itself.
  SetTranslator([root = Ref(this)](std::string_view key) { return root ? root->Item(key) : std::string(key); });

  // Connected before the load begins, so that a load which finishes at once is still heard.
  XMLConfigManager::Instance().OnLoadFinish.Connect(*this, [this] { OnXmlLoadFinish(); });
  XMLConfigManager::Instance().LoadXml(*this);
  ReconnectDelegateEvent.Connect(*this, OnReconnectFinished);
  App::Quitting().Connect(*this, [this] { OnQuit(); });
  // Saved on every pause, since a mobile system may end a paused app without letting it quit.
  // Coming back needs nothing.
  App::PauseChanged().Connect(*this, [this](bool is_paused) {
    if (is_paused) PersistData();
  });
}

void UAppliaction::ReadSettings() {
  // Values that are already set are kept; the packaged file is read only when there are none.
  if (Configs().IsNull()) {
    Global<AppConfig>() = AppConfig::Read(Utility::GetStreamingAssetByPath(std::string("/") + AppConfig::kFileName));
  }
  SetIsDebug(Configs().Item("IsDebug").AsBoolean());
  Platform = Configs().Item("Platform").AsInt();
  Global<ChatServices>() = {.ChatServiceUrl = GetConfigKey("WebSocketURL"),
                            .OSSFileServiceUrl = GetConfigKey("OSSFileServiceURL"),
                            .OSSFileDownLoadUrl = GetConfigKey("OSSFileDownloadURL")};
  // What others write in chat is translated only where a service is named.
  ChatManager::TranslateAppID = GetConfigKey(AppConfig::kTranslateAppId);
  ChatManager::TranslateAppKey = GetConfigKey(AppConfig::kTranslateAppKey);
  TextTranslateProcessor::URL = GetConfigKey(AppConfig::kTranslateUrl);
}

// A broken file is logged, and the game goes on with the groups that were read before it.
void UAppliaction::LoadTutorial() {
  guide::GuildEventContainer script;
  Guarded("loading the tutorial", [&] {
    ReadTutorialScript(script);
    ReadTutorialPairs("GuideConfigs/guide_gui", uiNameDic);
    ReadTutorialPairs("GuideConfigs/guide_out", uiGuideDic);
  });
  // This stands outside the guarded part, so a runner is made even when reading failed, with as
  // many groups as were read.
  script.SortGroup();
  runner_ = MakeShared<guide::GuideRuner>(MakeShared<const guide::GuildEventContainer>(std::move(script)));
}

void UAppliaction::OnXmlLoadFinish() {
  QualitySettingManager& quality = QualitySettingManager::GetInstance();
  // A device that can be adapted gets its settings. Otherwise the platform is asked to refuse it,
  // which SDKManager passes on only if the platform has reported itself open.
  quality.DeviceParamAdapt() ? quality.ExecuteAdaptSetting() : SDKManager::S().RefuseDevice();
}

// The configured Platform picks the first window: both server-selection values open the server
// screen, the device login opens the login, and another value opens neither. The console comes on
// top of the server screen.
void UAppliaction::StartGame() {
  if (Platform == kSelectServer || Platform == kSelectServerWithConsole) {
    UUIManager::S().TryToCreateWindow<UUISelectServer>()->ShowAsConfirm();
  } else if (Platform == kDeviceLogin) {
    UUIManager::S().TryToCreateWindow<UILogin>()->ShowAsConfirm();
  }
  if (Platform == kSelectServerWithConsole) {
    const Ref<Node> console = Node::Create("Logger");
    console->Add<GUILogWindow>();
    console->KeepAcrossScenes();
  }
}

void UAppliaction::OnMessage(std::string_view name, std::string_view) {
  // SDKManager forwards all platform messages to this node, so names meant for its own handlers
  // arrive here too and are ignored.
  if (name == "DoQuickAction") DoQuickAction();
}

void UAppliaction::OnQuit() {
  // Guarded, so that an error while leaving the gate does not keep the data from being saved
  // below. The gate is left and destroyed first, so the save includes what leaving it has changed.
  if (gate_) Guarded("leaving a gate", [this] { gate_->ExitGate(); });
  gate_.reset();
  PersistData();
}

}  // namespace game
