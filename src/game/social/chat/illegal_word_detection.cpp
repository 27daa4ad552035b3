/*
 * Finds dictionary words in a text and masks them. Init turns the words into tables indexed by
 * UTF-16 unit, and a further call adds to them. DetectIllegalWords uses the tables to reject
 * candidates cheaply before it looks in wordsSet, and Filter masks the ranges it returns.
 * Candidates are gathered in the member dectectedBuffer, so two scans of one object must not run
 * at the same time.
 */
#include "game/social/chat/illegal_word_detection.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cwctype>

#include "engine/base/global.h"

namespace game {
namespace {

constexpr std::u16string_view kSkipList =
    u" \t\r\n~!@#$%^&*()_+-=【】、{}|;':"
    u"\"，。、《》？αβγδεζηθικλμνξοπρστυφχψωΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ。，、；：？！…—·ˉ¨‘’“”々～‖∶＂＇｀｜〃〔〕"
    u"〈〉《》「」『』．〖〗【】（）［］｛｝ⅠⅡⅢⅣⅤⅥⅦⅧⅨⅩⅪⅫ⒈⒉⒊⒋⒌⒍⒎⒏⒐⒑⒒⒓⒔⒕⒖⒗⒘⒙⒚⒛㈠㈡㈢㈣㈤㈥㈦㈧㈨㈩①②③④⑤⑥⑦⑧⑨⑩⑴⑵⑶⑷⑸⑹⑺⑻⑼⑽⑾⑿⒀"
    u"⒁⒂⒃⒄⒅⒆⒇≈≡≠＝≤≥＜＞≮≯∷±＋－×÷／∫∮∝∞∧∨∑∏∪∩∈∵∴⊥∥∠⌒⊙≌∽√§№☆★○●◎◇◆□℃‰€■△▲※"
    u"→←↑↓〓¤°＃＆＠＼︿＿￣―♂♀┌┍┎┐┑┒┓─┄┈├┝┞┟┠┡┢┣│┆┊┬┭┮┯┰┱┲┳┼┽┾┿╀╁╂╃└┕┖┗┘┙┚┛━┅┉┤┥┦┧┨┩┪┫┃┇┋┴┵┶┷┸┹┺┻╋╊╉╈╇╆╅╄";

// Positions 0 to 6 have a bit of their own and all later ones share bit 7: position 3 gives 3,
// position 12 gives 7.
int Bit(size_t position) { return static_cast<int>(std::min<size_t>(position, 7)); }

// Full lower-casing, unit by unit, which keeps the length.
std::u16string FullLower(std::u16string_view text) {
  std::u16string lowered(text);
  for (char16_t& unit : lowered) {
    if (unit < 0xD800 || unit > 0xDFFF) unit = static_cast<char16_t>(std::towlower(static_cast<wint_t>(unit)));
  }
  return lowered;
}

}  // namespace

IllegalWordDetection& IllegalWordDetection::S() { return engine::Global<IllegalWordDetection>(); }

std::u16string IllegalWordDetection::OriginalToLower(std::u16string_view text) {
  std::u16string lowered(text);
  for (char16_t& unit : lowered) {
    if (unit >= u'A' && unit <= u'Z') unit = static_cast<char16_t>(unit - u'A' + u'a');
  }
  return lowered;
}

// True when there is an A to Z left to lower, not when the text is lower already.
bool IllegalWordDetection::EnsuranceLower(std::u16string_view text) {
  return std::ranges::any_of(text, [](char16_t unit) { return unit >= u'A' && unit <= u'Z'; });
}

void IllegalWordDetection::Init(const std::vector<std::string>& words) {
  size_t longest = dectectedBuffer.size();
  for (const std::string& entry : words) {
    if (entry.empty() || !utf8::is_valid(entry.begin(), entry.end())) continue;
    const std::u16string word = OriginalToLower(utf8::utf8to16(entry));
    longest = std::max(longest, word.size());
    // For the word "bad", b gets bit 0, a bit 1 and d bit 2 in fastCheck; b also gets bit 2 in
    // fastLength, for length 3, and at least 3 in startCache.
    for (size_t k = 0; k < word.size(); ++k) fastCheck[word[k]] |= static_cast<uint8_t>(1 << Bit(k));
    const char16_t first = word.front();
    fastLength[first] |= static_cast<uint8_t>(1 << Bit(word.size() - 1));
    startCache[first] =
        static_cast<uint16_t>(std::max<size_t>(startCache[first], std::min<size_t>(word.size(), 0xFFFF)));
    endCache.set(word.back());
    wordsSet.insert(word);
  }
  if (dectectedBuffer.size() < longest) dectectedBuffer.resize(longest);
  for (const char16_t unit : kSkipList) SkipBitArray.set(unit);
}

std::map<size_t, size_t> IllegalWordDetection::DetectIllegalWords(std::u16string_view original) {
  std::map<size_t, size_t> found;
  if (original.empty() || wordsSet.empty()) return found;
  const std::u16string text = EnsuranceLower(original) ? FullLower(original) : std::u16string(original);
  const size_t size = text.size();
  size_t p = (fastCheck[text[0]] & 1) == 0 ? 1 : 0;
  while (p < size) {
    while ((fastCheck[text[p]] & 1) == 0 && p + 1 < size) ++p;
    const char16_t first = text[p];
    // A one-unit word counts at once, but the scan goes on and a longer match from the same start
    // replaces it.
    if (startCache[first] != 0 && (fastLength[first] & 1) != 0) found[p] = 1;
    dectectedBuffer.assign(1, first);
    size_t next = p + 1;
    size_t skipped = 0;
    for (size_t count = 1; p + count < size; ++count) {
      const char16_t unit = text[p + count];
      if (SkipBitArray.test(unit)) {
        ++skipped;
        continue;
      }
      // With "bad" in the dictionary, "b-a d" has a at j 1 and d at j 2, past two skipped units,
      // which gives start 0 and length 5.
      const size_t j = count - skipped;
      // The shift keeps bit j and those above it, so a unit passes if it stands at j or later in
      // some word; wordsSet gives the final answer.
      if ((fastCheck[unit] >> Bit(j)) == 0) break;
      dectectedBuffer.push_back(unit);
      if ((fastLength[first] >> Bit(j)) != 0 && endCache.test(unit) && wordsSet.contains(dectectedBuffer)) {
        found[p] = count + 1;
        // The first match of two or more units ends this scan, so "bad" wins over "badly", and the
        // search resumes behind it.
        next = p + count + 1;
        break;
      }
      if (j + 1 >= startCache[first]) break;
    }
    p = next;
  }
  return found;
}

// Text that is not valid UTF-8 comes back unchanged. Masking goes by UTF-16 unit, so a character
// stored as a surrogate pair becomes two masks.
std::string IllegalWordDetection::Filter(std::string_view text, char16_t mask) {
  if (!utf8::is_valid(text.begin(), text.end())) return std::string(text);
  std::u16string units = utf8::utf8to16(text);
  const auto found = DetectIllegalWords(units);
  if (found.empty()) return std::string(text);
  for (const auto& [start, length] : found) {
    for (size_t i = start; i < start + length && i < units.size(); ++i) units[i] = mask;
  }
  return utf8::utf16to8(units);
}

}  // namespace game
