/*
 * Cuts labels that are too long, counting whole characters rather than bytes. TextAutoSize notes
 * the background's width at the start, and in each frame adds to it what the text takes beyond its
 * unscaled part; TextLenControl only cuts.
 */
#include "game/ui/text/text_length.h"

#include "engine/base/text.h"
#include "engine/scene/component_type.h"

namespace game {
namespace {

// Bytes of a UTF-8 character by its lead byte.
size_t LengthOfLead(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  return 2;
}

}  // namespace

REGISTER_COMPONENT(TextAutoSize);
REGISTER_COMPONENT(TextLenControl);

void TextAutoSize::OnStart() { origin_bg_width_ = bg ? bg->Rect().Width() : 0; }

void TextAutoSize::OnUpdate() {
  CalculateDesiredWidth(extra_bg_width_, desired_width_);
  // Built on the starting width, so the background does not grow further with each frame.
  if (bg) bg->Rect().SetWidth(origin_bg_width_ + extra_bg_width_);
}

void TextAutoSize::CalculateDesiredWidth(float& extra_width, float& desired_width) {
  extra_width = desired_width = 0;
  if (!text || text->GetText().empty()) return;
  const std::string& whole = text->GetText();
  int total = 0;
  size_t taken = 0, unscaled = 0, byte = 0;
  while (byte < whole.size()) {
    const size_t length = LengthOfLead(static_cast<unsigned char>(whole[byte]));
    const int weight = length == 1 ? 1 : 2;
    if (total + weight > maxTextNum * 2) break;
    total += weight;
    ++taken;
    // With unscaleTextNum at 1 the limit is 2 units: the totals of "aé中" are 1, 3 and 5, so just
    // "a" is unscaled.
    if (total <= unscaleTextNum * 2) unscaled = taken;
    byte += length;
  }
  const float base = text->Measure(CodePoints(whole, 0, unscaled)).x;
  if (taken < CodePointCount(whole)) text->SetText(std::string(CodePoints(whole, 0, taken)));
  desired_width = text->PreferredWidth();
  extra_width = std::max(desired_width - base, 0.f);
}

void TextLenControl::OnUpdate() {
  // A negative maxNum counts as zero and empties the text.
  if (!text || CodePointCount(text->GetText()) <= static_cast<size_t>(std::max(maxNum, 0))) return;
  text->SetText(std::string(CodePoints(text->GetText(), 0, static_cast<size_t>(std::max(maxNum, 0)))));
}

}  // namespace game
