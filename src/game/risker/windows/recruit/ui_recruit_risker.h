#pragma once

#include <array>

#include "engine/audio/audio.h"
#include "game/ui/window.h"

namespace game {

class AvatarUI;
class RiskerInfoData;

enum class ERecruitType { Null = -1, Life = 0, Battle = 1, Num = 2 };

// One shop as the server last told of it.
struct RecruitData {
  ERecruitType eRecruitType = ERecruitType::Null;
  std::vector<proto::RiskerInShop> riskerInfo;
  std::vector<proto::Item> refreshCostItems;
  int32_t remainCount = 0;
  int32_t maxCunt = 0;
  // Server time in ms of the next free refresh.
  int64_t freeTime = 0;
  bool noRefresh = false;
  std::function<void()> OnRefresh;

  void Set(ERecruitType type, const proto::RiskerShopInfo& info);
  // Whether the free refresh is still ahead; runs `OnRefresh` when that changes.
  void Step();
};

// The shop in which adventurers are hired.
class UIRecruitRisker : public UUIAutoGenWindow {
 public:
  // How long a speech bubble stands, in frames.
  static constexpr int kDialogFrames = 90;

  // Asks for the shop and opens it on the reply; a refused reply opens nothing.
  static void ShowRecruit(ERecruitType type, std::function<void(UIRecruitRisker&)> callback = {});
  // Lights up the offers that are strong in the property.
  void PreSetShowAbilityParticleEffect(proto::RiskerPropertyType property);
  // Whether it shows the shop of that type, and that shop has nobody left to hire.
  bool CheckRiskerShopNotAvailable(int32_t life_type) const;
  // In the first offer whose adventurer is strong in the property: 0 the tag's background, 1 the hire button, 2 the
  // row's background. None without such an offer.
  Ref<Node> GetFeatureRiskerLifeTag(proto::RiskerPropertyType property, int32_t kind) const;
  // Hires the offer of that index.
  void RecruitOneRiskerFromAdventurer(int32_t index);
  // Opens the detail window on the offer of that index.
  void ShowRiskerDetail(int32_t index);
  // Run once when the window hides.
  std::function<void()> collectUICallBack;

  // Among its properties that a life adventurer is good at, the highest; the first wins a tie. None when it has none.
  static std::optional<proto::RiskerPropertyType> GetRiskerFeature(const proto::RiskerInfo& risker);

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;
  void OnUpdateLanaguage() override;

 private:
  struct RiskerRow : UITableItem {
    void OnCreate() override;
    void Show(const proto::RiskerInShop& offer);
    void Highlight(bool on);
    // Says a line in the adventurer's own voice for a while.
    void ShowDialog(std::string_view line);
    void Wave();
    // Counts the speech bubble down.
    void Update();
    // The row stays, marked as hired, and open to nothing more.
    void RecruitSuccess();

    Control<Node> background{this, "."};
    Control<Text> name{this, "TextName"};
    Control<Image> quality{this, "QualityIcon"};
    Control<Image> profession{this, "Profession"};
    Control<Text> job{this, "TextJob"};
    Control<Text> power{this, "TextPower"};
    Control<Text> nature{this, "TextNature"};
    Control<Node> feature_tag{this, "FeatureTag"};
    Control<Text> feature{this, "TextFeature"};
    Control<Text> food{this, "TextFood"};
    Control<Node> figure_parent{this, "Figure"};
    Control<Node> price_box{this, "PriceIconBox"};
    Control<Image> price_icon{this, "PriceIcon"};
    Control<Text> price{this, "TextPrice"};
    Control<Button> buy{this, "BtnBuy"};
    Control<Node> hired{this, "Hired"};
    Control<Node> glow{this, "Glow"};
    Control<Node> bubble{this, "Bubble"};
    Control<Text> bubble_text{this, "TextBubble"};
    Control<Button> role{this, "BtnRole"};
    Control<Button> nature_button{this, "TextNature"};
    Control<Button> power_button{this, "TextPower"};

    proto::RiskerInShop curRiskerShopData;
    Shared<RiskerInfoData> curRiskerData;
    Ref<AvatarUI> figure;
    bool buyRiskerLock = false;
    bool playAnimLock = false;
    int dialogTime = 0;
    // The press tip of the nature tag: each nature's name and what it means.
    std::string nature_tip;
    SoundHandle stage_sound;
    std::function<void(RiskerRow&)> RecruitCallBack, DetailCallBack, TalkCallBack;
  };

  static constexpr std::array<proto::RiskerPropertyType, 7> LifeRiskerProperties{
      proto::BuildingProduction, proto::MakeProduction, proto::GoldProduction, proto::FarmeProduction,
      proto::CollectProduction,  proto::LuckProduction, proto::CookProduction};

  RecruitData& Shown() { return _recruitDataArr[static_cast<size_t>(_eRecruitType)]; }
  const RecruitData& Shown() const { return _recruitDataArr[static_cast<size_t>(_eRecruitType)]; }
  void SetRecruitData(ERecruitType type, const proto::RiskerShopInfo& info);
  void SwitchShop(ERecruitType type);
  void UpdateRecruit();
  void SetRefreshGroup();
  void OnRefreshClick();
  void PayRefresh();
  void DoSend(bool use_diamonds);
  void RecruitOneRisker(RiskerRow& row);
  void SendBuyRisker(RiskerRow& row, bool use_diamonds);
  void OfferShortfall(int32_t item, int64_t short_by, std::function<void()> pay);
  void RemoveOneRisker(int64_t risker_id);
  // Hides every bubble, and lets the row say a line drawn at random from the shop's talk.
  void ShowRowDialog(RiskerRow& row);

  Control<Button> close_{this, "Close"};
  Control<Button> life_tab_{this, "TogLife"}, battle_tab_{this, "TogBattle"};
  Control<Text> count_{this, "TextRefreshCount"};
  Control<Button> hourglass_{this, "BtnHourglass"};
  Control<Text> free_time_{this, "TextFreeTime"};
  Control<Node> refresh_cost_{this, "RefreshCost"};
  Control<Image> refresh_icon_{this, "RefreshIcon"};
  Control<Text> refresh_name_{this, "TextRefreshName"}, refresh_price_{this, "TextRefreshPrice"};
  Control<Button> refresh_{this, "BtnRefresh"};
  Control<Text> empty_tip_{this, "TextEmptyTip"};
  UITableManager<RiskerRow> rows_{this, "Offers"};

  std::array<RecruitData, 2> _recruitDataArr;
  ERecruitType _eRecruitType = ERecruitType::Life;
  std::optional<proto::RiskerPropertyType> _ePropertyType;
  bool turning_ = false;
};

}  // namespace game
