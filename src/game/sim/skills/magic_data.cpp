/*
 * Reads skill documents from the content and hands them out as shared objects, with one template
 * doing the work for both loaders. A ContentError on the way is logged with the full path and
 * becomes a null result, while other exceptions pass through to the caller.
 */
#include "game/sim/skills/magic_data.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "game/core/log/debuger.h"
#include "game/core/xml/xml_parser.h"
#include "game/sim/skills/effects.h"
#include "game/sim/skills/layouts.h"

namespace game::sim {
namespace {

template <class Document>
Shared<Document> ReadSkillDocument(const std::string& path) {
  try {
    const size_t extension = path.rfind('.');
    if (extension == std::string::npos) throw ContentError("the name has no extension");
    // Assets are asked for without the extension, so "Layouts/a.xml" is required as "Layouts/a".
    return MakeShared<Document>(XmlParser::DeSerialize<Document>(*Assets::Require<XmlFile>(path.substr(0, extension))));
  } catch (const ContentError& error) {
    Debuger::LogErrorFormat("{0}: {1}", path, error.what());
    return nullptr;
  }
}

}  // namespace

// Of equal keys the first wins. The result points into effectGroup, so changing that vector can
// leave it dangling.
Ptr<const EffectGroup> EventContainer::FindGroupByKey(std::string_view key) const {
  const auto found = std::ranges::find(effectGroup, key, &EffectGroup::key);
  return found == effectGroup.end() ? nullptr : &*found;
}

Shared<const MagicData> LoadMagic(std::string_view magic_key) {
  const std::string path = fmt::format("Magics/{}.xml", magic_key);
  const auto magic = ReadSkillDocument<MagicData>(path);
  if (magic) magic->name = path;
  return magic;
}

Shared<const TimeLine> LoadTimeLine(std::string_view layout_path) {
  return ReadSkillDocument<TimeLine>(fmt::format("Layouts/{}", layout_path));
}

}  // namespace game::sim
