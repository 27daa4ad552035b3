#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/coroutine.h"
#include "engine/tween/ease.h"
#include "game/core/prelude.h"

namespace engine {
class Animator;
class Image;
class Text;
class UiRect;
}  // namespace engine

namespace game {

// Flies a collected item into the warehouse icon, and counts the top bar's warehouse up. Several flights may be under
// way at once; `onTipCallback` runs when the last of them has landed.
class CommonCollectionTip : public Component {
 public:
  static constexpr float TIME_TOTAL = 1.3f;
  static constexpr float TIME_SCALEUP = 0.5f;
  static constexpr float TIME_SPRINT = 0.8f;
  static constexpr std::string_view ANIM_WareHouseDown = "warehouseicondown";
  static constexpr std::string_view ANIM_WareHouseShake = "warehouseiconshake";
  static constexpr std::string_view ANIM_WareHouseUp = "warehouseiconup";

  // From a point on the screen, in pixels. A negative delta counts as none.
  void Collect(int32_t item_id, int32_t storage_num_delta, Vec2 screen_pos);
  void SetStorageNum(int64_t cur, int64_t max);

  // The warehouse icon's clips call these, as events of the same names.
  void PlayWareHouseAnimDown();
  void PlayWareHouseAnimUp();
  void PlayWareHouseAnimShake();
  void OnWareHouseShakeEnd();
  void OnMessage(std::string_view name, std::string_view text) override;

  // Flights that have not landed yet.
  int PlayingAnimCount() const { return playing_anim_count_; }

  // When everything has finished.
  std::function<void()> onTipCallback;

  // Where flights land while the top bar is closed.
  Ref<UiRect> wareHouseRoot;
  // Carries the animator whose clips move the warehouse icon.
  Ref<Node> wareHouseIcon;
  Ease moveCurve = Ease::kInOutQuad;
  Ease scaleUpCurve = Ease::kOutBack;
  Ease scaleDownCurve = Ease::kInQuad;
  // Hidden templates: the trail behind a flying item, and the splash where it lands. Either may be none.
  Ref<Node> sceneEffectGetItem;
  Ref<Node> sceneEffectSplash;
  Ref<Image> imageSlide;
  Ref<Text> storageNum;
  FIELDS(wareHouseRoot, wareHouseIcon, moveCurve, scaleUpCurve, scaleDownCurve, sceneEffectGetItem, sceneEffectSplash,
         imageSlide, storageNum)

 private:
  // Plays one state of an animator and reports its end once.
  class WaitForAnimEnd {
   public:
    WaitForAnimEnd(CommonCollectionTip& owner, Ref<Animator> animator, std::string_view state,
                   std::function<void()> callback);
    // A run that is still under way ends first, and calls back unless it has.
    void Play();
    // Without calling back.
    void Stop();

   private:
    static Coroutine Run(WaitForAnimEnd* wait);
    void InvokeOnce();

    CommonCollectionTip& owner_;
    Ref<Animator> animator_;
    std::string state_name_;
    std::function<void()> callback_;
    CoroutineHandle running_;
    bool invoked_ = false;
  };

  // The objects of one flight.
  struct AssetAnim {
    Ref<UiRect> itemRoot;
    Ref<UiRect> itemImage;
    Ref<Node> trail;
    Ref<Node> splash;
  };

  AssetAnim CreateFlight(int32_t item_id, Vec2 screen_pos);
  Vec2 FlightTarget(const UiRect& item_root) const;
  static Coroutine Fly(Ref<CommonCollectionTip> tip, AssetAnim anim);
  void OnCollectAnimationEnd();
  Ref<Animator> WareHouseAnim();
  void PlayWareHouseState(std::string_view state);

  std::optional<WaitForAnimEnd> wait_for_up_end_;
  Ref<Animator> ware_house_anim_;
  int32_t storage_num_delta_ = 0;
  int to_play_anim_num_ = 0;
  int playing_anim_count_ = 0;
};

}  // namespace game
