#include "engine/scene/templates/template.h"
#include "game/ui/window.h"
#include "support/engine/engine_harness.h"

namespace test {
namespace {

using namespace game;

class Templates : public EngineTest {
 protected:
  // The nodes stay inactive, so nothing of the game runs.
  Ref<Node> Check(const std::string& path, ControlOwner& owner) {
    const Ref<Node> root = Instantiate(path, shelf_);
    if (root) Guarded(path, [&] { owner.VerifyControls(root); });
    return root;
  }

  void SetUp() override { shelf_->SetActive(false); }

 private:
  Ref<Node> shelf_ = Node::Create("Shelf");
};

TEST_F(Templates, EveryWindowFindsItsControls) {
  for (const auto& [name, window_class] : Registry<WindowClass>::All()) {
    const Ref<Node> root = Check("UIWindows/" + name, *window_class.make());
    EXPECT_TRUE(root && root->Get<CanvasScaler>()) << name << " needs a Screen or Window as its root";
  }
}

TEST_F(Templates, EveryTipFindsItsControls) {
  for (const auto& [name, tip_class] : Registry<TipClass>::All()) {
    const Ref<Node> root = Check("UITips/" + std::string(tip_class.template_name), *tip_class.make());
    EXPECT_TRUE(root && !root->Get<Canvas>()) << name << " gets its canvas when it is drawn";
  }
}

}  // namespace
}  // namespace test
