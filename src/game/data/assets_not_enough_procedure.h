#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <functional>
#include <optional>

namespace game {

// Checks what an action costs against what the player owns, shows what is short, prices it in diamonds and tells the
// caller how to go on. It spends nothing itself: on `UseDiamondToBuyAssets` the caller buys the shortfall.
class AssetsNotEnoughProcedure {
 public:
  enum class ErrorCode { AssetsEnough, UseDiamondToBuyAssets, DiamondNotEnough };
  using Assets = tsl::ordered_map<int32_t, int64_t>;

  explicit AssetsNotEnoughProcedure(std::function<void(ErrorCode)> finish_callback)
      : finish_callback_(std::move(finish_callback)) {}

  // Counts what is short now. Before each `Execute`.
  void SetConsumeAssets(const Assets& consume);
  // The callback runs at most once, and not at all when the player closes a window that asks.
  void Execute() { Check(); }

  bool IsAssetsEnough() const { return !not_enough_ || not_enough_->empty(); }
  int64_t CalDiamondCount() const;
  const Assets& NotEnoughAssets() const;

 private:
  void Check();
  void Finish();
  void ShowSingleAssetNotEnough(int32_t item_id, int64_t missing);
  void ShowAssetsNotEnough();

  Assets consume_;
  std::optional<Assets> not_enough_;
  std::function<void(ErrorCode)> finish_callback_;
};

}  // namespace game
