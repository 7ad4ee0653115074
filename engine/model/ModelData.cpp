/*
 * Finds nodes and clips by exact name with a linear scan in file order, so the first of several
 * duplicates wins.
 */
#include "engine/model/ModelData.h"

namespace eng {

int ModelData::nodeIndex(std::string_view name) const {
  for (size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].name == name) return static_cast<int>(i);
  return -1;
}

int ModelData::clipIndex(std::string_view name) const {
  for (size_t i = 0; i < clips.size(); ++i)
    if (clips[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace eng
