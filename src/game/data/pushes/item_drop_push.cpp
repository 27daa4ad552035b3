// Tells the player what has dropped. The items themselves come by `Task_RoleDrop`.
#include "engine/scene/templates/template.h"
#include "engine/tween/node_tweens.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/grid/spawn_data.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/castle/main_screen/ui_player_info.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/monster_view.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/random/randomer.h"
#include "game/data/consts.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/pushes/pushes.h"
#include "game/ui/uui_manager.h"
#include "game/ui/widgets/behaviours.h"

namespace game {
namespace {

// The fall takes the first second of the two; a coin that spins uses the second one to rise again.
constexpr float kCoinSeconds = 2, kCoinFallSeconds = 1;
constexpr float kCoinStartHeight = 1.2f, kCoinStartScale = 0.3f, kCoinEndScale = 0.5f, kCoinTurns = 4.25f;
constexpr int32_t kLeastBaggedQuality = 6, kSpinningItemType = 1;

// Gives an offset on a grid of 0.2 within 2 units either way: a draw of 7 becomes 1.4, and one of
// -5 becomes -1.
float CoinScatter() {
  constexpr int kSteps = 10;
  constexpr float kStep = 0.2f;
  return static_cast<float>(Randomer::RandomMinAndMax(-kSteps, kSteps)) * kStep;
}

// Moves the carrier from where DropCoin put it, at height 1.2 and scale 0.3, to a random point at
// height 0 and scale 0.5. A coin that does not spin stays there until its root is destroyed.
void TossCoin(Node& carrier, bool spins) {
  TweenScale(carrier, Vec3(kCoinEndScale), kCoinFallSeconds).SetEase(Ease::kInExpo);
  const Vec3 ground{CoinScatter(), 0, CoinScatter()};
  TweenLocalPosition(carrier, ground, kCoinFallSeconds);
  if (!spins) return;
  // The turn is 4.25 times 360, or 1530 degrees, spread over the full two seconds, so it runs
  // through both the fall and the rise.
  TweenLocalTurns(carrier, {0, kCoinTurns * 360, 0}, kCoinSeconds).SetEase(Ease::kOutExpo);
  // Lifts the coin by 1 above its landing point. The delay equals the length of the fall, so the
  // two position tweens follow each other instead of pulling at the same node together.
  TweenLocalPosition(carrier, ground + Vec3(0, 1, 0), kCoinSeconds - kCoinFallSeconds)
      .SetDelay(kCoinFallSeconds)
      .SetEase(Ease::kOutExpo);
}

void DropCoin(const row::Item& coin, Vec3 position) {
  const Ref<Node> root = Node::Create("_D");
  root->SetPosition(position);
  // Carrier and model hang below this root, so destroying it clears the whole coin. Its life is as
  // long as the spin, and a shorter one would cut the movement off.
  AutoDestory::BeginDestory(root, kCoinSeconds);
  // From quality 6 upwards the effect itself is the carrier; below that an empty node does the
  // job. Either way the model is hung under it and the tweens move only the carrier.
  const Ref<Node> carrier = coin.Quality >= kLeastBaggedQuality ? Instantiate("Effects/SceneEffect_Drop_Daizi", root)
                                                                : Node::Create("_temp", root);
  carrier->SetLocalPosition({0, kCoinStartHeight, 0});
  carrier->SetLocalScale(Vec3(kCoinStartScale));
  Instantiate("Models/ItemModels/Scene_qianbi", carrier);
  TossCoin(*carrier, coin.Type == kSpinningItemType);
}

class Handle_Task_ItemDropMessage : public TaskHandler<proto::Task_ItemDropMessage> {
  using Drop = proto::Task_ItemDropMessage;

  void DoTask(const Drop& drop) override {
    const auto item = FindRow<row::Item>(drop.config_id());
    if (item) ItemDrop(drop, *item);
    // Refreshed for every drop, even one whose item has no row, so it stands before the early
    // returns.
    if (const auto screen = UUIManager::S().GetUIWindow<UICastle>()) screen->UpdateOrderCommissionState();
    // From here on only coins matter; other items have had their text and are not shown falling.
    if (!item || item->ID != Consts::ID_COIN()) return;
    const std::optional<Vec3> position = DropPosition(drop);
    if (!position) return;
    DropCoin(*item, *position);
    if (const auto bar = UUIManager::S().GetUIWindow<UIPlayerInfo>()) bar->RefreshProperties(false, false, false);
  }

  static void ItemDrop(const Drop& drop, const row::Item& item) {
    // Only drops from fights and from used items have a text; other kinds pass through in silence.
    if (drop.drop_type() == proto::DT_FIGHTING) AddRiskerGetFightDropNotice(drop, item);
    if (drop.drop_type() == proto::DT_USE_ITEM) ShowUseItemTip(drop, item);
  }

  static void AddRiskerGetFightDropNotice(const Drop& drop, const row::Item& item) {
    const auto screen = UUIManager::S().GetUIWindow<UICastle>();
    if (!screen || drop.args().empty()) return;
    const auto risker = PlayerDataManager::S().GetRiskerInfoById(drop.args(0));
    if (!risker) return;
    UAppliaction& root = UAppliaction::S();
    std::string goods = root.Item(item.Name);
    // A single piece is named without a number; from two upwards the name and the count go through
    // the format.
    if (drop.count() > 1) goods = root.FormatWord("UI_DROP_ITEM_FORMAT", goods, drop.count());
    screen->ShowNoticeTip(root.FormatWord("UI_CASTLE_NOTICE_GET_ITEM", root.Item(risker->Info().name()), goods));
  }

  static void ShowUseItemTip(const Drop& drop, const row::Item& item) {
    NotifyWord("UI_BUILDING_VIEW_QUICK_PRODUCE_TIP", drop.count(), UAppliaction::S().Item(item.Name));
  }

  // Finds where the coin should appear, or nothing if that cannot be told: no source, no running
  // simulation, another kind of drop, or a source that is not found. The caller then shows no
  // coin.
  static std::optional<Vec3> DropPosition(const Drop& drop) {
    if (drop.args().empty() || !CastleGateSimulater::Current()) return std::nullopt;
    const int64_t source = drop.args(0);
    if (drop.drop_type() == proto::DT_FIGHTING) {
      const auto monster =
          CastlePerceptionView::S().FindOne<MonsterView>([&](const MonsterView& view) { return view.Id() == source; });
      if (monster) return monster->GetNode().Position();
    } else if (drop.drop_type() == proto::DT_COLLECTION) {
      // For a collection the source is the id of a GatherSpawn row, and the castle knows the place
      // of that spawn point. It is looked up only with both the castle and the row at hand.
      const auto castle = UAppliaction::Get<CastleGate>();
      const auto spawn = FindRow<row::GatherSpawn>(static_cast<int32_t>(source));
      if (castle && spawn) return castle->GetSpawnPointByType(SpawnType::eCollection, spawn->ID);
    }
    return std::nullopt;
  }
};
SERVER_TASK(Handle_Task_ItemDropMessage);

}  // namespace
}  // namespace game
