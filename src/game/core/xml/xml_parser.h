// Records as XML, by their FIELDS. These two say the same:
//
//   <TimeLine>                                      <TimeLine Time="2">
//     <Time>2</Time>                                  <Layouts>
//     <Layouts>                                         <UnitLayout unitID="7" offsetPos="0 1 0"/>
//       <LayoutBase xsi:type="UnitLayout">            </Layouts>
//         <unitID>7</unitID>                        </TimeLine>
//         <offsetPos><y>1</y></offsetPos>
//       </LayoutBase>
//     </Layouts>
//   </TimeLine>
//
// - A field is a child element of exactly its name or, if its type has a `ParseValue`, an attribute. A missing field
//   keeps its default; one that is present starts from its type's zero value.
// - The children of a std::vector are its items. Enumerators go by name.
// - A Shared<Base> holds the class that `xsi:type`, or else the element, names; see REGISTER_XML_KIND.
#pragma once

#include "engine/base/records/xml.h"
#include "game/core/xml/xml_type.h"

namespace game {

// What to do about an element or attribute that is no field. Checks of the content refuse them, to catch misspellings.
enum class UnknownXml { kIgnore, kRefuse };

// Every fault throws a ContentError with file and line.
class XmlParser {
 public:
  // T is a record or a Shared one, after which the root must be named, or a list.
  template <class T>
  static T DeSerialize(const XmlFile& file, UnknownXml unknown = UnknownXml::kIgnore) {
    T document{};
    ReadDocument(file, ToXmlValue(document), unknown);
    return document;
  }

  template <class T>
  static T DeSerialize(std::string text, std::string file_name = "XML text") {
    return DeSerialize<T>(XmlFile(std::move(file_name), std::move(text)));
  }

  // Sets those fields of an existing record that the element has.
  template <class Record>
  static void ReadFields(const XmlFile& file, pugi::xml_node element, Record& record) {
    ReadRecord(file, element, ToXmlValue(record));
  }

  // In the long form.
  template <class T>
  static std::string Serialize(const T& document) {
    return WriteDocument(ToXmlValue(document));
  }

 private:
  static void ReadDocument(const XmlFile& file, XmlValue document, UnknownXml unknown);
  static void ReadRecord(const XmlFile& file, pugi::xml_node element, XmlValue record);
  static std::string WriteDocument(XmlValue document);
};

}  // namespace game
