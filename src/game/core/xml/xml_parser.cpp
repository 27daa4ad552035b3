/*
 * Reads and writes records as XML by walking the elements and the XmlValues side by side. The
 * operations that an XmlType has decide how a value is treated: as a holder, a list, one text or a
 * record. XmlRecordReader calls itself for children and fills the objects in place, and any fault
 * ends the reading by an exception. WriteXmlElement and WriteXmlContent call each other to build
 * the long form.
 */
#include "game/core/xml/xml_parser.h"

#include <algorithm>
#include <sstream>

#include "game/core/text/type_name.h"

namespace game {
namespace {

constexpr const char* kKindAttribute = "xsi:type";
constexpr const char* kNilAttribute = "xsi:nil";
constexpr const char* kSchemaInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";
// Bounds the recursion of the reader, and so its use of the stack. An object in a pointer or
// optional takes two levels, one for the holder and one for itself.
constexpr int kDeepestXmlRecord = 256;

bool IsXmlElement(pugi::xml_node node) { return node.type() == pugi::node_element; }

// Tells "xmlns", "xmlns:xsi" and "xsi:type" from fields, so that UnknownXml::kRefuse does not
// refuse them.
bool IsOfXmlItself(std::string_view attribute) {
  return attribute.starts_with("xmlns") || attribute.find(':') != std::string_view::npos;
}

// The name of a class without namespaces, template arguments and blanks: "unsigned int" gives
// "unsignedint". For a pointer it is the declared class, since `id` is what it holds.
std::string XmlNameOf(const XmlType& type) {
  if (*type.id == typeid(std::string)) return "string";
  const std::string name = TypeName(*type.id);
  return type.items ? "List" : ReplaceAll(name.substr(0, name.find('<')), " ", "");
}

class XmlRecordReader {
 public:
  XmlRecordReader(const XmlFile& file, UnknownXml unknown) : file_(file), unknown_(unknown) {}

  void Read(pugi::xml_node element, XmlValue value) {
    const XmlType& type = *value.type;
    if (++depth_ > kDeepestXmlRecord) file_.Fail(element, "nested too deeply");
    if (type.make) {
      ReadHeld(element, value);
    } else if (type.append) {
      ReadItems(element, value);
    } else if (type.parse && (!type.fields || element.text())) {
      // A type with both forms is parsed if the element has text, as in <offsetPos>0 1
      // 0</offsetPos>, and read by fields if it has only children, as in
      // <offsetPos><y>1</y></offsetPos>.
      Parse(element, element.text().get(), value);
    } else {
      ReadFields(element, value);
    }
    --depth_;
  }

  // Attributes come first, so a child element of the same name replaces what its attribute set.
  void ReadFields(pugi::xml_node element, XmlValue record) {
    const std::vector<XmlValue> fields = record.type->fields(record.address);
    for (const pugi::xml_attribute attribute : element.attributes()) {
      if (IsOfXmlItself(attribute.name())) continue;
      if (const auto field = StartField(element, fields, attribute.name())) Parse(element, attribute.value(), *field);
    }
    for (const pugi::xml_node child : element) {
      if (!IsXmlElement(child)) continue;
      if (const auto field = StartField(child, fields, child.name())) Read(child, *field);
    }
  }

 private:
  Ptr<const XmlValue> StartField(pugi::xml_node place, const std::vector<XmlValue>& fields, std::string_view name) {
    const auto field = std::ranges::find(fields, name, &XmlValue::name);
    if (field == fields.end()) {
      if (unknown_ == UnknownXml::kRefuse) file_.Fail(place, fmt::format("there is no field \"{}\"", name));
      return nullptr;
    }
    // Clears defaults, so an offsetPos with only a <y> has zeros elsewhere. It also means that a
    // list field given twice keeps only the items of the second element.
    if (field->type->reset) field->type->reset(field->address);
    return &*field;
  }

  void ReadItems(pugi::xml_node element, XmlValue list) {
    for (const pugi::xml_node child : element) {
      // The names of items matter only if they are held by pointer. Each item is read to its end
      // before the next `append`, which may move the items in memory.
      if (IsXmlElement(child)) Read(child, list.type->append(list.address));
    }
  }

  void ReadHeld(pugi::xml_node element, XmlValue holder) {
    // The holder stays empty, as it was just reset or appended.
    if (element.attribute(kNilAttribute).as_bool()) return;
    const std::string declared = XmlNameOf(*holder.type);
    const char* own_name = holder.name.empty() ? element.name() : declared.c_str();  // a field is named as a field
    const std::string_view kind = element.attribute(kKindAttribute).as_string(own_name);
    // An item <UnitLayout> names its class by its element, and `xsi:type` overrides that. The
    // declared class is asked for by the empty name, so it need not be registered.
    const XmlValue held = holder.type->make(holder.address, kind == declared ? "" : kind);
    if (!held.address) file_.Fail(element, fmt::format("\"{}\" is no kind of {}", kind, declared));
    Read(element, held);
  }

  void Parse(pugi::xml_node place, std::string_view text, XmlValue value) {
    // Taken before `make`, whose result has no name, so that the messages can still tell the
    // field.
    const std::string_view name = value.name.empty() ? place.name() : value.name;
    if (value.type->make) value = value.type->make(value.address, "");
    if (!value.address || !value.type->parse) file_.Fail(place, fmt::format("{} must be an element", name));
    // Blanks around a number or enumerator do not count, but in a string they are content.
    if (*value.type->id != typeid(std::string)) text = Trim(text);
    if (!value.type->parse(text, value.address))
      file_.Fail(place, fmt::format("\"{}\" is no value for {}", text, name));
  }

  const XmlFile& file_;
  UnknownXml unknown_;
  int depth_ = 0;
};

void WriteXmlContent(pugi::xml_node element, XmlValue value);

void WriteXmlElement(pugi::xml_node parent, XmlValue value) {
  const XmlValue held = value.type->target ? value.type->target(value.address) : value;
  // An empty field is left out, while an empty item is written as nil, so that the list keeps its
  // length and order.
  if (!held.address && !value.name.empty()) return;

  const std::string name = value.name.empty() ? XmlNameOf(*value.type) : std::string(value.name);
  pugi::xml_node element = parent.append_child(name.c_str());
  if (!held.address) {
    element.append_attribute(kNilAttribute) = true;
    return;
  }
  // Only an object of another class than the declared one needs its kind written.
  if (*held.type->id != *value.type->id) element.append_attribute(kKindAttribute) = XmlNameOf(*held.type).c_str();
  WriteXmlContent(element, held);
}

void WriteXmlContent(pugi::xml_node element, XmlValue value) {
  // Types that can be parsed but have no `format` are written by their fields.
  if (value.type->format) {
    element.text() = value.type->format(value.address).c_str();
    return;
  }
  const auto parts = value.type->items ? value.type->items : value.type->fields;
  for (const XmlValue& part : parts(value.address)) WriteXmlElement(element, part);
}

}  // namespace

void XmlParser::ReadDocument(const XmlFile& file, XmlValue document, UnknownXml unknown) {
  // Only a plain record has its root checked here. A list takes any root, and for a Shared one
  // ReadHeld uses the root's name as the kind.
  if (const std::string name = XmlNameOf(*document.type); document.type->fields && name != file.Root().name()) {
    file.Fail(file.Root(), fmt::format("the root must be <{}>", name));
  }
  XmlRecordReader(file, unknown).Read(file.Root(), document);
}

void XmlParser::ReadRecord(const XmlFile& file, pugi::xml_node element, XmlValue record) {
  // Starts at the fields and not at Read, so the record itself is neither reset nor replaced and
  // keeps what the element does not mention.
  XmlRecordReader(file, UnknownXml::kIgnore).ReadFields(element, record);
}

std::string XmlParser::WriteDocument(XmlValue document) {
  pugi::xml_document xml;
  WriteXmlElement(xml, document);
  // Declares the prefix of the nil and type attributes, which may stand on any element below and
  // on the root itself.
  xml.document_element().prepend_attribute("xmlns:xsi") = kSchemaInstanceNamespace;
  std::ostringstream text;
  xml.save(text, "  ");
  return text.str();
}

}  // namespace game
