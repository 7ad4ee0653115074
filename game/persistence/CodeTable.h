#pragma once
// The fixed text the compressor tree is built from. Stored bit texts can only
// be read back by a tree built from this same text: never change it.
#include <string_view>

namespace Compressor {

// The 80 encodable symbols once each, then a sample of record data that gives
// digits and the separators ; ! # the shortest codes.
extern const std::string_view codeTableText;

}  // namespace Compressor
