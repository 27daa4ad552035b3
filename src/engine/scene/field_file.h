// Records that are XML files of their own, such as the settings of an effect.
#pragma once

#include <span>

#include "engine/base/records/xml.h"
#include "engine/scene/component_type.h"

namespace engine {

// Sets the fields from the element's attributes and from its lower-case children, as a template does: an asset is its
// path, a list is `a; b; c` or a child repeated, a record is a child of the field's name. A file cannot refer to the
// nodes of a scene. Throws a ContentError, with file and line, for a name or value that does not fit.
void ReadFields(const XmlFile& file, pugi::xml_node element, std::span<const Field> fields);

template <HasFields Record>
void ReadFields(const XmlFile& file, pugi::xml_node element, Record& record) {
  ReadFields(file, element, detail::MembersOf(record));
}

}  // namespace engine
