/*
 * Lets the player link accounts and, when a linked account holds another character, choose which
 * one to play. ShowDiffCharacterInfo fills a card for each character, C2SChooseOneCharacter asks
 * for a second confirmation of the picked one, and Confirm stores its token and reloads the game
 * if that is not the current account. The static methods act on the window that was made last,
 * held in a global that InitModel sets, and do nothing when there is none. Four panels share the
 * window and are shown or hidden one by one.
 */
#include "game/core/app/windows/uui_sdk_landing.h"

#include "engine/scene/time.h"
#include "game/castle/main_screen/ui_player_info.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/core/app/login/sdk_manager.h"
#include "game/core/log/debuger.h"
#include "game/data/player_data_manager.h"
#include "game/ui/ext/listeners.h"

namespace game {
namespace {

constexpr std::string_view kConfirmWord = "confirm";
constexpr std::string_view kNameMarker = "(-)";
constexpr float kLoginPlaneDistance = 420;
constexpr float kBarWidth = 210, kFullBarWidth = 226, kBarHeight = 17;
// At the top right of the race window, clear of its title and cards.
constexpr Vec3 kLoginBesideRace{330, 216, 0};
constexpr int kLoginBesideRaceOrder = 130, kLoginCentredOrder = 140;

// Set by InitModel. The static calls go through it, so each of them checks it for null first.
Ref<UUISDKLanding>& LastWindow() { return Global<Ref<UUISDKLanding>>(); }

// The character playing now: the lead's name once there is a role, else the account's.
AccountBindInfo LocalCharacter() {
  AccountBindInfo local;
  const SDKManager& sdk = SDKManager::S();
  local.loginToken = sdk.PlayerOid;
  // Before there is any player data, the account's id serves as the name, and level and experience
  // keep their initial values.
  if (!PlayerDataManager::IsSingletonAvailable()) return local.roleName = sdk.PlayerOid, local;
  const PlayerDataManager& store = PlayerDataManager::S();
  if (store.RoleInfo()) {
    local.roleName = store.GetLeadName();
  } else {
    // An account without an id is shown by the player's number instead.
    local.roleName = sdk.PlayerOid.empty() ? std::to_string(store.PlayerID()) : sdk.PlayerOid;
  }
  local.level = store.RoleLevel();
  local.exp = store.CityExp();
  return local;
}

}  // namespace

REGISTER_WINDOW(UUISDKLanding);

// Constructor and destructor are defaulted here, where AccountBindInfo is a complete type, as the
// owning pointers to it need for deleting.
UUISDKLanding::UUISDKLanding() = default;
UUISDKLanding::~UUISDKLanding() = default;

Ref<UUISDKLanding> UUISDKLanding::Last() { return LastWindow(); }

void UUISDKLanding::InitModel() {
  // Must come first: CloseAllPartPanel and ChangeBlind below reach the window through this global,
  // and would otherwise act on an earlier window or on none.
  LastWindow() = Ref(this);
  CloseAllPartPanel();
  // The canvas belongs to the parent of the login panel. It may be absent, so OnShow and
  // ChangeLoginPosition test it before use.
  if (const Ref<Node> parent = login_->GetNode().Parent()) login_canvas_ = parent->Get<Canvas>();
  // After all the panels were closed, the login panel alone comes back, and only while no platform
  // is set.
  if (SDKManager::S().Platform_id.empty()) login_->GetNode().SetActive(true);
  OnClick(close_login_, [] { HideOnePanel(kLogin); });
  OnClick(close_character_info_, [] { HideOnePanel(kCharacterInfo); });
  OnClick(close_second_confirm_, [this] {
    HideOnePanel(kSecondConfirm);
    // Emptied on closing, so that the word has to be typed again for the next choice.
    input_->SetText("");
  });
  OnClick(close_panel_, [] { HideOnePanel(kBindPanel); });
  OnClick(facebook_, [] { SDKManager::S().ToAndroidBindPlatform(PlatForm::facebook); });
  OnClick(google_, [] { SDKManager::S().ToAndroidBindPlatform(PlatForm::googleplus); });
  OnClick(open_binding_, [this] { LandBtOnclcik(); });
  OnClick(choose_this_, [this] {
    // Empty until ShowDiffCharacterInfo has filled the cards; a click before that does nothing.
    if (this_info_) C2SChooseOneCharacter(*this_info_);
  });
  OnClick(choose_that_, [this] {
    if (that_info_) C2SChooseOneCharacter(*that_info_);
  });
  OnClick(confirm_, [this] { Confirm(); });
  ChangeBlind(EnumName(PlatForm::googleplus), SDKManager::S().IsBound(PlatForm::googleplus), SDKManager::kBindResult);
  ChangeBlind(EnumName(PlatForm::facebook), SDKManager::S().IsBound(PlatForm::facebook), SDKManager::kBindResult);

  SetWord(text1_, "UI_SDKLandText1");
  SetWord(open_binding_text_, "UI_SDKLandlogintext");
  SetWord(character_title_, "UI_SDKLandcharactertitle");
  SetWord(character_notice_, "UI_SDKLandnoticeinfo");
  SetWord(this_head_, "UI_SDKLandtext1this");
  SetWord(choose_this_text_, "UI_SDKLandTextthis");
  SetWord(that_status_, "UI_SDKLandtext2that");
  SetWord(choose_that_text_, "UI_SDKLandTextthis");
  SetWord(confirm_title_, "UI_SDKLandtitlesecondconfirm");
  SetWord(confirm_title2_, "UI_SDKLandtitlesecondconfirm2");
  SetWord(confirm_text_, "UI_SDKLandTextthis");
  SetWord(panel_title_, "UI_SDKLandtitle");
}

void UUISDKLanding::OnShow() {
  UUIAutoGenWindow::OnShow();
  if (login_canvas_) login_canvas_->SetPlaneDistance(kLoginPlaneDistance);
}

void UUISDKLanding::LandBtOnclcik() { panel_->GetNode().SetActive(true); }

Ref<Node> UUISDKLanding::PanelOf(int index) const {
  switch (index) {
    case kLogin:
      return login_->GetNode();
    case kCharacterInfo:
      return character_info_->GetNode();
    case kSecondConfirm:
      return second_confirm_->GetNode();
    case kBindPanel:
      return panel_->GetNode();
    default:
      // An unknown index gives null, which HideOnePanel ignores.
      return nullptr;
  }
}

void UUISDKLanding::HideOnePanel(int index) {
  const Ref<UUISDKLanding> window = Last();
  if (!window) return;
  if (const Ref<Node> panel = window->PanelOf(index)) panel->SetActive(false);
}

void UUISDKLanding::CloseAllPartPanel() {
  for (const int index : {kLogin, kCharacterInfo, kSecondConfirm, kBindPanel}) HideOnePanel(index);
}

void UUISDKLanding::ChangeBlind(std::string_view platform, bool is_bound, int type) {
  const Ref<UUISDKLanding> window = Last();
  if (!window) return;
  // The flag of an unbind result reports success, so true there means not linked.
  const bool bound = type == SDKManager::kBindResult ? is_bound : !is_bound;
  if (EqualsIgnoringCase(platform, EnumName(PlatForm::googleplus))) {
    ChangeText(window->google_text_, bound);
  } else if (EqualsIgnoringCase(platform, EnumName(PlatForm::facebook))) {
    ChangeText(window->facebook_text_, bound);
  }
}

void UUISDKLanding::ChangeText(Ref<Text> text, bool is_bound) {
  if (!text) return;
  SetWord(text, is_bound ? "UI_Setting_Con" : "UI_Setting_Discon");
  Debuger::Log(fmt::format("{}                     {}", text->GetNode().Name(), text->GetText()));
}

DateTime UUISDKLanding::ConvertLongToDateTime(int64_t seconds) {
  // Shifts the seconds since the epoch by the clock's offset, to show local time: with an offset
  // of 3600, a value of 0 gives one hour past the epoch.
  return DateTime::Epoch() + TimeSpan::FromSeconds(double(seconds) + double(Time::GetClock()->UtcOffset().count()));
}

void UUISDKLanding::FillCard(const Card& card, const AccountBindInfo& info) {
  const auto next_row = PlayerDataManager::S().GetNextCityLevelConfig(info.level);
  // No further level leaves `next` at 0, which the card then shows as its target and which selects
  // the full bar below.
  const int64_t next = next_row ? next_row->Exp : 0;
  int32_t span = 0;
  // Returns the experience gained within the level and sets `span` to the level's whole length, so
  // it must run before `span` is tested.
  const int32_t gained = UIPlayerInfo::CalcExp(info.level, info.exp, span);
  SetText(card.name, info.roleName);
  SetText(card.level, std::to_string(info.level));
  SetText(card.exp, fmt::format("{}/{}", info.exp, next));
  if (span > 0) {
    card.fill->SetFillAmount(float(gained) / float(span));
    // The bar's width follows total experience against the next level's: 300 of 1200 gives 0.25 *
    // 210 = 52.5. The fill above uses the share within the level instead. The test of `next`
    // avoids a division by zero.
    card.bar->Rect().SetSize({next > 0 ? float(info.exp) / float(next) * kBarWidth : kFullBarWidth, kBarHeight});
  } else {
    // A level without a length counts as complete, and nothing is divided by its zero span.
    card.fill->SetFillAmount(1);
    card.bar->Rect().SetSize({kFullBarWidth, kBarHeight});
  }
  // Comes last because it overwrites the texts set above: with no experience yet, the card shows
  // level 0 and a word in place of the numbers.
  if (info.exp == 0) {
    SetText(card.level, "0");
    SetWord(card.exp, "UI_PlayerInfo_Inernship_Name");
  }
}

void UUISDKLanding::ShowDiffCharacterInfo(const AccountBindInfo& other) {
  const Ref<UUISDKLanding> window = Last();
  if (!window) return;
  UUISDKLanding& self = *window;
  OpenUIPanelAnim(self.character_info_);
  // Both characters are kept as copies, since the choice buttons read them long after this call
  // has returned.
  self.this_info_ = std::make_unique<AccountBindInfo>(LocalCharacter());
  self.that_info_ = std::make_unique<AccountBindInfo>(other);
  FillCard({self.this_name_, self.this_level_, self.this_exp_, self.this_fill_, self.this_bar_}, *self.this_info_);
  SetWord(self.this_status_, "UI_SDKLandInProgress");
  FillCard({self.that_name_, self.that_level_, self.that_exp_, self.that_fill_, self.that_bar_}, other);
  // An account that never came in has no time to show; the clock elsewhere goes by 24 hours.
  SetText(self.that_status_, other.lastLoginTime <= 0
                                 ? std::string()
                                 : UAppliaction::S().Item("UI_SDKLandTime") +
                                       ConvertLongToDateTime(other.lastLoginTime).ToString("yyyy/MM/dd HH:mm"));
  self.character_info_->GetNode().SetActive(true);
}

void UUISDKLanding::C2SChooseOneCharacter(const AccountBindInfo& chosen) {
  const Ref<UUISDKLanding> window = Last();
  if (!window) return;
  UUISDKLanding& self = *window;
  OpenUIPanelAnim(self.second_confirm_);
  UAppliaction& root = UAppliaction::S();
  // The marker "(-)" in the translated text gives way to the character's name, replacing the plain
  // text that InitModel set.
  SetText(self.confirm_title_, ReplaceAll(root.Item("UI_SDKLandtitlesecondconfirm"), kNameMarker, chosen.roleName));
  SetText(self.confirm_title2_, ReplaceAll(root.Item("UI_SDKLandtitlesecondconfirm2"), kNameMarker, chosen.roleName));
  // `chosen` may refer to this_info_ or that_info_, which the next ShowDiffCharacterInfo replaces;
  // Confirm therefore works on a copy of its own.
  self.chosen_info_ = std::make_unique<AccountBindInfo>(chosen);
  FillCard({self.chosen_name_, self.chosen_level_, self.chosen_exp_, self.chosen_fill_, self.chosen_bar_}, chosen);
  self.second_confirm_->GetNode().SetActive(true);
}

// The token is a secret: it goes to the preferences, whose file only the owner reads, and nowhere else.
void UUISDKLanding::Confirm() {
  if (!chosen_info_) return;
  // Case does not matter, so "Confirm" passes as well. Any other text shows a tip and leaves both
  // panels open for another try.
  if (!EqualsIgnoringCase(input_->GetText(), kConfirmWord)) {
    UUITipDrawer::S().ShowNotifyWord("UI_SDKLandInput");
    return;
  }
  HideOnePanel(kCharacterInfo);
  HideOnePanel(kSecondConfirm);
  UAppliaction::SetKey(SDKManager::kChosenTokenKey, chosen_info_->loginToken);
  // LocalCharacter gives the current character PlayerOid as its token, so choosing that one only
  // closes the panels. Another token is stored before the reload, so that it is there when the
  // game starts again.
  if (chosen_info_->loginToken != SDKManager::S().PlayerOid) SDKManager::S().ReLoadGame();
}

// Moves the login panel: 1 puts it beside the race window with sorting order 130, 0 puts it at its
// parent's origin with 140. Other values are ignored, as is a panel without a parent.
void UUISDKLanding::ChangeLoginPosition(int where) {
  const Ref<UUISDKLanding> window = Last();
  if (!window || !window->login_->GetNode().Parent()) return;
  if (where != 0 && where != 1) return;
  window->login_->GetNode().SetLocalPosition(where == 1 ? kLoginBesideRace : Vec3(0));
  if (window->login_canvas_)
    window->login_canvas_->SetSortingOrder(where == 1 ? kLoginBesideRaceOrder : kLoginCentredOrder);
}

}  // namespace game
