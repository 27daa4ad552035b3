// The tips over characters' heads. `UUITipDrawer` has an operation for each; bubbles grow with their text.
#pragma once

#include "game/ui/base/uui_tip.h"

namespace game {

// A bubble over a character's head. One that would cover a bubble drawn before it in the same frame, a sign that waits
// for a tap, or the screen's own bar and buttons, rises above them; where there is no room above on the screen, it
// sinks below them instead. In a crowd it may stand beside another's bubble, where that is nearer its speaker.
class UUIHeadBubble : public UUIAutoGenTip {
 public:
  // Where the bubble stands in this frame, in the tips' canvas units.
  Box2 OnScreen() const { return on_screen_; }

 protected:
  // For a bubble whose bottom middle would stand at `bottom`: how far it moves sideways, and rises, or sinks where that
  // is below 0. One that finds no free place on the screen stays where it is.
  Vec2 Move(Vec2 bottom, Vec2 size);

 private:
  Vec2 ClearOfEarlierBubbles(Box2 bubble, Vec2 speaker) const;

  Box2 on_screen_;
};

// A speech bubble.
class UUITipWords : public UUIHeadBubble {
 public:
  void SetWords(std::string_view key);

 private:
  void OnUpdate() override;

  Control<Text> text_{this, "Text"};
  Control<UiRect> bubble_{this, "ImgBg"}, tail_{this, "_tail"};
  std::string last_key_;
};

// A tip that is only a line of text.
class UUITextTip : public UUIAutoGenTip {
 public:
  void SetWords(std::string_view key);

 protected:
  Control<Text> text_{this, "Text"};
};

// A thought bubble, over the dots that rise from the thinker's head.
class UUIReadingMind : public UUIHeadBubble {
 public:
  void SetWords(std::string_view key);

 private:
  void OnUpdate() override;

  Control<Text> text_{this, "Text"};
  Control<UiRect> bubble_{this, "BgHeart"};
  Control<UiRect> small_dot_{this, "_small"}, large_dot_{this, "_large"};
};

class UUITipRelaseSkillName : public UUITextTip {};

class UUITipNameBar : public UUITextTip {
 public:
  void SetName(std::string_view name) { text_->SetText(name); }
};

// Slides towards each new value.
class UUITipHpbar : public UUIAutoGenTip {
 public:
  void SetTarget(float target, float max, int32_t camp);

 private:
  void OnUpdate() override;

  Control<Slider> slider_{this, "Slider"};
  float shown_ = -1, target_ = 0, max_ = 0;
  int32_t camp_ = 0;
};

// A number that stands for a moment and then flies off.
class UUITipDamage : public UUITextTip {
 public:
  void SetDamage(int64_t damage);

 private:
  void InitModel() override;
  void OnUpdate() override;

  float speed_ = 100;
  float start_time_ = 0;
};

class UUITipExpUp : public UUIAutoGenTip {
 public:
  void SetExp(int64_t exp, float start_time, float end_time);

 private:
  void OnDestory() override;

  Ref<Node> effect_;
  bool has_shown_ = false;
};

// How far a gathering has come.
class UUITipCollect : public UUITextTip {
 public:
  void ShowTip(int64_t start_time, int64_t end_time, bool is_collect);

 private:
  Control<Slider> slider_{this, "Slider"};
  Control<Node> collect_icon_{this, "ImgCollect"}, level_icon_{this, "ImgLevel"};
  int left_ = -1;
};

// The name and level of a monster that has been tapped.
class UUITipMonsterNPCNameBar : public UUIAutoGenTip {
 public:
  // Sits on the monster, and keeps its bar drawn.
  class TipUpdater : public Component {
   public:
    void SetName(std::string key) { name_ = std::move(key); }
    void SetLevel(std::string level) { level_ = std::move(level); }
    void SetAttachPoint(Ref<Node> anchor) { attach_point_ = anchor; }
    void RemoveTip() { to_remove_self_ = true; }
    void ShowTip() { to_remove_self_ = false; }
    void OnUpdate() override;

   private:
    int instance_id_ = -1;
    std::string name_, level_;
    Ref<Node> attach_point_;
    bool to_remove_self_ = false;
  };

  static Ref<TipUpdater> AttachUpdater(Node& node);
  void SetNameAndLevel(std::string_view name_key, std::string_view level);

 private:
  Control<Text> name_{this, "TextNPCName_3"}, level_{this, "TextLvRisker_5"};
};

}  // namespace game
