#pragma once

#include <pugixml.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A fault in a content file. The message starts with the file's name and, where it is known, the line.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A parsed XML text that can say where its elements stand.
class XmlFile {
 public:
  // Throws a ContentError for a malformed text.
  XmlFile(std::string name, std::string text);

  const std::string& Name() const { return name_; }
  pugi::xml_node Root() const { return document_.document_element(); }

  // "name:line".
  std::string Place(pugi::xml_node element) const;
  [[noreturn]] void Fail(pugi::xml_node element, std::string_view problem) const;

 private:
  std::string PlaceAt(ptrdiff_t offset) const;

  std::string name_;
  std::string text_;
  pugi::xml_document document_;
};

}  // namespace engine
