// Lets an icon do without a file of its own. The sprite "SpritePrefab/ItemIcon/Gold" can be the line
//
//   Gold 🪙
//
// of SpritePrefab/ItemIcon.txt: a name, then an emoji or the path of another sprite. A picture file of the icon's own
// path comes first, so an artist can replace any of them.

#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "game/core/res/resources_manager.h"

namespace game {
namespace {

Shared<Sprite> LoadListedIcon(const AssetFile& file) {
  const size_t slash = file.path.rfind('/');
  const auto list = slash == std::string::npos ? nullptr : Assets::TryLoad<TextAsset>(file.path.substr(0, slash));
  if (!list) return nullptr;
  const std::string name = file.path.substr(slash + 1);
  for (const std::string_view line : Split(list->text, '\n')) {
    const std::vector<std::string_view> words = SplitAny(line, " \t\r");
    if (words.size() < 2 || !EqualsIgnoringCase(words[0], name)) continue;
    return Assets::Require<Sprite>(words[1]);
  }
  return nullptr;
}

}  // namespace

REGISTER_ASSET_LOADER(Sprite, "", LoadListedIcon);

}  // namespace game
