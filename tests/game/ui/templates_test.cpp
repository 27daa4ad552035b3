/*
 * Loads the template of each registered window and tip and checks it without running the game. The
 * names come from the two registries, so a newly registered class is covered with no change here.
 * Every template is instantiated under one inactive node; two tests let the owning class look for
 * its controls in it, and the last examines the texts on coloured buttons.
 */
#include <set>

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/outline.h"
#include "engine/canvas/text/text.h"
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
    // A template that fails to load skips the control check and comes back as null, which the
    // callers turn into a failure naming the class.
    if (root) Guarded(path, [&] { owner.VerifyControls(root); });
    return root;
  }

  void SetUp() override { shelf_->SetActive(false); }

  // The template of every window and tip.
  static std::vector<std::string> AllTemplates() {
    std::vector<std::string> paths;
    for (const auto& [name, window_class] : Registry<WindowClass>::All()) paths.push_back("UIWindows/" + name);
    for (const auto& [name, tip_class] : Registry<TipClass>::All()) {
      // A window's template goes by its registered name, but a tip's by the template_name of its
      // class, which may differ.
      paths.push_back("UITips/" + std::string(tip_class.template_name));
    }
    return paths;
  }

  Ref<Node> Load(const std::string& path) { return Instantiate(path, shelf_); }

 private:
  Ref<Node> shelf_ = Node::Create("Shelf");
};

TEST_F(Templates, EveryWindowFindsItsControls) {
  for (const auto& [name, window_class] : Registry<WindowClass>::All()) {
    const Ref<Node> root = Check("UIWindows/" + name, *window_class.make());
    // An EXPECT lets the loop go on, so one run reports every faulty template.
    EXPECT_TRUE(root && root->Get<CanvasScaler>()) << name << " needs a Screen or Window as its root";
  }
}

TEST_F(Templates, EveryTipFindsItsControls) {
  for (const auto& [name, tip_class] : Registry<TipClass>::All()) {
    const Ref<Node> root = Check("UITips/" + std::string(tip_class.template_name), *tip_class.make());
    EXPECT_TRUE(root && !root->Get<Canvas>()) << name << " gets its canvas when it is drawn";
  }
}

// The skin's green, red and blue buttons are mid-tones: cream words read on them only with their dark outline, and gold
// or brown ones not at all.
TEST_F(Templates, WordsOnAColouredButtonAreOutlined) {
  const std::set<std::string, std::less<>> coloured{"button_green", "button_red", "button_blue"};
  for (const std::string& path : AllTemplates()) {
    const Ref<Node> root = Load(path);
    // The two tests above already fail for a template that is not there.
    if (!root) continue;
    for (const Ref<Text>& text : root->GetAllInTree<Text>()) {
      Ref<Image> backdrop;
      // The backdrop is the nearest ancestor that has an image with a sprite. Images without one
      // are passed over, so a plain image between a label and its button doesn't hide the button's
      // colour.
      for (Ref<Node> node = text->GetNode().Parent(); node && !backdrop; node = node->Parent()) {
        if (const Ref<Image> image = node->Get<Image>(); image && image->GetSprite()) backdrop = image;
      }
      if (!backdrop || !coloured.contains(backdrop->GetSprite()->Name())) continue;
      EXPECT_TRUE(text->GetNode().Get<Outline>()) << path << ": " << text->GetNode().Path();
    }
  }
}

}  // namespace
}  // namespace test
