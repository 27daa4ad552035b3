#include "game/core/math/rects.h"

#include "game/core/text/text_utility.h"

namespace game {
namespace {

constexpr std::string_view kRectFormat = "({0},{1})w={2},h={3}";

}  // namespace

std::string CellPoint::ToString() const { return TextUtility::Format("({0},{1})", X, Y); }

std::string CellRect::ToString() const { return TextUtility::Format(kRectFormat, X(), Y(), Width(), Height()); }

std::string URect::ToString() const { return TextUtility::Format(kRectFormat, x, y, w, h); }

}  // namespace game
