/*
 * Turns a template element into a plain list of attributes. The library's constructor sorts the
 * entries of the style files into two maps. Expand then has Collect gather an element's
 * attributes, those of its styles first, while Fill puts in the parameters, and last it tests the
 * conditions. Bad markup goes to Source::Fail, which does not return, so the lines after such a
 * call rely on what was tested.
 */
#include "engine/scene/templates/template_markup.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/base/text.h"

namespace engine::markup {
namespace {

// Bounds how deep styles may be based on other styles. A style that leads back to itself would
// otherwise recurse without end.
constexpr int kMaxStyleDepth = 16;

std::string Fill(std::string_view text, const Parameters& parameters, const Source& source) {
  std::string filled;
  for (size_t open; (open = text.find("${")) != std::string_view::npos;) {
    const size_t close = text.find('}', open);
    const std::string_view name = text.substr(open + 2, close - open - 2);
    const auto parameter = parameters.find(name);
    if (close == std::string_view::npos || parameter == parameters.end()) {
      source.Fail(fmt::format("there is no parameter \"{}\"", name));
    }
    // What is put in is not searched again, so a value that itself holds "${" stays as it is. With
    // x = 5, "a${x}b" adds "a5" here and leaves "b" for the next turn.
    filled.append(text.substr(0, open)).append(parameter->second);
    text.remove_prefix(close + 1);
  }
  return filled.append(text);
}

bool Holds(const std::string& condition) { return !condition.empty() && condition != "false"; }

// The library is an asset with no file of its own, so that it is cached and released like any other.
Shared<Library> LoadLibrary(const AssetFile&) { return MakeShared<Library>(); }

}  // namespace

REGISTER_ASSET_LOADER(Library, "", LoadLibrary);

std::vector<Source> Source::Children() const {
  std::vector<Source> children;
  for (const pugi::xml_node child : element.children()) {
    if (child.type() != pugi::node_element) Fail("text is not allowed between elements");
    children.push_back({file, child});
  }
  return children;
}

std::optional<std::string> Take(Attributes& attributes, std::string_view name) {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  if (found == attributes.end()) return std::nullopt;
  // Moved out before the erase, which shifts the later attributes down over this one.
  std::string value = std::move(found->value);
  attributes.erase(found);
  return value;
}

Library::Library() {
  for (const std::string& path : Assets::List("Styles", ".xml")) {
    const Shared<XmlFile> file = Assets::Require<XmlFile>(path);
    for (const Source& entry : Source{file, file->Root()}.Children()) {
      if (entry.Name() != "Style" && entry.Name() != "Define") entry.Fail("a library holds only Style and Define");
      // With a map for each kind, a Style and a Define may share a name, but two of one kind may
      // not.
      auto& entries = entry.Name() == "Style" ? styles_ : shorthands_;
      const std::string name = entry.element.attribute("name").value();
      if (!entries.emplace(name, entry).second) entry.Fail(fmt::format("\"{}\" is defined twice", name));
    }
  }
}

Ptr<const Source> Library::Shorthand(std::string_view name) const {
  const auto found = shorthands_.find(name);
  return found == shorthands_.end() ? nullptr : &found->second;
}

std::optional<Attributes> Library::Expand(const Source& source, const Parameters& parameters) const {
  Attributes attributes;
  Collect(source, parameters, 0, attributes);
  // Tested after Collect, so a style can bring a condition too. An `if` that is empty or "false"
  // leaves the element out, while a missing one does not.
  if (const auto condition = Take(attributes, "if"); condition && !Holds(*condition)) return std::nullopt;
  if (const auto condition = Take(attributes, "unless"); condition && Holds(*condition)) return std::nullopt;
  return attributes;
}

void Library::Collect(const Source& source, const Parameters& parameters, int depth, Attributes& attributes) const {
  if (depth > kMaxStyleDepth) source.Fail("this style is based on itself");
  const std::string style_names = Fill(source.element.attribute("style").value(), parameters, source);
  for (const std::string_view name : SplitAny(style_names, " ")) {
    const auto style = styles_.find(name);
    if (style == styles_.end()) source.Fail(fmt::format("there is no style \"{}\"", name));
    // Styles see no parameters, so a "${name}" within one fails.
    Collect(style->second, {}, depth + 1, attributes);
  }
  for (const pugi::xml_attribute attribute : source.element.attributes()) {
    const std::string_view name = attribute.name();
    // The name of a style is only its key and must not become the name of what uses it.
    if (name == "style" || (depth > 0 && name == "name")) continue;
    // The later value wins: with style="a b", b overrides a, and the element's own attributes
    // override both.
    Take(attributes, name);
    attributes.push_back({std::string(name), Fill(attribute.value(), parameters, source), source});
  }
}

}  // namespace engine::markup
