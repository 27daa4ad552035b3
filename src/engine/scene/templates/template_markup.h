// The text layer of templates: parameters, styles and conditions. For the template reader's own use.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/checked.h"
#include "engine/base/records/xml.h"

namespace engine::markup {

// An element, with the file that it stands in.
struct Source {
  Shared<XmlFile> file;
  pugi::xml_node element;

  std::string_view Name() const { return element.name(); }
  std::vector<Source> Children() const;
  [[noreturn]] void Fail(std::string_view problem) const { file->Fail(element, problem); }
};

struct Attribute {
  std::string name;
  std::string value;
  Source source;
};
using Attributes = std::vector<Attribute>;

// Removes the attribute of that name, and gives its value.
std::optional<std::string> Take(Attributes& attributes, std::string_view name);

using Parameters = std::map<std::string, std::string, std::less<>>;

// The styles and shorthands of all files under Styles/.
class Library {
 public:
  Library();

  Ptr<const Source> Shorthand(std::string_view name) const;

  // The element's attributes with its parameters filled in and its styles spread out; none if its `if` or `unless`
  // leaves it out.
  std::optional<Attributes> Expand(const Source& source, const Parameters& parameters) const;

 private:
  void Collect(const Source& source, const Parameters& parameters, int depth, Attributes& attributes) const;

  std::map<std::string, Source, std::less<>> styles_;
  std::map<std::string, Source, std::less<>> shorthands_;
};

}  // namespace engine::markup
