#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/signal.h"

namespace engine {

// What the game asks of the system around it: accounts, reports and feedback. The platform answers, and speaks of its
// own accord, in named messages. A service that a platform lacks does nothing.
class PlatformServices : public Object {
 public:
  enum class Page { kFirst, kSecond };
  enum class Haptic { Selection, ImpactLight, ImpactMedium, ImpactHeavy, Success, Warning, Error };

  // Until others are installed, those of a desktop with no account.
  static PlatformServices& Current();
  // Before the first scene loads.
  static void Install(std::unique_ptr<PlatformServices> services);

  PlatformServices();

  // Queues a message for the start of the next frame.
  void Post(std::string name, std::string text = {});
  Signal<std::string_view, std::string_view> message;

  virtual void SetAccountIds(std::string_view ids) {}
  virtual void BindAccount(std::string_view provider) {}
  virtual void UnbindAccount(std::string_view provider) {}

  virtual void StartCrashReports() {}
  virtual void SendAnalytics(std::string_view event) {}
  virtual void SendAttribution(std::string_view event) {}

  virtual void HideSplash() {}
  virtual void RefuseDevice() {}
  // The platform's own pages, such as its help; a platform may have none.
  virtual bool HasPage(Page page) const { return false; }
  virtual void OpenPage(Page page) {}
  virtual void Restart() {}
  virtual void Vibrate(Haptic kind) {}
  // Whether the game was opened by the shortcut on the home screen.
  virtual bool WasOpenedByShortcut() { return false; }

 private:
  void Deliver();

  std::vector<std::pair<std::string, std::string>> posted_;
};

// Escape is the back key. Given an account's name, the desktop acts as an account service that has logged it in.
class DesktopServices : public PlatformServices {
 public:
  // Stands between the fields of a message, so an account's name cannot have it.
  static constexpr char kSeparator = '#';

  explicit DesktopServices(std::string_view account = {}, std::string_view client_version = {});

  // The account that the desktop signs in with at a provider: by default the one of its own name.
  std::map<std::string, std::string, std::less<>> provider_accounts;

  void BindAccount(std::string_view provider) override;
  void UnbindAccount(std::string_view provider) override;
  void RefuseDevice() override;
  void Restart() override;

 private:
  std::string account_;
};

}  // namespace engine
