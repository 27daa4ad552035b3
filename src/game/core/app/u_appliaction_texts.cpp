// Looking texts up.
#include "engine/base/text.h"
#include "game/core/app/framework/text_table.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/json/json_value.h"
#include "game/core/log/debuger.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/net/wire/schema.h"
#include "game/social/roam/cruise_mgr.h"

namespace game {
namespace {

using PlayerName = std::optional<std::string>;

// Turns a key into text in the player's language. Item and FormatOf both go through LookUpText,
// which searches the table that Texts loads at first use, turns a written \n into a line break and
// fills in names. GetErrorCode formats such a text with the arguments that GetParams draws from
// the server's code.
PlayerName NameOfRisker(const Shared<RiskerInfoData>& risker) {
  return risker ? PlayerName(risker->Name) : std::nullopt;
}

PlayerName NameOfCity() {
  const Shared<proto::Role> role = PlayerDataManager::S().PlayerInfo;
  return role ? PlayerName(role->city_name()) : std::nullopt;
}

struct NamePlaceholder {
  std::string_view mark;
  PlayerName (*name)();
};
// The functions are called only when their mark turns up in a text, so each name is the one known
// at that moment.
constexpr NamePlaceholder kNamePlaceholders[] = {
    {"$leadname", [] { return NameOfRisker(CruiseMgr::S().GetLeaderInfo()); }},
    {"$partnername", [] { return NameOfRisker(CruiseMgr::S().GetPartnerInfo()); }},
    {"$cityname", NameOfCity}};

// In one pass, so that nothing in a name is taken for a placeholder. One whose name is not known yet stays.
std::string FillInNames(std::string text, bool is_format) {
  for (size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at)) {
    const auto placeholder = std::ranges::find_if(
        kNamePlaceholders, [&](const auto& each) { return std::string_view(text).substr(at).starts_with(each.mark); });
    PlayerName name = placeholder == std::end(kNamePlaceholders) ? std::nullopt : placeholder->name();
    // Only the name's braces are doubled, so A{1} goes in as A{{1}} and is not taken for an
    // argument, while the text's own {0} still is one.
    if (name && is_format) name = ReplaceAll(ReplaceAll(*name, "{", "{{"), "}", "}}");
    if (name) text.replace(at, placeholder->mark.size(), *name);
    // Goes on behind the inserted name. In "Hi $leadname!" with the name Ann, the mark at 3 is
    // replaced and the search resumes at 6, the exclamation mark. Without a name it steps just
    // past the dollar sign.
    at += name ? name->size() : 1;
  }
  return text;
}

std::string LookUpText(TextTable& texts, std::string_view key, bool is_format) {
  if (key.empty()) return "NULL";
  if (const auto text = texts.Find(key)) return FillInNames(ReplaceAll(*text, "\\n", "\n"), is_format);
  texts.ReportMissing(key);
  return std::string(key);
}

}  // namespace

TextTable& UAppliaction::Texts() {
  if (texts_) return *texts_;
  if (HaveKey(kLanguageCodeKey)) {
    Language = GetKey(kLanguageCodeKey);
  } else {
    // Stores the default, so that the next start finds a language.
    SetKey(kLanguageCodeKey, Language);
  }
  texts_ = std::make_unique<TextTable>();
  texts_->Load(Configs().Item("Language"), Language);
  return *texts_;
}

std::string UAppliaction::Item(std::string_view key) { return LookUpText(Texts(), key, /*is_format=*/false); }

std::string UAppliaction::ItemOrName(std::string_view name) {
  // Asks the table directly first, because Item would report a plain name as a missing key.
  return Texts().Find(name) ? Item(name) : std::string(name);
}

std::string UAppliaction::FormatOf(std::string_view key) { return LookUpText(Texts(), key, /*is_format=*/true); }

void UAppliaction::TryToAddKey(std::string key, std::string text) { Texts().Add(std::move(key), std::move(text)); }

// The try spans the whole body, so a failure in gathering the arguments or in formatting gives the
// fixed text below instead of reaching the caller.
std::string UAppliaction::GetErrorCode(const proto::ErrorCode& code) try {
  const std::vector<FormatArg> arguments = GetParams(code);
  return TextUtility::Format(FormatOf("EC_" + NameOf(code.msg())), std::span(arguments));
} catch (const std::exception& error) {
  Debuger::LogError("ErrorCode Format error, CurCode : " + NameOf(code.msg()));
  Debuger::LogError(error.what());
  return "Format error!!";
}

std::vector<FormatArg> UAppliaction::GetParams(const proto::ErrorCode& code) {
  std::vector<FormatArg> arguments;
  for (const proto::ErrorParams& param : code.msg_params()) {
    if (param.type() == proto::PT_INT) arguments.emplace_back(param.value());
    // The value is the id of a text here, so the argument is that text in the player's language.
    // Parameters of other types add nothing, and those after them move up a place.
    if (param.type() == proto::PT_DIC) arguments.emplace_back(GetDictionary(static_cast<int32_t>(param.value())));
  }
  return arguments;
}

}  // namespace game
