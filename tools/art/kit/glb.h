#pragma once

#include <string>

namespace art {

class Model;

// The model as a binary glTF file. Throws if the description is inconsistent.
std::string ToGlb(const Model& model);

}  // namespace art
