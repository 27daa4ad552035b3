// Typing a text in, character by character and without ever breaking its tags, and letting its letters hop.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/core/app/u_appliaction.h"
#include "game/ui/ext/nodes.h"

namespace game {

// Types the text of a key at `num` × `speed` characters a second, then calls back and removes itself.
class TypeWordEffect : public Component {
 public:
  // One run of the text: a tagged one has both tags.
  struct ColorWord {
    std::string start, word, end;
    // The tags, and the first `count` characters of the word.
    std::string GetWord(int count) const;
    int Length() const;
  };

  // The node's effect, made when it has none, started on the text.
  template <class... Args>
  static Ref<TypeWordEffect> TypeWord(AnyNode node, int num, std::string_view key, float speed, const Args&... args) {
    return Start<TypeWordEffect>(node, num, UAppliaction::S().FormatWord(key, args...), speed);
  }
  // True when nothing is typing there; otherwise shows all the text at once, without the call back.
  static bool Complete(AnyNode node);

  template <class... Args>
  void SetWord(int num, std::string_view key, float spd, const Args&... args) {
    StartTyping(num, UAppliaction::S().FormatWord(key, args...), spd);
  }
  void StartTyping(int num, std::string text, float spd);

  void OnCreated() override;
  void OnUpdate() override;

  std::function<void()> ActionEndCall;

 protected:
  template <class T>
  static Ref<T> Start(AnyNode node, int num, std::string text, float speed) {
    const Ref<T> effect = node->GetOrAdd<T>();
    effect->StartTyping(num, std::move(text), speed);
    return effect;
  }
  // What the variant does to the whole text, and to what it shows.
  virtual std::string Widened(std::string text) const { return text; }
  virtual std::string Shown(std::string text) const { return text; }

 private:
  std::string Prefix() const;

  Ref<Text> text_;
  std::string str_;
  std::vector<ColorWord> temp_str_;
  int total_ = 0;
  int index_ = -1;
  int num_ = 0;
  float speed_ = 1;
  float s_time_ = 0;
};

// The same, and each "*" of the text is a pause as long as five characters, which never shows.
class TypeWordEffectNew : public TypeWordEffect {
 public:
  template <class... Args>
  static Ref<TypeWordEffectNew> TypeWord(AnyNode node, int num, std::string_view key, float speed,
                                         const Args&... args) {
    return Start<TypeWordEffectNew>(node, num, UAppliaction::S().FormatWord(key, args...), speed);
  }

 protected:
  std::string Widened(std::string text) const override;
  std::string Shown(std::string text) const override;
};

// The letters of a text hop one after another in an endless wave, a step every other frame.
class TextDanceEffect : public MeshModifier {
 public:
  void ModifyMesh(Graphic& graphic, MeshData& mesh) override;
  void OnUpdate() override;

  float speed = 0.5f;
  float hight = 10;
  FIELDS(speed, hight)

 private:
  int current_ = 0;
};

}  // namespace game
