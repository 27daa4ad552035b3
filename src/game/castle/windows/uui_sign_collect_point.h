#pragma once

#include "game/ui/window.h"

namespace game {

class CollectionPointView;

enum class CollectionPointFlag { Invalid, Unable, Unsign, Sign };

// Floats over a collection point, and marks it as the one to gather at first.
class UUISignCollectPoint : public UUIAutoGenWindow {
 public:
  void OnSetInfo(Ref<CollectionPointView> view);
  void OnCollectionPointDestroy(const CollectionPointView& view);
  static CollectionPointFlag GetCollectionPointFlag(const CollectionPointView& view);

 protected:
  void InitModel() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void FloatOverPoint();
  void SignCollectionPoint(bool sign);

  Control<Button> close_{this, "CloseBtn"};
  Control<UiRect> frame_{this, "BG"};
  Control<Text> name_{this, "CollectName"};
  Control<Button> sign_{this, "SignBtn"};
  Control<Text> sign_label_{this, "SignBtnTf"};
  Control<Text> lock_info_{this, "LockInfo"};

  Ref<CollectionPointView> view_;
  // Outlasts the view.
  std::optional<int32_t> point_id_;
  CollectionPointFlag flag_ = CollectionPointFlag::Invalid;
};

}  // namespace game
