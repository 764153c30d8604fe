#pragma once
#include <string>

namespace bix {

// The live object tree as text: names, active flags, texts and positions, one object a line.
std::string DumpTree();

}  // namespace bix
