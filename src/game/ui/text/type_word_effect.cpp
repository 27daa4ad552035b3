/*
 * Reveals a text over time and makes letters hop. StartTyping widens the text, cuts it into runs
 * and notes the time; OnUpdate then works out from the clock how many characters are due, and
 * Prefix joins that many from the runs with their tags closed. The variant with pauses changes
 * only Widened and Shown. TextDanceEffect is separate and moves mesh vertices by a frame counter.
 */
#include "game/ui/text/type_word_effect.h"

#include <regex>

#include "engine/base/text.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"

namespace game {
namespace {

constexpr std::string_view kPause = "*", kWidePause = "*****";
constexpr int kVerticesPerLetter = 4;

// Alternately untagged and tagged runs, as the text reads.
std::vector<TypeWordEffect::ColorWord> CutIntoRuns(const std::string& text) {
  // Two tags in a row with text between them form a pair, and their names are not compared.
  static const std::regex kTagged("(<[^>]*>[^<]*<[^>]*>)");
  static const std::regex kParts("(<[^>]*>)([^<]*)(<[^>]*>)");
  std::vector<TypeWordEffect::ColorWord> runs;
  size_t next = 0;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), kTagged); match != std::sregex_iterator(); ++match) {
    const size_t at = static_cast<size_t>(match->position(0));
    // Empty when a tag opens the text or follows another pair directly; such a run adds no length.
    runs.push_back({"", text.substr(next, at - next), ""});
    std::smatch parts;
    // Kept in a variable because parts holds iterators into it.
    const std::string piece = match->str(0);
    std::regex_match(piece, parts, kParts);
    runs.push_back({parts.str(1), parts.str(2), parts.str(3)});
    next = at + piece.size();
  }
  runs.push_back({"", text.substr(std::min(next, text.size())), ""});
  return runs;
}

}  // namespace

REGISTER_COMPONENT(TypeWordEffect);
REGISTER_COMPONENT(TypeWordEffectNew);
REGISTER_COMPONENT(TextDanceEffect);

std::string TypeWordEffect::ColorWord::GetWord(int count) const {
  return start + std::string(CodePoints(word, 0, static_cast<size_t>(std::clamp(count, 0, Length())))) + end;
}

int TypeWordEffect::ColorWord::Length() const { return static_cast<int>(CodePointCount(word)); }

bool TypeWordEffect::Complete(AnyNode node) {
  const Ref<TypeWordEffect> effect = node ? node->Get<TypeWordEffect>() : nullptr;
  // A disabled effect counts as not typing, and its text is left alone.
  if (!effect || !effect->IsEnabled()) return true;
  if (effect->text_) effect->text_->SetText(effect->Shown(effect->str_));
  effect->Destroy();
  return false;
}

void TypeWordEffect::OnCreated() { text_ = GetNode().Get<Text>(); }

void TypeWordEffect::StartTyping(int num, std::string text, float spd) {
  // No count equals -1, so the first update writes to the text even when no character is due yet.
  index_ = -1;
  // Widened before the cut, so that pauses count in total_. "Hi", a star and "you" become 10
  // characters; at 10 a second "Hi" is complete after about 0.2 seconds and "y" follows at about
  // 0.8.
  str_ = Widened(std::move(text));
  temp_str_ = CutIntoRuns(str_);
  total_ = 0;
  for (const ColorWord& run : temp_str_) total_ += run.Length();
  s_time_ = Time::Now();
  speed_ = spd;
  num_ = num;
}

void TypeWordEffect::OnUpdate() {
  // Relies on the count being capped at total_ below, so that index_ meets it exactly. The end
  // comes one update after the last character.
  if (total_ == index_) {
    if (text_) text_->SetText(Shown(str_));
    if (ActionEndCall) ActionEndCall();
    Destroy();
    return;
  }
  const int shown =
      ToInt(std::min(static_cast<float>(total_), speed_ * static_cast<float>(num_) * (Time::Now() - s_time_)));
  // The text is set only when the count has changed since the last update.
  if (std::exchange(index_, shown) == shown || !text_) return;
  text_->SetText(Shown(Prefix()));
}

std::string TypeWordEffect::Prefix() const {
  std::string shown;
  int counted = 0;
  for (const ColorWord& run : temp_str_) {
    if (counted >= index_) break;
    // GetWord clamps the count to the run. For runs "a" and a tagged "cd" with index_ at 2, this
    // gives "a" and then "c" between both tags.
    shown += run.GetWord(index_ - counted);
    counted += run.Length();
  }
  return shown;
}

std::string TypeWordEffectNew::Widened(std::string text) const { return ReplaceAll(text, kPause, kWidePause); }

std::string TypeWordEffectNew::Shown(std::string text) const { return ReplaceAll(text, kPause, ""); }

void TextDanceEffect::OnUpdate() {
  if (current_++ % 2 == 1) MarkMeshStale();
}

void TextDanceEffect::ModifyMesh(Graphic& graphic, MeshData& mesh) {
  const auto* text = dynamic_cast<const Text*>(&graphic);
  const int length = text ? static_cast<int>(CodePointCount(text->GetText())) : 0;
  if (length == 0 || speed <= 0) return;
  // The steps one letter takes to rise, 20 with the defaults. At current_ 25 letter 1 is up by 2.5
  // while letter 0 has sunk to 7.5.
  const float a = hight / speed;
  if (current_ >= ToInt(static_cast<float>(length) * a)) current_ = 0;
  const int b = FloorToInt(static_cast<float>(current_) / a);
  const float c = std::fmod(static_cast<float>(current_), a);
  // The last letter sinks while the first one rises, which closes the wave.
  const int previous = b == 0 ? length - 1 : b - 1;
  // Letters that own no vertices of their own, such as spaces, are passed over.
  const auto lift = [&](int letter, float height) {
    const size_t first = static_cast<size_t>(letter) * kVerticesPerLetter;
    if (letter < 0 || first + kVerticesPerLetter > mesh.positions.size()) return;
    for (size_t v = first; v < first + kVerticesPerLetter; ++v) mesh.positions[v].y += height;
  };
  lift(previous, hight - c * speed);
  lift(b, c * speed);
}

}  // namespace game
