#pragma once

#include "engine/base/global.h"
#include "engine/base/text.h"
#include "engine/canvas/ui.h"
#include "engine/scene/templates/template.h"
#include "support/engine/matchers.h"
#include "support/engine/ui_driver.h"

namespace test {

class CanvasTest : public EngineTest {
 protected:
  // Shows a template, and lets it settle.
  engine::Node& Open(std::string_view xml) {
    const std::string path = fmt::format("Probe{}", ++opened_);
    WriteAsset(path + ".xml", xml);
    const engine::Ref<engine::Node> root = engine::Instantiate(path);
    Step();
    return *root;
  }

  // The same for the content of an overlay canvas named "Page".
  engine::Node& Show(std::string_view xml) { return Open(fmt::format("<Screen name='Page'>{}</Screen>", xml)); }

  // Left, bottom, right and top on the screen.
  engine::Vec4 Edges(std::string_view path) {
    const engine::Box2 box = ui.Get<engine::UiRect>(path).ScreenBox();
    return glm::round(engine::Vec4(box.min, box.max));
  }

  UiDriver ui{*this};
  engine::Object owner;

 private:
  int opened_ = 0;
};

}  // namespace test
