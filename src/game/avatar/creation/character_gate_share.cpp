// The look on show as a share code, and back.
#include <cmath>

#include "engine/base/text.h"
#include "game/avatar/creation/character_gate.h"
#include "game/avatar/figure/avatar_scene.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/avatar_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/ui/ext/colors.h"
#include "game/ui/ui_utils.h"

namespace game {
namespace {

constexpr std::string_view kAppWebsiteKey = "AppWebsite";
// The '#' at its end is the mark after which Unpack takes the body. GenerateCRCodeStr puts no
// separator of its own between website and body, so a configured website has to bring its own '#'.
constexpr std::string_view kDefaultWebsite = "https://castellan.game/look#";
constexpr char kField = '|';
// Together these fix 3 * 4 = 12 colour fields and 4 part ids in a payload. The fields are told
// apart by position alone, so a change here makes codes already handed out unreadable.
constexpr size_t kColourChannels = 4, kColours = 3, kParts = 4;
// Beyond what any look of ours holds: a longer payload is none.
constexpr size_t kLongestPayload = 4096;

// Each channel gets up to seven significant digits and a closing separator, so a colour of 1, 0.5,
// 0, 1 becomes "1|0.5|0|1|".
void AppendColour(std::string& payload, Color colour) {
  for (const float channel : {colour.r, colour.g, colour.b, colour.a}) {
    payload += fmt::format("{:.7G}", channel);
    payload += kField;
  }
}

// A field that is no number counts as 0, as the reader of the code has always taken it.
int32_t IntField(std::string_view text) {
  const auto value = ParseNumber<int32_t>(text);
  if (!value) Debuger::LogWaring(fmt::format("IntParse Error for str:{} return 0", text));
  return value.value_or(0);
}

// Text that does not parse counts as 0, as in IntField, but a number that parses as infinite or
// NaN gives no value, and DecodeCRCodeStr then refuses the whole code.
std::optional<float> FloatField(std::string_view text) {
  const auto value = ParseNumber<float>(text);
  if (!value) {
    Debuger::LogWaring(fmt::format("FloatParse Error for str:{} return 0", text));
    return 0.f;
  }
  if (!std::isfinite(*value)) return std::nullopt;
  return value;
}

// The website may stand anywhere in the text; the body runs from the first '#' to the next one or
// to the end. A code that is too long, lacks the website, has an empty body or throws while being
// decompressed gives no value.
std::optional<std::string> Unpack(std::string_view code) {
  const std::string prefix = CharacterGate::AppWebsite();
  if (code.size() > CharacterGate::kLongestCode || code.find(prefix) == std::string_view::npos) return std::nullopt;
  const size_t start = code.find('#');
  const size_t end = code.find('#', start + 1);
  // The length leaves out both marks: in "site#abc#x" they are at 4 and 8, so the body has 8 - 4 -
  // 1 = 3 characters. Without a second mark, npos makes substr take all the rest.
  const std::string_view body = code.substr(start + 1, end == std::string_view::npos ? end : end - start - 1);
  if (body.empty()) return std::nullopt;
  try {
    std::string payload = UIUtils::DecompressString(body);
    if (payload.size() > kLongestPayload) return std::nullopt;
    return payload;
  } catch (const std::exception& error) {
    Debuger::LogWaring(fmt::format("not a share code: {}", error.what()));
    return std::nullopt;
  }
}

}  // namespace

// The default stands in while the application singleton is not available and when the key is
// empty. Unpack asks again for each code, so a code made under one website is refused once the
// configuration names another that it does not contain.
std::string CharacterGate::AppWebsite() {
  if (!UAppliaction::IsSingletonAvailable()) return std::string(kDefaultWebsite);
  const std::string website = UAppliaction::S().GetConfigKey(kAppWebsiteKey);
  return website.empty() ? std::string(kDefaultWebsite) : website;
}

// The fields run in a fixed order: sex, race, morpher values, three colours, part ids, equipment
// ids. Only values are written, no keys, so DecodeCRCodeStr has to read in exactly this order.
// Empty without a Player.
std::string CharacterGate::GenerateCRCodeStr() const {
  if (!Player) return {};
  const proto::AvatarMorpher look = WriteCustomData();
  std::string payload =
      fmt::format("{}{}{}{}", static_cast<int>(PlayerSexType), kField, static_cast<int>(CurRaceType), kField);
  for (const proto::MorpherItem& item : look.morpher_data()) payload += fmt::format("{}{}", item.value(), kField);
  AppendColour(payload, Player->SkinColor());
  AppendColour(payload, Player->HairColor());
  AppendColour(payload, Player->MHairColor);
  for (const int32_t id : look.avatar_cfg_ids()) payload += fmt::format("{}{}", id, kField);
  // The part of each id is not written; the reader gets a plain list in the order of EquipIds.
  for (const auto& [part, id] : Player->EquipIds) payload += fmt::format("{}{}", id, kField);
  return AppWebsite() + UIUtils::CompressString(payload);
}

// Every field is read before anything is applied, so that a code that is not whole changes nothing. A sex or race
// that is not open, or a colour that is no number, is no look that can be made here.
bool CharacterGate::DecodeCRCodeStr(std::string_view code) {
  const std::optional<std::string> payload = Unpack(code);
  if (!payload) return false;
  std::vector<std::string_view> fields = Split(*payload, kField);
  // A separator closes every field, the last one too, so "1|2|" splits into "1", "2" and an empty
  // piece that must not count as a field.
  if (!fields.empty() && fields.back().empty()) fields.pop_back();
  const std::vector<std::string> keys = CharacterGate::MorpherKeys();
  // The number of equipment ids comes from the Player on show, not from the code. Without a Player
  // none are expected, and those in the code stay unread.
  const size_t equipment = Player ? Player->EquipIds.size() : 0;
  // With 10 keys and 2 pieces of equipment a code needs 2 + 10 + 12 + 4 + 2 = 30 fields. The reads
  // below index without a check of their own and rely on this one; surplus fields are ignored.
  if (fields.size() < 2 + keys.size() + kColours * kColourChannels + kParts + equipment) return false;

  const int32_t sex = IntField(fields[0]);
  const int32_t race = IntField(fields[1]);
  if ((sex != proto::ST_Male && sex != proto::ST_Female) || race != proto::RT_Human) return false;
  proto::AvatarMorpher look;
  size_t at = 2;
  // The keys supply the names that the code leaves out: field 2 goes to the first key, field 3 to
  // the second, so the order of MorpherKeys is part of the format.
  for (const std::string& key : keys) {
    proto::MorpherItem& item = *look.add_morpher_data();
    item.set_key(key);
    item.set_value(IntField(fields[at++]));
  }
  // The same order as the AppendColour calls in GenerateCRCodeStr.
  for (proto::TColor* colour : {look.mutable_skin_color(), look.mutable_hair_color(), look.mutable_hair_color_a()}) {
    float channels[kColourChannels];
    for (float& channel : channels) {
      const std::optional<float> value = FloatField(fields[at++]);
      if (!value) return false;
      channel = *value;
    }
    *colour = ToTColor(Color{channels[0], channels[1], channels[2], channels[3]});
  }
  for (size_t i = 0; i < kParts; ++i) look.add_avatar_cfg_ids(IntField(fields[at++]));
  std::vector<int32_t> equipment_ids;
  for (size_t i = 0; i < equipment; ++i) equipment_ids.push_back(IntField(fields[at++]));
  GenerateAvatarByCRCodeData(proto::RaceType(race), proto::SexType(sex), look, equipment_ids);
  return true;
}

// A second format, which DecodeCRCodeStr does not read: a serialized record in Base64, with no
// website, compression or equipment ids.
std::string CharacterGate::GenerateAvatarCRCodeStr() const {
  proto::AvatarCRCodeData record;
  record.set_sex(PlayerSexType);
  record.set_race(CurRaceType);
  if (!Player) return {};
  const proto::AvatarMorpher look = WriteCustomData();
  for (const proto::MorpherItem& item : look.morpher_data())
    record.add_custom_datas(static_cast<int32_t>(item.value()));
  for (const auto& [list, colour] : {std::pair{record.mutable_skin_color(), Player->SkinColor()},
                                     {record.mutable_hair_color(), Player->HairColor()},
                                     {record.mutable_m_hair_color(), Player->MHairColor}}) {
    for (const float channel : {colour.r, colour.g, colour.b, colour.a}) list->Add(channel);
  }
  // Here each part id has a named field, so its place in avatar_cfg_ids decides its meaning, and
  // the look must hold at least four of them.
  record.set_features(look.avatar_cfg_ids(0));
  record.set_beard(look.avatar_cfg_ids(1));
  record.set_hair(look.avatar_cfg_ids(2));
  record.set_eye_pupil(look.avatar_cfg_ids(3));
  const std::string bytes = UIUtils::SerializeObject(&record).value_or(std::string());
  Debuger::Log(fmt::format("byteLength:{}", bytes.size()));
  std::string text = UIUtils::Base64(bytes);
  Debuger::Log(fmt::format("base64Length:{}", text.size()));
  return text;
}

}  // namespace game
