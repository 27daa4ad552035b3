#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/config/tables/rows/rows_fwd.h"
#include "game/net/wire/schema.h"
#include "game/ui/ext/nodes.h"

namespace game {

class RiskerInfoData;
struct EquipData;

enum class TopInfoStyle { None, Simple, Storage, HC, StorageAndBaseInfo, Harp, Visit };

inline constexpr int kKeepOrder = -1;

// One part of a suit: 0 for the piece at hand, 1 for the others.
struct SuitPartNameParam {
  std::string partName;
  int state = 0;
};

// One property or suit bonus of a piece of equipment, as the sheets list them.
struct buffLogicData {
  int id = -1;
  int value = 0;
  int keystr = 0;
  int suitCountNeed = 0;
  bool isGray = false;
  bool isFixPro = false;
  bool isShowSuitAddPro = false;
};

// Fills the controls of windows, rows and tips in one way: icons, names and counts of items, quality stars, the
// faces, professions and properties of adventurers, and the texts of equipment.
class UITools {
 public:
  static constexpr int kStarCount = 5;

  // Items.
  static void SetItemIcon(Ref<Image> itemIcon, int32_t itemId, float scale = 1);
  // `itemId` is a recipe's.
  static void SetItemInfo(Ref<Image> itemIcon, Ref<Text> txtNum, int32_t itemId, int64_t num, float scale = 1);
  static void SetItemName(Ref<Text> text, int32_t itemId);
  static void SetItemSprite(Ref<Image> image, int32_t itemId);
  static void SetItemNum(Ref<Text> text, int32_t itemId);
  static void SetItemNeedNum(Ref<Text> text, int32_t itemId, int64_t needNum);
  static void SetItemQuality2(Ref<Image> image, int32_t itemId, bool alignRight = false, bool big = false);
  // Qualities 1 to 4; 1 shows none.
  static void SetImgQuality(Ref<Image> image, int quality, bool alignRight = false, bool big = false);
  // Levels 1 to 3 show 3 to 5 stars, 0 hides them. The image's first child is the star.
  static void SetImageQualityCommon(Ref<Image> image, int level, bool alignRight, bool big);
  static std::string SetQualityTextColor(std::string_view str, int quality);

  // Adventurers.
  static void SetRiskerQuality2(Ref<Image> image, const RiskerInfoData* risker, bool alignRight = false,
                                bool big = false);
  static void SetRiskerProfession(Ref<Image> image, Ptr<const row::PeopleProfession> profession);
  // `index` is that of the face, and is kept for a satisfaction below 0.
  static void SetRiskerMood(Ref<Image> Mood, int satisfaction, bool useColor, int& index);
  // Throws for a property without an icon.
  static void SetRiskerProperty(Ref<Image> image, proto::RiskerPropertyType type);
  static void SetRiskerStateIcon(Ref<Image> image, proto::RiskerStateType state);
  static std::string GetRiskerProfession(std::string_view jobId);
  static std::string GetRiskerProfession(int jobType);

  // Equipment.
  static void SetEquipSignName(Ref<Text> SignName, const proto::EquipmentInfo& info);
  static void SetProfessionGroup(Ref<Text> Profession, Ref<Text> ProfessionTf, const row::Equip& equip);
  static void SetEquipQualityGroup(Ref<Text> QuanlityRoot, Ref<Image> QualityI, Ref<Text> QuanlityT,
                                   const row::Equip& equip);
  static void SetEquipTypeIcon(Ref<Image> image, Ptr<const row::Equip> equip);
  static std::optional<std::vector<SuitPartNameParam>> GetSuitPartNames(const EquipData& equip);
  // Shows `downImg` when worn down to 30% or less.
  static Color SetDurabilityColor(float durablityPercent, Ref<Image> downImg);
  static std::optional<std::vector<buffLogicData>> GetEquipEffStar(bool isSuit, const EquipData& equip,
                                                                   std::optional<std::string>& suitName, int suitNum);

  // Texts, windows and effects.
  template <class... Args>
  static void SetTextWordsByKey(Ref<Text> text, std::string_view key, const Args&... paramsValue);
  // Returns the style that the bar had.
  static TopInfoStyle SetTopInfoStyle(TopInfoStyle style, int forceOrder = kKeepOrder);
  static void SetEffectSortingOrder(AnyNode root, int sortIndex);
  static void SetGameEffectRenderQueue(AnyNode root, int renderQueue);
  static void GetTransparencyColor(Ref<Graphic> graphic);
  // A short pop.
  static void SetIconAnim(Ref<Image> image);
  // Names below "UIManager", those of the tutorial's table as numbers in hexadecimal.
  static std::optional<std::string> GetObjectFullPath(AnyNode object);
};

}  // namespace game

#include "game/ui/ext/texts.h"

template <class... Args>
void game::UITools::SetTextWordsByKey(Ref<Text> text, std::string_view key, const Args&... paramsValue) {
  if (text && !key.empty()) SetWord(text, key, paramsValue...);
}
