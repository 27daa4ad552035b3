#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/app/u_gate.h"
#include "game/core/singleton.h"
#include "game/core/text/text_utility.h"

namespace engine {
class Graphic;
}
namespace proto {
class ErrorCode;
class S2C_Login;
class S2C_ReLogin;
enum LogType : int;
enum RaceType : int;
}  // namespace proto

namespace game {
namespace guide {
class GuideRuner;
}

class BlobCache;
class CastleGate;
class JsonValue;
class OutLandGate;
class PackagedTables;
class TextTable;

// The application root. It loads what the whole game needs, runs the gates, hands them the gestures, logs in, looks
// texts up and keeps the player's local data; each job has a u_appliaction_*.cpp of its own.
class UAppliaction : public XSingleton<UAppliaction> {
 public:
  UAppliaction();
  ~UAppliaction() override;

  // Start-up and settings.

  static bool IsDebug();
  // Switches the log too.
  static void SetIsDebug(bool is_debug);
  const JsonValue& Configs() const;
  // A text of AppConfig.json; empty when it has none.
  std::string GetConfigKey(std::string_view key) const;
  // Opens the first window of a start without the platform's account service.
  void StartGame();

  // How such a start goes.
  static constexpr int kSelectServerWithConsole = 1, kSelectServer = 2, kDeviceLogin = 3;
  int Platform = kSelectServerWithConsole;
  int64_t ResourcesVersion = -1;
  int Version = -1;

  // The tutorial.

  guide::GuideRuner& Runner() const { return *runner_; }
  bool HasRunner() const { return bool(runner_); }
  bool IsInGuide() const;
  std::map<std::string, int, std::less<>> uiNameDic;
  // The names under which steps are reported.
  std::map<std::string, std::string, std::less<>> uiGuideDic;

  // Gates. A new one is joined in the next frame, and until then there is none.

  void ChangeGate(Owned<UGate> gate);
  void GoToLogin();
  void GoToCharacter();
  void GoToAvatar();
  void GoEditor(int32_t look_group_id);
  Ref<CastleGate> GoToCastle(proto::RaceType race);
  void GoToMap(int32_t map_id, std::function<void(OutLandGate&)> on_load_completed = {});
  void GoToMaoShe();
  void GoToHarpRoom();

  Ref<UGate> GetGate() const { return gate_.get(); }
  // The current gate, if it is a T.
  template <class T>
  Ref<T> G() const {
    return GetGate().As<T>();
  }
  // The same, without making a root.
  template <class T>
  static Ref<T> Get() {
    return IsSingletonAvailable() ? S().G<T>() : nullptr;
  }
  const std::string& GateName() const { return gate_name_; }
  // 0 in the castle, the map's id out in the land, and otherwise -1.
  int32_t SceneID() const;
  bool IsSameScene(int32_t scene_id) const;
  std::string GetMySceneName() const;
  bool IsMaoSheShowing() const { return is_mao_she_showing_; }
  bool IsSummonShowing() const { return is_summon_showing_; }

  // The race of the player's castle, and the one last handed to `GoToCastle`.
  proto::RaceType MyRaceType{};
  proto::RaceType NextRaceType{};

  // Work that outlives windows and gates.

  CoroutineHandle StartWork(Coroutine work) { return StartCoroutine(*this, std::move(work)); }
  // One action runs in a frame; the one after it waits for `block_time` seconds of game time.
  void EnqueueAction(std::function<void()> work, float block_time);
  // The shortcut on the platform's home screen, which collects all gold.
  void DoQuickAction();

  // Gestures. These switches decide which of them reach the gate.

  bool EnableGestureEvent = true;
  // The castle's camera is inside a building.
  bool m_HideBuilding = false;
  bool OnlyEnableDragGestureEvent = false;
  // Drags pass also over the interface.
  bool IgnoreEvent = false;
  bool EnableOnTap = true;
  bool IsDragEnable = true;
  // A list is being scrolled.
  bool UIScrollDrag = false;
  // The touch that holds the joystick, less one.
  static constexpr int kJoystickReleased = -1;
  int MoveJoystick = kJoystickReleased;
  // Every gesture under way is forgotten, so that none goes on with a finger that the joystick has let go.
  void ResetGestures();

  // Whether a tap there would reach the gate.
  bool IsGestureEnable(const Gesture& gesture) const;
  // In drag mode, backdrops and what is tagged "DisableOverUI" do not count.
  static bool IsOverUI(Vec2 screen_position, bool drag_mode = false);
  // All that is under the mouse, the topmost first.
  static std::vector<Ref<Graphic>> GetOverUIList();

  // Login and reports.

  void LaunchGame(std::string token);
  // From `LaunchGame` until the server has answered the login, or could not be reached, or the login gate begins anew.
  bool IsLoggingIn() const { return is_logging_in_; }
  // Hides the welcome and the login window.
  void CloseWindow();
  // Back to the login, or out of the program where the platform does the logging in.
  void LeaveGame();
  void SendCustomLogToServer(proto::LogType type, const std::vector<std::string>& texts);
  void RequestGuideLog(const std::string& step_name);
  // Whether clicks and loading are to be reported.
  bool IsBILog() const;

  // After a re-login.
  Signal<> ReconnectDelegateEvent;
  std::string SessionKey;
  std::string GuideGroupStr = "0";

  // Texts. An unknown key gives itself, and an empty one "NULL".

  std::string Item(std::string_view key);
  // What a server names, such as itself, in a key of ours, so that it reads in the player's language, or else as it
  // stands: the key's text, or the name itself.
  std::string ItemOrName(std::string_view name);
  std::string Item(int32_t id) { return GetDictionary(id); }
  std::string GetDictionary(int32_t id) { return Item(std::to_string(id)); }
  std::string GetDictionary(std::string_view id) { return Item(id); }
  template <class... Args>
  std::string FormatWord(std::string_view key, const Args&... args) {
    return TextUtility::Format(FormatOf(key), args...);
  }
  template <class... Args>
  std::string FormatWord(int32_t id, const Args&... args) {
    return FormatWord(std::to_string(id), args...);
  }
  // The key of a text that tells of `count` things: for just one, the key's own "_One" text, which says it in the
  // singular.
  static std::string CountKey(std::string_view key, int64_t count) {
    return count == 1 ? fmt::format("{}_One", key) : std::string(key);
  }
  std::string GetErrorCode(const proto::ErrorCode& code);
  std::vector<FormatArg> GetParams(const proto::ErrorCode& code);
  void TryToAddKey(std::string key, std::string text);

  static constexpr std::string_view kLanguageCodeKey = "languageCode";
  // The texts are read once, at the first lookup, which takes the stored language if there is one.
  std::string Language = "en";

  // Stored preferences: the installation's, and the player's.

  static bool HaveKey(std::string_view key);
  static void SetKey(std::string_view key, std::string_view value);
  static std::string GetKey(std::string_view key);
  static void DeleateKey(std::string_view key);
  static void Save();
  static void SetUserKey(std::string_view key, std::string_view value);
  static std::string GetUserKey(std::string_view key);
  static void SetUserFloatData(std::string_view key, float value);
  static float GetUserFloatData(std::string_view key, float fallback);

  // The player's blobs, which are written out on pause and on quit. None deletes one.

  void PerisitKey(std::string_view key, std::optional<std::string> bytes);
  std::optional<std::string> TryGetPersistKey(std::string_view key);
  void PersistData();

  void OnCreated() override;
  void OnUpdate() override;
  void OnMessage(std::string_view name, std::string_view text) override;

 private:
  struct QueueWork {
    float block_time;
    std::function<void()> work;
  };

  void ReadSettings();
  void LoadTutorial();
  void OnXmlLoadFinish();
  void OnQuit();

  void JoinNextGate();
  void RunQueuedWork();
  Coroutine OpenSideScene(std::string name, bool* is_opening, void (*enter)());

  void AddRecognizers();
  bool PassesAllGestures() const { return EnableGestureEvent && !OnlyEnableDragGestureEvent; }
  bool PassesDrag(const Gesture& gesture) const;
  void NoteTouchesOnUI();
  void OnPinch(const Gesture& gesture);

  Coroutine ConnectAndLogIn(std::string token);
  // Why the player is not let in, if not.
  std::optional<std::string> OnLoginReply(const proto::S2C_Login& reply);
  static void OfferLoginAgain(const std::string& why_not, const std::string& token);
  void OnReLoginReply(const proto::S2C_ReLogin& reply);
  static void OnReconnectFinished();

  TextTable& Texts();
  // As `Item`, with the braces in players' names doubled.
  std::string FormatOf(std::string_view key);

  std::unique_ptr<PackagedTables> tables_;
  std::unique_ptr<TextTable> texts_;
  std::unique_ptr<BlobCache> blobs_;
  Shared<guide::GuideRuner> runner_;

  Owned<UGate> gate_;
  Owned<UGate> next_;
  std::string gate_name_ = "Null";
  // Counts the changes, so that what was begun at one gate can tell that it ends at another.
  int gate_changes_ = 0;
  std::deque<QueueWork> works_;
  float block_time_ = 0;
  bool is_mao_she_showing_ = false;
  bool is_summon_showing_ = false;
  // A tap that has closed its window must not then reach what lay behind.
  bool touch_began_on_ui_ = false;
  CoroutineHandle login_;
  bool is_logging_in_ = false;
};

}  // namespace game
