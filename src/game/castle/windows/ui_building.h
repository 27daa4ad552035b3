#pragma once

#include <optional>
#include <vector>

#include "game/castle/windows/building_show_type.h"
#include "game/config/tables/rows/rows_fwd.h"
#include "game/ui/widgets/behaviours.h"
#include "game/ui/widgets/graphics/shaped_graphics.h"
#include "game/ui/window.h"

namespace game {

enum BuildingMenuType : int32_t { MNone = -1, MFunction = 0, MProduct = 1, MBusiness = 2, MDecorate = 3 };

// One building of the build list: why it cannot be built now (empty if it can), and how it sorts.
struct BuildListData {
  std::string Reson;
  int32_t OrderValue = 0;
  Ptr<const row::BuildingData> Config;
  Ptr<const row::BuildingLevel> Level;
  int32_t NeedCityLevel = -1;
  bool ShowLock = false;
};

// The menu of what can be built: a category, a tab and a race choose the list, and an entry dragged out of the panel
// is placed on the ground.
class UIBuilding : public UUIAutoGenWindow {
 public:
  static constexpr int32_t kBuildable = 0, kLocked = -1000, kAtLimit = -2000;

  static std::vector<BuildListData> GetBuildings(BuildingShowType type, int32_t race);
  static BuildListData GetBuildingData(const row::BuildingData& config);
  static std::string GetBuildingUnLockReason(const row::BuildingData& config, const row::BuildingLevel& level,
                                             int32_t& unlock_order);

  // The one way in which the menu opens: it is taken or made and shown as a page. A category chooses its first tab,
  // which also switches the road and decoration editors; a tab is written as it is; with neither, the menu shows the
  // tab that it showed last.
  static Ref<UIBuilding> Open(BuildingMenuType category = MNone, std::optional<BuildingShowType> tab = std::nullopt);

  void ChangeBuildingMenu(BuildingMenuType type);
  void ChangeBuildingFiltrate(BuildingShowType type);
  void CallBackBuildingFiltrate(BuildingShowType type);
  void UpdateBuildingCount(int32_t build_id);
  // Points the tutorial at one entry of a tab; -1 lights none.
  void SetImageHighLight(BuildingShowType type, int index);
  BuildingShowType FiltRateFunType() const { return _filtRateFunType; }
  void SetFiltRateFunType(BuildingShowType type);
  // Whether the camera was sent to the build menu's focus point, for want of unlocked ground at that point.
  bool ChangeLookAtPos(Vec2 mouse_position);
  // The top of its tabs, in screen pixels from the bottom.
  float TopOnScreen() const { return category_place_->ScreenBox().max.y; }

  BuildingShowType _filtRateFunType = EFunction;
  BuildingShowType HighType = ENone;
  int HighIndex = 0;
  bool CurDrag = false;
  float lastTime = -1;

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;
  bool NeedMaskTip() const override { return true; }

 private:
  struct FilterRow : UITableItem {
    void OnCreate() override;
    Control<Button> button{this, "BtnElt"};
    Control<Text> label{this, "Text"};
    Control<Node> chose{this, "chose"};
    Control<Node> badge{this, "NewCountTips"};
    Control<Text> badge_count{this, "NewCountTipsCount"};
    std::function<void()> on_select;
  };
  // Shows a picture in place of its words.
  struct DecorationTab : FilterRow {
    Control<UUISpriteSelection> icon{this, "Icon"};
  };
  struct EntryRow : UITableItem {
    void OnCreate() override;
    void Fill(const BuildListData& data, bool show_lock, bool is_new, bool is_pack_up);
    void UpdateValue();
    void SetGray();
    void OnDrag(DragState state, const PointerEvent& event);
    void OnPress(ClickState state);
    void SetHighlight(bool lit);

    Control<Image> picture{this, "RawImage"};
    Control<UiRect> drag_area{this, "DragImage"};
    Control<Text> name{this, "TextName"};
    Control<Node> price_root{this, "ImgPriceRoot"};
    Control<Image> price_icon{this, "ImgPrice"};
    Control<Text> price{this, "TextPrice"};
    Control<Node> lock_root{this, "ImgLockRoot"};
    Control<Node> lock_icon{this, "ImgLock"};
    Control<Text> lock_text{this, "TextLock"};
    Control<Node> num_image{this, "ImgNum"};
    Control<Text> num{this, "TextNum"};
    Control<Node> gray{this, "ImgGray"};
    Control<Node> new_badge{this, "ImgNewFunc"};
    Control<Node> drag_tip{this, "DragTip"};
    Control<Text> free_count{this, "FreeBuildNum"};
    Control<Node> prosperity{this, "Prosperity"};
    Control<Text> prosperity_num{this, "ProsperityNum"};

    Ptr<const row::BuildingData> _buildData;
    bool _canBuild = false;
    std::string _lockTip;
    bool _canShowTip = false;
    Ref<UIBuilding> window;
    ClickState _curState = ClickState::EPress;
    Vec2 picture_place;
    std::optional<SetImageLightAndBigCtrl> light;
  };

  void BuildingFiltrate();
  void RaceFiltrate();
  void CallBackBuildingMenu(BuildingMenuType type);
  void RefreshList();
  static Coroutine BuildingFiltRate(Ref<UIBuilding> window, BuildingShowType type, int32_t race);
  void FillList(const std::vector<BuildListData>& list, BuildingShowType type);
  // The controls that slide in come from below or from the side to where the layout put them.
  void SlideInBack();
  void SlideInCategories();
  void ShowBuildingTip(const row::BuildingData& data, UiRect& entry, bool show);
  // Whether the pointer is still over the menu's border.
  bool IsOverUI(Vec2 position) const;
  void BeginDrag(EntryRow& item);
  static Coroutine DelayStartDrag(Ref<UIBuilding> window, int32_t build_id);
  void AutoHide();
  void ShowNewBuildingTip();
  void ApplyHighlight();
  friend struct EntryRow;

  BuildingMenuType filt_menu_type_ = MNone;
  int32_t filt_rate_race_ = -1;
  bool starting_ = false;
  CoroutineHandle refresh_;
  // Where the layout put the controls that slide.
  float back_y_ = 0, categories_x_ = 0, list_y_ = 0;
  // Where the list ends, in screen pixels, as the last refresh found it.
  Vec2 out_of_scroll_view_flg_pos_{0};
  std::vector<std::pair<int32_t, std::string>> left_filtrate_;

  Control<UiRect> panel_{this, "Panel"};
  Control<Button> mask_{this, "Mask"};
  Control<Button> back_{this, "BtnBack"};
  Control<UiRect> back_place_{this, "BtnBack"};
  Control<UiRect> category_place_{this, "ObjRightBtns"};
  Control<ScrollView> list_{this, "FuncScrollView"};
  // Its height parts the list from the scene above it.
  Control<UiRect> out_of_list_{this, "ObjOutFunScrollViewFlgPos"};
  Control<UiRect> border_{this, "ImgOperBoder"};
  Control<Text> drag_notice_{this, "DragNotice"};
  Control<UiRect> tip_{this, "ImgBuildingTip"};
  Control<Text> tip_name_{this, "TextTipText"};
  Control<Text> tip_desc_{this, "TextTipDesc"};
  Control<Text> tip_area_{this, "TextTipArea"};
  Control<Node> product_tabs_{this, "ProductItem"};
  Control<Node> decoration_tabs_{this, "DecorationItem"};
  UITableManager<FilterRow> categories_{this, "ObjRightBtns"};
  UITableManager<FilterRow> products_{this, "ProductItem"};
  UITableManager<DecorationTab> decorations_{this, "DecorationItem"};
  UITableManager<FilterRow> race_rows_{this, "ObjLeftBtns"};
  UITableManager<EntryRow> entries_{this, "Content"};
};

}  // namespace game
