#pragma once

#include <tsl/ordered_map.h>

#include <deque>
#include <functional>
#include <set>

#include "game/config/tables/rows/rows_fwd.h"
#include "game/net/wire/schema.h"
#include "game/ui/window.h"

namespace game {

// Shows gains popping up one after another and flying to the counters of the top bar.
class UUIResourcesGet : public UUIAutoGenWindow {
 public:
  enum class ESplashType { Exp, Prosperity, Reputation, Warehouse, Coin, Diamond };
  enum class EChangeType { eProperty, eItem, eBuildLevel };

  struct ChangeData {
    proto::PropertyType ePropertyType = proto::Gold;
    int32_t itemId = 0;
    int32_t diff = 0;
    // The property's value after the change.
    int64_t curValue = 0;
    EChangeType eChangeType = EChangeType::eItem;
    int32_t BuildLevelID = 0;
  };

  using ItemGains = tsl::ordered_map<int32_t, int32_t>;
  using PropertyGains = tsl::ordered_map<proto::PropertyType, int32_t>;

  // Collects the gains, then opens the window once; with nothing to show it only calls back.
  class Builder {
   public:
    Builder();

    Builder& SetRewardItemList(const google::protobuf::RepeatedPtrField<proto::Item>& items);
    Builder& SetRewardPropertyList(const google::protobuf::RepeatedPtrField<proto::RoleProperty>& properties);
    Builder& SetItemList(const std::vector<ChangeData>& changes);
    Builder& SetPropertyList(const std::vector<ChangeData>& changes);
    // Free goods are only recorded; they do not fly.
    Builder& SetFreeGoods(const google::protobuf::RepeatedPtrField<proto::FreeGoodsInfo>& free_goods);
    Builder& SetLevelUp(bool level_up);
    Builder& SetCallback(std::function<void()> callback);
    // While the window still shows earlier gains, these follow them.
    void Build(bool use_async);

    static int32_t PropertyType2ItemId(proto::PropertyType type);

   private:
    // What the numbers of the top bar are refreshed from once a gain has landed; it outlives the builder.
    struct Landing {
      tsl::ordered_map<int32_t, ChangeData> dicId2Change;
      std::set<int32_t> animatedItemSet;
      bool bLevelUp = false;
    };

    static void OnItemAnimEnd(Landing& landing, int32_t item_id);

    Shared<Landing> landing_;
    PropertyGains property_diff_list_;
    ItemGains item_diff_list_;
    std::function<void()> on_callback_;
    std::vector<ChangeData> free_goods_;
  };

  using ItemAction = std::function<void(int32_t)>;

  void SetGainResources(const ItemGains& items, const PropertyGains& properties);
  // Once. A builder whose window is busy has its gains shown after those that show.
  void Play(ItemAction on_item_end, UIAction on_end);
  void CallResourceGetCallback();

  static ESplashType GetItemType(int32_t item_id);
  static int32_t GetPropertyItemId(proto::PropertyType type) { return Builder::PropertyType2ItemId(type); }
  static bool IsProperty(proto::PropertyType type);
  static void PlayItemSound(int32_t item_id);
  // In pixels: where gains of that item land.
  Vec2 GetDefaultScreenPoint(int32_t item_id) const;

  static constexpr Vec2 ItemPos_Count1_Index1{0, 35};

  // Gains stand a moment and have nothing to close or answer: the back key is lost on them while they fly, as on a
  // box too young to close, and never reaches the page or the castle below.
  bool CloseOpenTip() override { return true; }

 protected:
  void InitModel() override;
  void OnHide() override;

 private:
  friend class Builder;

  // A gain on its way to the top bar.
  struct AssetView {
    Ref<Node> node;
    Ptr<const row::Item> itemData;
    int32_t count = 0;
    int id = 0;
  };
  struct Display {
    ItemGains items;
    PropertyGains properties;
    ItemAction on_item_end;
    UIAction on_end;
  };

  void StartDisplay(Display display);
  Coroutine RunDisplay();
  Coroutine ShowGain(AssetView view);
  Coroutine Splash(int32_t item_id);
  AssetView CreateItem(int32_t item_id, int32_t count);
  void PlaceHoldersOverTheTopBar();
  void EndDisplay();

  std::vector<AssetView> item_views_;
  bool begun_ = false;
  UIAction resource_get_callback_;
  ItemAction on_item_end_;
  std::set<ESplashType> splash_;
  std::set<int> finished_;
  // Displays that were asked for while one ran.
  std::deque<Display> waiting_;

  Control<UiRect> node_{this, "Node"};
  Control<Node> item_{this, "Item"};
  Control<UiRect> exp_place_{this, "ExpPlaceHolder"}, prosperous_place_{this, "ProsperousPlaceHolder"},
      reputation_place_{this, "ReputationPlaceHolder"}, store_place_{this, "StorePlaceHolder"},
      coin_place_{this, "CoinPlaceHolder"}, diamond_place_{this, "DiamondPlaceHolder"};
};

}  // namespace game
