/*
 * Holds the installed services and carries named messages from the platform to the game. Post only
 * queues; the input phase then emits the queue through `message`, so listeners are not called from
 * inside the request that caused an answer. DesktopServices answers in this way too, with fields
 * joined by '#'.
 */
#include "engine/platform/platform_services.h"

#include "engine/base/global.h"
#include "engine/input/input.h"
#include "engine/platform/app.h"
#include "engine/platform/device.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

constexpr std::string_view kDesktopChannel = "desktop";

struct InstalledServices {
  std::unique_ptr<PlatformServices> services;
};

}  // namespace

PlatformServices& PlatformServices::Current() {
  auto& services = Global<InstalledServices>().services;
  // Made on first use, so an Install before that spares the desktop's from being built.
  if (!services) services = std::make_unique<DesktopServices>();
  return *services;
}

void PlatformServices::Install(std::unique_ptr<PlatformServices> services) {
  Global<InstalledServices>().services = std::move(services);
}

PlatformServices::PlatformServices() {
  OnPhase(Phase::kInput).Connect(*this, [this] { Deliver(); });
}

void PlatformServices::Post(std::string name, std::string text) {
  posted_.emplace_back(std::move(name), std::move(text));
}

void PlatformServices::Deliver() {
  // The queue is taken out whole before anything is emitted. A message that a listener posts goes
  // into the new queue and waits for the next delivery, and the loop never walks a vector that
  // grows.
  for (const auto& [name, text] : std::exchange(posted_, {})) message.Emit(name, text);
}

DesktopServices::DesktopServices(std::string_view account, std::string_view client_version) : account_(account) {
  OnPhase(Phase::kInput).Connect(*this, [this] {
    if (Input::WasPressed(Key::kBack)) Post("QuitGame");
  });
  if (account.empty()) return;
  Post("SDKinit");
  Post("Open", "true");
  // For account "ann", version "1.2" and install id "X" this is
  // "desktop#ann###desktop#ann#1.2#desktop#X#1.2".
  Post("Test_C2SBilingTaken",
       fmt::format("{0}#{1}###{0}#{1}#{2}#{0}#{3}#{2}", kDesktopChannel, account, client_version, InstallId()));
}

// Signs in at once, and has the game tell its server; with no account there is nobody to sign in.
void DesktopServices::BindAccount(std::string_view provider) {
  const auto named = provider_accounts.find(provider);
  // An entry for the provider wins even when it is empty, and then the sign-in fails although the
  // desktop has an account.
  const std::string& account = named != provider_accounts.end() ? named->second : account_;
  if (account.empty()) return Post("OnSuccessBindChange", fmt::format("1#{}#False", provider));
  Post("SendSucceedToS", fmt::format("{}#{}", provider, account));
  Post("OnSuccessBindChange", fmt::format("1#{}#True#{}", provider, account));
}

void DesktopServices::UnbindAccount(std::string_view provider) {
  Post("Test_UnC2SBilingTaken", std::string(provider));
  Post("OnSuccessBindChange", fmt::format("2#{}#True", provider));
}

void DesktopServices::RefuseDevice() { LogError("the game does not run on this device"); }

void DesktopServices::Restart() { App::Restart(); }

}  // namespace engine
