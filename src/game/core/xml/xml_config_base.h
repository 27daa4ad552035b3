#pragma once

#include "game/core/xml/xml_parser.h"

namespace game {

// An entry of an XML configuration file. Its class needs REGISTER_XML_KIND(XMLConfigBase, Class).
class XMLConfigBase {
 public:
  virtual ~XMLConfigBase() = default;

  // The entry keeps the file, so it may hold on to its element.
  void LoadData(Shared<const XmlFile> file, pugi::xml_node element);

  // A new object of the class that is registered under that name as a kind of `Base`, or none.
  template <class Base>
  static Shared<Base> CreateTypeByName(std::string_view name) {
    const Ptr<const XmlKind<Base>> kind = Registry<XmlKind<Base>>::Find(name);
    return kind ? kind->create() : nullptr;
  }

  // From the attribute "id"; 0 if that is missing or no number.
  int32_t ID = 0;

 protected:
  // Where a class reads the rest, by hand or with `XmlParser::ReadFields(File(), element, *this)`.
  virtual void OnLoadData(pugi::xml_node element) {}
  const XmlFile& File() const { return *file_; }

 private:
  Shared<const XmlFile> file_;
};

}  // namespace game
