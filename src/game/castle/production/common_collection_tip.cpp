/*
 * Animates a collected item from a screen point to the warehouse icon, in the top bar if that is
 * open and otherwise in the tip itself. Collect updates the storage display, builds the flight's
 * objects and starts Fly, which moves, scales and finally destroys them. Landing goes through
 * OnCollectAnimationEnd, which counts the top bar up and lowers playing_anim_count_ after a short
 * delay. Separately, events from the icon's clips arrive in OnMessage, and the end of a shake
 * lowers to_play_anim_num_ and can start the closing clip.
 */
#include "game/castle/production/common_collection_tip.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/canvas/ui.h"
#include "engine/canvas/ui_tweens.h"
#include "engine/render/renderers/particle_emitter.h"
#include "engine/scene/component_type.h"
#include "game/castle/main_screen/ui_player_info.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

constexpr float kItemRootSize = 72;
constexpr float kGrownScale = 1.7f;
constexpr float kShrunkScale = 0.1f;
// The trail and splash delays run from the start of the shrinking: 0.5 s of growing + 0.3 + 0.5 =
// 1.3 s, so the splash comes just as TIME_TOTAL ends the flight.
constexpr float kTrailDelay = 0.3f;
constexpr float kSplashDelay = 0.5f;
constexpr float kFinishDelay = 0.3f;
// The top bar's icon that stands for the warehouse.
constexpr int32_t kWarehouseIconItem = 51001;

Ref<UIPlayerInfo> OpenTopBar() {
  const Ref<UIPlayerInfo> bar = UUIManager::S().GetUIWindow<UIPlayerInfo>();
  return bar && bar->IsUIPlayerInfoVisible() ? bar : nullptr;
}

// A hidden copy of a template, which follows the item root.
Ref<Node> CopyEffect(const Ref<Node>& source, const Ref<UiRect>& parent) {
  // A missing template gives a null copy, which Fly checks for before each use.
  if (!source) return nullptr;
  const Ref<Node> copy = source->Clone(&parent->GetNode());
  copy->SetActive(false);
  if (const Ref<UiRect> rect = copy->Get<UiRect>()) {
    rect->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect->SetAnchoredPosition(Vec2(0));
  }
  return copy;
}

}  // namespace

REGISTER_COMPONENT(CommonCollectionTip);

void CommonCollectionTip::Collect(int32_t item_id, int32_t storage_num_delta, Vec2 screen_pos) {
  const PlayerDataManager& store = PlayerDataManager::S();
  const Shared<proto::Role> role = store.RoleInfo();
  SetStorageNum(store.GetCountByBarnType(proto::BT_MAIN), role ? role->package_max_size() : 0);
  storage_num_delta_ = std::max(storage_num_delta, 0);
  // The tip's own warehouse shows only while the top bar is not there to receive the item.
  if (wareHouseRoot) wareHouseRoot->GetNode().SetActive(!OpenTopBar());
  ++to_play_anim_num_;
  AssetAnim anim = CreateFlight(item_id, screen_pos);
  StartCoroutine(*this, Fly(Ref(this), std::move(anim)));
  ++playing_anim_count_;
}

void CommonCollectionTip::SetStorageNum(int64_t cur, int64_t max) {
  if (storageNum) storageNum->SetText(fmt::format("{}/{}", cur, max));
  // 45 of 180 fills 0.25; a max of 0, as when there is no role, gives an empty bar instead of a
  // division by zero.
  if (imageSlide) imageSlide->SetFillAmount(max > 0 ? static_cast<float>(cur) / static_cast<float>(max) : 0.f);
}

CommonCollectionTip::AssetAnim CommonCollectionTip::CreateFlight(int32_t item_id, Vec2 screen_pos) {
  AssetAnim anim;
  const Ref<UiRect> tip_root = GetNode().Get<UiRect>();
  anim.itemRoot = UiRect::Create("itemRoot", &GetNode());
  anim.itemRoot->SetAnchors(tip_root ? tip_root->Pivot() : Vec2(0.5f), tip_root ? tip_root->Pivot() : Vec2(0.5f));
  anim.itemRoot->SetSize(Vec2(kItemRootSize));
  anim.itemRoot->MoveToScreenPoint(screen_pos);

  // The image is a child of its own so that scaling it leaves the trail and splash, its siblings,
  // at their size while all of them move with itemRoot.
  anim.itemImage = UiRect::Create("itemImage", &anim.itemRoot->GetNode());
  anim.itemImage->Stretch();
  const Ref<Image> image = anim.itemImage->GetNode().Add<Image>();
  image->SetTakesHits(false);
  if (const auto item = FindRow<row::Item>(item_id)) {
    image->SetSprite(ResourcesManager::S().LoadIcon(*item));
  } else {
    // The flight goes on without a sprite, so the counters and the landing still work.
    Debuger::LogWaringFormat("CommonCollectionTip: no item {0}", item_id);
  }
  anim.trail = CopyEffect(sceneEffectGetItem, anim.itemRoot);
  anim.splash = CopyEffect(sceneEffectSplash, anim.itemRoot);
  return anim;
}

// The result is in the space of the item's parent, as the position tween needs. Where no target
// can be worked out, it is the item's present position, and the item stays in place.
Vec2 CommonCollectionTip::FlightTarget(const UiRect& item_root) const {
  const Ref<UiRect> parent = item_root.ParentRect();
  if (const Ref<UIPlayerInfo> bar = OpenTopBar(); bar && parent) {
    const Vec2 screen = bar->GetImgScreenPoint(kWarehouseIconItem);
    Debuger::LogFormat("Current ScreenPos {0}", fmt::format("({:.1f}, {:.1f})", screen.x, screen.y));
    return parent->ScreenToLocal(screen).value_or(item_root.AnchoredPosition());
  }
  if (!wareHouseRoot || !parent) return item_root.AnchoredPosition();
  return parent->ScreenToLocal(wareHouseRoot->LocalToScreen(Vec2(0))).value_or(item_root.AnchoredPosition());
}

Coroutine CommonCollectionTip::Fly(Ref<CommonCollectionTip> tip, AssetAnim anim) {
  // Not awaited, so the move runs alongside the growing and shrinking below.
  TweenAnchoredPosition(*anim.itemRoot, tip->FlightTarget(*anim.itemRoot), TIME_TOTAL).SetEase(tip->moveCurve);
  co_await TweenScale(anim.itemImage->GetNode(), Vec3(kGrownScale), TIME_SCALEUP).SetEase(tip->scaleUpCurve);
  TweenScale(anim.itemImage->GetNode(), Vec3(kShrunkScale), TIME_SPRINT).SetEase(tip->scaleDownCurve);
  co_await Seconds(kTrailDelay);
  if (anim.trail) anim.trail->SetActive(true);
  co_await Seconds(kSplashDelay);
  // Only the image goes at landing; itemRoot has to stay because the splash is its child.
  anim.itemImage->GetNode().Destroy();
  float splash_seconds = 0;
  if (anim.splash) {
    anim.splash->SetActive(true);
    if (const Ref<ParticleEmitter> particles = anim.splash->GetInTree<ParticleEmitter>()) {
      splash_seconds = particles->lifetime.y;
    }
  }
  // Called before the wait, so the count and the sound do not lag behind the splash.
  tip->OnCollectAnimationEnd();
  co_await Seconds(splash_seconds);
  if (anim.trail) anim.trail->Destroy();
  anim.itemRoot->GetNode().Destroy();
}

void CommonCollectionTip::OnCollectAnimationEnd() {
  if (const Ref<UIPlayerInfo> bar = OpenTopBar()) bar->StartIncNumAnim(storage_num_delta_);
  AudioMgr::S().PlaySound(SoundID::E_BuildingView_WuPinRuKu);
  RunAfter(*this, kFinishDelay, [this] {
    // With two flights under way, the first landing takes the count from 2 to 1 and stays silent;
    // the second takes it to 0 and calls back.
    if (--playing_anim_count_ <= 0 && onTipCallback) onTipCallback();
  });
}

void CommonCollectionTip::OnWareHouseShakeEnd() {
  // While other flights are still expected to shake the icon, the closing clip waits.
  if (--to_play_anim_num_ > 0) return;
  if (!wait_for_up_end_) {
    // Built once and reused. The lambda reads onTipCallback when the clip ends, so a callback
    // assigned later is the one that runs.
    wait_for_up_end_.emplace(*this, WareHouseAnim(), ANIM_WareHouseUp, [this] {
      if (onTipCallback) onTipCallback();
    });
  }
  wait_for_up_end_->Play();
}

void CommonCollectionTip::OnMessage(std::string_view name, std::string_view) {
  if (name == "PlayWareHouseAnimDown") PlayWareHouseAnimDown();
  if (name == "PlayWareHouseAnimUp") PlayWareHouseAnimUp();
  if (name == "PlayWareHouseAnimShake") PlayWareHouseAnimShake();
  if (name == "OnWareHouseShakeEnd") OnWareHouseShakeEnd();
}

void CommonCollectionTip::PlayWareHouseAnimDown() { PlayWareHouseState(ANIM_WareHouseDown); }
void CommonCollectionTip::PlayWareHouseAnimUp() { PlayWareHouseState(ANIM_WareHouseUp); }
void CommonCollectionTip::PlayWareHouseAnimShake() { PlayWareHouseState(ANIM_WareHouseShake); }

void CommonCollectionTip::PlayWareHouseState(std::string_view state) {
  if (const Ref<Animator> animator = WareHouseAnim()) animator->Play(state, 0);
}

Ref<Animator> CommonCollectionTip::WareHouseAnim() {
  // The lookup is repeated until an animator is found, then the cached one serves.
  if (!ware_house_anim_ && wareHouseIcon) ware_house_anim_ = wareHouseIcon->Get<Animator>();
  return ware_house_anim_;
}

CommonCollectionTip::WaitForAnimEnd::WaitForAnimEnd(CommonCollectionTip& owner, Ref<Animator> animator,
                                                    std::string_view state, std::function<void()> callback)
    : owner_(owner), animator_(std::move(animator)), state_name_(state), callback_(std::move(callback)) {}

void CommonCollectionTip::WaitForAnimEnd::Play() {
  if (!running_.IsDone()) {
    running_.Stop();
    // The interrupted run is reported before invoked_ is cleared below; the other way round, a run
    // that had already reported could do so twice.
    InvokeOnce();
  }
  invoked_ = false;
  running_ = StartCoroutine(owner_, Run(this));
}

void CommonCollectionTip::WaitForAnimEnd::Stop() {
  running_.Stop();
  invoked_ = false;
}

void CommonCollectionTip::WaitForAnimEnd::InvokeOnce() {
  // The flag is set before the callback runs, so a call to InvokeOnce from inside it does nothing.
  if (std::exchange(invoked_, true)) return;
  if (callback_) callback_();
}

// Holds a plain pointer, so the WaitForAnimEnd must outlive the run; it lives in the component on
// which the coroutine is started.
Coroutine CommonCollectionTip::WaitForAnimEnd::Run(WaitForAnimEnd* wait) {
  float length = 0;
  if (wait->animator_) {
    wait->animator_->Play(wait->state_name_, 0);
    length = wait->animator_->ClipLength(wait->state_name_);
  }
  // Without an animator the length is 0, and the end is still reported.
  co_await Seconds(length);
  wait->InvokeOnce();
}

}  // namespace game
