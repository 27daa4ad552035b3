/*
 * Turns chat links into three texts and acts on a click. The wire tag carries the kind with a
 * Base64 record or a row id, the display tag carries a numeric id with a name, and the input tag
 * carries the name alone. The ids come from the address of the object behind a link, so they tell
 * links apart within one run and mean nothing to another client. A link whose object is null gives
 * empty text, falls back to its kind for an id, and ignores clicks.
 */
#include "game/social/chat/chat_href.h"

#include <openssl/evp.h>

#include "game/castle/windows/warehouse/uui_warehouse_item_tip.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/models/item_data.h"
#include "game/data/models/risker_info_data.h"
#include "game/risker/windows/recruit/ui_adventurer_new.h"
#include "game/social/chat/windows/ui_chat.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

// (h1 × 33) XOR h2, in 32 bits.
int32_t CombineHashCodes(int32_t first, int32_t second) {
  // The arithmetic is unsigned so that an overflow wraps instead of being undefined. For 2 and 5
  // it gives 66 XOR 5, which is 71.
  return static_cast<int32_t>((static_cast<uint32_t>(first) * 33u) ^ static_cast<uint32_t>(second));
}

int32_t Absolute(int32_t value) {
  // The lowest 32-bit value has no positive counterpart, and `std::abs` of it is undefined, so it
  // becomes the highest value.
  return value == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : std::abs(value);
}

std::string WireTag(proto::MsgTagType kind, const google::protobuf::MessageLite& record) {
  return fmt::format("[-{}#{}]", static_cast<int>(kind), EncodeRecord(record));
}

}  // namespace

std::string EncodeRecord(const google::protobuf::MessageLite& record) {
  const std::string bytes = record.SerializeAsString();
  // Base64 writes four characters for each three bytes begun: 5 bytes give 4 * (7 / 3) = 8
  // characters. `EVP_EncodeBlock` also writes a closing zero, which lands on the string's own
  // terminator.
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  const int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                      reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  text.resize(static_cast<size_t>(std::max(written, 0)));
  return text;
}

bool DecodeRecord(std::string_view text, google::protobuf::MessageLite& record) {
  // A text that passes has at least four characters, which the `substr` of the last two below
  // relies on.
  if (text.empty() || text.size() % 4 != 0) return false;
  std::string bytes(3 * text.size() / 4, '\0');
  const int written =
      EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                      reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (written < 0) return false;
  // The block is padded with zeros for each "=" at the end.
  const size_t padding = static_cast<size_t>(std::ranges::count(text.substr(text.size() - 2), '='));
  // The decoder counts padding as data. Eight characters ending in one "=" give 6 bytes written,
  // less 1, so 5 are left for the parser.
  bytes.resize(static_cast<size_t>(written) - padding);
  return record.ParseFromString(bytes);
}

int32_t BaseChatHref::GetHashCode() const { return Absolute(static_cast<int32_t>(HerfType)); }

int32_t BaseChatHref::IdentityOf(const void* object) const {
  const auto address = reinterpret_cast<uintptr_t>(object);
  // The base version is named explicitly because the overrides call this method, and a virtual
  // call would recurse without end. The upper half of the address is folded into the lower:
  // 0x100000010 becomes 0x11 before it is mixed with the kind.
  return Absolute(CombineHashCodes(BaseChatHref::GetHashCode(), static_cast<int32_t>(address ^ (address >> 32))));
}

std::string BaseChatHref::GetHrefFacade() const { return fmt::format("[-{}#{}]", GetHashCode(), GetHrefName()); }

std::string BaseChatHref::GetFacade() const { return fmt::format("[{}]", GetHrefName()); }

int32_t EmojiChatHref::GetHashCode() const {
  return EmojiData ? IdentityOf(EmojiData.get()) : BaseChatHref::GetHashCode();
}
// An emoji travels as its bare expression, without the bracketed tag, and `GetHrefFacade` shows
// that same text.
std::string EmojiChatHref::ToString() const { return EmojiData ? EmojiData->Expression : std::string(); }
std::string EmojiChatHref::GetHrefName() const {
  return EmojiData ? UAppliaction::S().Item(EmojiData->Name) : std::string();
}

int32_t RiskerChatHref::GetHashCode() const { return Risker ? IdentityOf(Risker.get()) : BaseChatHref::GetHashCode(); }
std::string RiskerChatHref::ToString() const { return Risker ? WireTag(HerfType, *Risker) : std::string(); }
std::string RiskerChatHref::GetHrefName() const {
  return Risker ? ConfigMgrHelp::GetRiskerName(*Risker) : std::string();
}
void RiskerChatHref::DoClickAction() {
  if (!Risker) return;
  const Ref<UIAdventurer_New> sheet = UUIManager::S().TryToCreateWindow<UIAdventurer_New>();
  if (!sheet) return;
  sheet->SetRiskerInfo(*Risker);
  sheet->ShowAsConfirm();
}

// The row is looked up once, here. It is null for a null item or an unknown type, so `GetHrefName`
// tests `configData` rather than `ItemInfo`.
EquipChatHref::EquipChatHref(Shared<proto::Item> item)
    : BaseChatHref(proto::MTT_Equip), ItemInfo(item), configData(item ? FindRow<row::Item>(item->type()) : nullptr) {}
int32_t EquipChatHref::GetHashCode() const {
  return ItemInfo ? IdentityOf(ItemInfo.get()) : BaseChatHref::GetHashCode();
}
std::string EquipChatHref::ToString() const { return ItemInfo ? WireTag(HerfType, *ItemInfo) : std::string(); }
std::string EquipChatHref::GetHrefName() const {
  return configData ? UAppliaction::S().Item(configData->Name) : std::string();
}
void EquipChatHref::DoClickAction() {
  if (!ItemInfo) return;
  const Ref<UUIWarehouseItemTip> tip = UUIManager::S().TryToCreateWindow<UUIWarehouseItemTip>();
  if (!tip) return;
  tip->SetItem(MakeShared<ItemData>(*ItemInfo), WarehouseTipType::EExternal);
  tip->ShowAsDialog(/*auto_close=*/true);
  // The tip is placed by the chat window only while that window is visible; otherwise it stays
  // where the dialog opened it.
  if (const Ref<UIChat> chat = UUIManager::S().GetUIWindow<UIChat>(); chat && chat->IsVisable()) {
    chat->PlaceItemTip(*tip);
  }
}

int32_t SysChatHref::GetHashCode() const { return SysInfo ? IdentityOf(SysInfo.get()) : BaseChatHref::GetHashCode(); }
std::string SysChatHref::ToString() const {
  // Here the row's id follows the "#" instead of a Base64 record, so id 12 ends the tag as "#12]".
  return SysInfo ? fmt::format("[-{}#{}]", static_cast<int>(HerfType), SysInfo->ID) : std::string();
}
std::string SysChatHref::GetHrefName() const { return SysInfo ? SysInfo->Name : std::string(); }
void SysChatHref::DoClickAction() {
  // A feature without a prefab name has no window to open, so the click does nothing.
  if (!SysInfo || SysInfo->PrefabName.empty()) return;
  if (const Ref<UUIWindow> window = UUIManager::S().TryToCreateWindowByName(SysInfo->PrefabName)) {
    window->ShowUseInnerType();
  }
}

}  // namespace game
