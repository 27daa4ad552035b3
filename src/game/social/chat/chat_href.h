// The links that a chat message can carry: an emoji, an adventurer, an item or a game feature.
#pragma once

#include <cstdint>
#include <string>

#include "game/config/tables/rows/rows_fwd.h"
#include "game/core/prelude.h"
#include "game/net/wire/schema.h"

namespace game {

class BaseChatHref {
 public:
  static constexpr std::string_view FacadeFormat = "[{0}]";
  static constexpr std::string_view HrefFacadeFormat = "[-{0}#{1}]";

  explicit BaseChatHref(proto::MsgTagType type) : HerfType(type) {}
  virtual ~BaseChatHref() = default;

  // The link's id.
  virtual int32_t GetHashCode() const;
  // The wire tag: "[-kind#Base64 of the record]".
  virtual std::string ToString() const { return {}; }
  virtual std::string GetHrefName() const = 0;
  // The display tag, "[-id#name]".
  virtual std::string GetHrefFacade() const;
  // The input tag, "[name]".
  std::string GetFacade() const;
  virtual void DoClickAction() {}

  proto::MsgTagType HerfType;

 protected:
  // Of the object that the link carries, for as long as it lives.
  int32_t IdentityOf(const void* object) const;
};

class EmojiChatHref : public BaseChatHref {
 public:
  explicit EmojiChatHref(Ptr<const row::ExpressionData> data) : BaseChatHref(proto::MTT_None), EmojiData(data) {}
  int32_t GetHashCode() const override;
  std::string ToString() const override;
  std::string GetHrefName() const override;
  std::string GetHrefFacade() const override { return ToString(); }
  Ptr<const row::ExpressionData> EmojiData;
};

class RiskerChatHref : public BaseChatHref {
 public:
  explicit RiskerChatHref(Shared<proto::RiskerInfo> risker) : BaseChatHref(proto::MTT_Risker), Risker(risker) {}
  int32_t GetHashCode() const override;
  std::string ToString() const override;
  std::string GetHrefName() const override;
  void DoClickAction() override;
  Shared<proto::RiskerInfo> Risker;
};

class EquipChatHref : public BaseChatHref {
 public:
  explicit EquipChatHref(Shared<proto::Item> item);
  int32_t GetHashCode() const override;
  std::string ToString() const override;
  std::string GetHrefName() const override;
  void DoClickAction() override;
  Shared<proto::Item> ItemInfo;
  Ptr<const row::Item> configData;
};

class SysChatHref : public BaseChatHref {
 public:
  explicit SysChatHref(Ptr<const row::SystemModuleInfo> info) : BaseChatHref(proto::MTT_System), SysInfo(info) {}
  int32_t GetHashCode() const override;
  std::string ToString() const override;
  std::string GetHrefName() const override;
  void DoClickAction() override;
  Ptr<const row::SystemModuleInfo> SysInfo;
};

class NullChatHref : public BaseChatHref {
 public:
  NullChatHref() : BaseChatHref(proto::MTT_None) {}
  std::string GetHrefName() const override { return "null"; }
};

// Base64 of a record's encoding, and back; none for a text that is not one.
std::string EncodeRecord(const google::protobuf::MessageLite& record);
bool DecodeRecord(std::string_view text, google::protobuf::MessageLite& record);

}  // namespace game
