#include "engine/canvas/ui.h"
#include "game/castle/tips/character_tips.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"
#include "support/game/journey.h"

namespace test {
namespace {

using namespace game;

// Speaks in every frame, as a character's tip keeper does.
class Speaker : public Component {
 public:
  void OnUpdate() override {
    id = thinks ? UUITipDrawer::S().DrawMind(id, key, Vec2(at)) : UUITipDrawer::S().DrawWords(id, key, at);
  }

  std::string key;
  Vec3 at;
  bool thinks = false;
  int id = 0;
};

class SpeechBubbles : public Journey {
 protected:
  Ref<Speaker> Speak(std::string key, Vec2 at, bool thinks = false) {
    const Ref<Speaker> speaker = Root().GetNode().Add<Speaker>();
    speaker->key = std::move(key);
    speaker->at = Vec3(at, 10);
    speaker->thinks = thinks;
    return speaker;
  }
  static Box2 Bubble(const Speaker& speaker) {
    const Ref<UUIHeadBubble> tip = UUIManager::S().TryToGetTip<UUIHeadBubble>(speaker.id);
    if (!tip) throw std::runtime_error("the bubble was not drawn");
    return tip->OnScreen();
  }
};

TEST_F(SpeechBubbles, PeopleWhoTalkOrThinkCloseTogetherHaveBubblesThatDoNotCoverEachOther) {
  player.EnterCastle("ada");
  // On the open grass in the front of the castle, where nobody else speaks.
  const std::vector<Ref<Speaker>> speakers = {
      Speak("Fight_Charge", {0.3f, 0.15f}), Speak("Npc_Innkeeper_Talk_1", {0.32f, 0.16f}),
      Speak("Life_Muse_Grumpy", {0.29f, 0.15f}), Speak("Life_Muse_Grumpy", {0.3f, 0.16f}, /*thinks=*/true)};
  const Ref<Speaker> alone = Speak("Life_Muse_Grumpy", {0.7f, 0.15f});
  StepSeconds(0.5f);
  for (size_t i = 0; i < speakers.size(); ++i) {
    EXPECT_GT(Bubble(*speakers[i]).Size().x, 0);
    for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Bubble(*speakers[i]).Overlaps(Bubble(*speakers[j]))) << i << j;
  }
  EXPECT_EQ(Bubble(*alone).min.y, Bubble(*speakers[0]).min.y) << "a bubble with nobody near stays over its speaker";
  player.Screenshot("speech_bubbles_close_together");
}

}  // namespace
}  // namespace test
