/*
 * Packs text into bits and back with a Huffman tree. Build counts the symbols of a source text and
 * merges the two rarest nodes until one root is left; the encoders then search that tree for each
 * character's path, false for left and true for right, and Decode walks the same paths. Build has
 * to run first: with no Root, encoding any character throws and Decode returns an empty text. The
 * order in which ties are broken shapes the codes, so changing it makes bits stored earlier
 * unreadable.
 */
#include "game/persistence/CompressorTree.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace Compressor {
namespace {

// Frequencies at or above this bound are never picked for a merge.
constexpr int32_t kPickBound = 99999;

// Going through unsigned char keeps bytes from 0x80 up positive: 0xE9 becomes 0x00E9, where a
// signed char would give 0xFFE9.
char16_t toSymbol(char c) {
  return static_cast<char16_t>(static_cast<unsigned char>(c));
}

std::vector<bool> extended(const std::vector<bool>& data, bool bit) {
  std::vector<bool> path = data;
  path.push_back(bit);
  return path;
}

std::vector<bool> copied(const std::vector<bool>& data) {
  std::vector<bool> path;
  // The extra place is for the bit that copiedAndExtended appends.
  path.reserve(data.size() + 1);
  for (bool b : data) path.push_back(b);
  return path;
}

std::vector<bool> copiedAndExtended(const std::vector<bool>& data, bool bit) {
  std::vector<bool> path = copied(data);
  path.push_back(bit);
  return path;
}

// One step of the fixed-array search; `below` searches a child.
template <typename Below>
std::optional<std::vector<bool>> arrayStep(const Node& node, char16_t symbol,
                                           std::span<const bool> data, Below below) {
  if (CompressorTree::IsLeaf(node)) {
    if (node.Symbol != symbol) return std::nullopt;
    // The path is copied out because the span points into a buffer that the calling step frees on
    // return.
    return std::vector<bool>(data.begin(), data.end());
  }
  auto childPath = [&](bool bit) {
    // A plain bool array, since std::vector<bool> packs its bits and cannot be viewed as a span of
    // bool.
    auto path = std::make_unique<bool[]>(data.size() + 1);
    for (size_t i = 0; i < data.size(); ++i) path[i] = data[i];
    path[data.size()] = bit;
    return path;
  };
  std::optional<std::vector<bool>> left;
  if (node.Left) {
    auto path = childPath(false);
    left = below(*node.Left, std::span<const bool>(path.get(), data.size() + 1));
    if (!node.Right) return left;
  }
  // A match on the left ends the search. Traverse also searches the right side but prefers the
  // left, so both give the same code.
  if (left) return left;
  auto path = childPath(true);
  return below(*node.Right, std::span<const bool>(path.get(), data.size() + 1));
}

// Index of the node with the smallest frequency, earliest among equals, or -1.
int pickSmallest(const std::vector<std::shared_ptr<Node>>& nodes, int skip) {
  int32_t bound = kPickBound;
  int picked = -1;
  for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
    if (i == skip) continue;
    // The strict comparison keeps the earliest of equal nodes and leaves out any node at the bound
    // or above.
    if (nodes[i]->Frequency < bound) {
      bound = nodes[i]->Frequency;
      picked = i;
    }
  }
  return picked;
}

std::invalid_argument noCode(char16_t symbol) {
  char text[64];
  std::snprintf(text, sizeof(text), "Compressor: no code for character 0x%04X",
                static_cast<unsigned>(symbol));
  return std::invalid_argument(text);
}

}  // namespace

std::optional<std::vector<bool>> Node::Traverse(char16_t symbol,
                                                const std::vector<bool>& data) const {
  if (CompressorTree::IsLeaf(*this)) {
    if (Symbol == symbol) return data;
    return std::nullopt;
  }
  std::optional<std::vector<bool>> left;
  if (Left) {
    left = Left->Traverse(symbol, extended(data, false));
    if (!Right) return left;
  }
  // Both branches are searched; the left result wins, so the first matching
  // leaf from the left gives the code.
  auto right = Right->Traverse(symbol, extended(data, true));
  return left ? left : right;
}

// Gives the same code as Traverse; only the way the path is copied differs.
std::optional<std::vector<bool>> Node::Traverse2(char16_t symbol,
                                                 const std::vector<bool>& data) const {
  if (CompressorTree::IsLeaf(*this)) {
    if (Symbol == symbol) return copied(data);
    return std::nullopt;
  }
  std::optional<std::vector<bool>> left;
  if (Left) {
    left = Left->Traverse2(symbol, copiedAndExtended(data, false));
    if (!Right) return left;
  }
  auto right = Right->Traverse2(symbol, copiedAndExtended(data, true));
  return left ? left : right;
}

std::optional<std::vector<bool>> Node::Traverse3(char16_t symbol,
                                                 std::span<const bool> data) const {
  return arrayStep(*this, symbol, data, [symbol](const Node& child, std::span<const bool> path) {
    return child.Traverse3(symbol, path);
  });
}

// Only the first step is its own: the children are searched by Traverse3, so the result is the
// same.
std::optional<std::vector<bool>> Node::Traverse4(char16_t symbol,
                                                 std::span<const bool> data) const {
  return arrayStep(*this, symbol, data, [symbol](const Node& child, std::span<const bool> path) {
    return child.Traverse3(symbol, path);
  });
}

bool CompressorTree::IsLeaf(const Node& node) {
  return !node.Left && !node.Right;
}

void CompressorTree::Build(std::string_view source) {
  nodes.clear();
  Root.reset();
  Frequencies.clear();

  for (char c : source) {
    const char16_t symbol = toSymbol(c);
    bool counted = false;
    // New symbols go to the end, so Frequencies keeps the order of first appearance, which later
    // decides between equal counts.
    for (auto& entry : Frequencies) {
      if (entry.Symbol == symbol) {
        ++entry.Frequency;
        counted = true;
        break;
      }
    }
    if (!counted) Frequencies.push_back({symbol, 1});
  }

  for (const auto& entry : Frequencies) {
    auto leaf = std::make_shared<Node>();
    leaf->Symbol = entry.Symbol;
    leaf->Frequency = entry.Frequency;
    nodes.push_back(std::move(leaf));
  }

  // For "aabc" the leaves are a=2, b=1, c=1. First b and c merge into a node of 2; then a, the
  // earlier of two equals, goes left and that node right, giving a=0, b=10, c=11. A source with
  // fewer than two distinct symbols skips the loop and leaves Root empty.
  while (nodes.size() >= 2) {
    const int first = pickSmallest(nodes, -1);
    const int second = first < 0 ? -1 : pickSmallest(nodes, first);
    // Fewer than two nodes are below the bound, so no further merge is possible.
    if (second < 0) {
      throw std::invalid_argument("Compressor: build text too long to merge into one tree");
    }
    auto inner = std::make_shared<Node>();
    // A filler: inner nodes are recognised by their children, so a real '*' in the text still has
    // its own leaf.
    inner->Symbol = u'*';
    inner->Left = nodes[first];
    inner->Right = nodes[second];
    inner->Frequency = inner->Left->Frequency + inner->Right->Frequency;
    // Erase the later index first so the earlier one stays valid.
    nodes.erase(nodes.begin() + std::max(first, second));
    nodes.erase(nodes.begin() + std::min(first, second));
    // Placed last, so a merged node loses ties to the nodes already there.
    nodes.push_back(std::move(inner));
    // This is the root of the whole tree only after the last round, when a single node remains.
    Root = nodes.front();
  }
}

template <typename Search>
std::vector<bool> CompressorTree::EncodeWith(std::string_view source, Search search) const {
  std::vector<bool> bits;
  for (char c : source) {
    const char16_t symbol = toSymbol(c);
    std::optional<std::vector<bool>> path;
    if (Root) path = search(*Root, symbol);
    // One character without a code fails the whole text; no partial bits are returned.
    if (!path) throw noCode(symbol);
    bits.insert(bits.end(), path->begin(), path->end());
  }
  return bits;
}

std::vector<bool> CompressorTree::Encode(std::string_view source) const {
  return EncodeWith(source,
                    [](const Node& root, char16_t symbol) { return root.Traverse(symbol, {}); });
}

std::vector<bool> CompressorTree::Encode2(std::string_view source) const {
  return EncodeWith(source,
                    [](const Node& root, char16_t symbol) { return root.Traverse2(symbol, {}); });
}

std::vector<bool> CompressorTree::Encode3(std::string_view source) const {
  return EncodeWith(source,
                    [](const Node& root, char16_t symbol) { return root.Traverse3(symbol, {}); });
}

// No code is the beginning of another, so reaching a leaf ends a character and the walk restarts
// at the root. With the codes a=0 and b=10, the bits 0 1 0 give "ab". Bits left over after the
// last complete code add nothing.
std::string CompressorTree::Decode(const std::vector<bool>& bits) const {
  std::string out;
  if (!Root) return out;
  const Node* at = Root.get();
  for (bool bit : bits) {
    const Node* child = bit ? at->Right.get() : at->Left.get();
    if (child) at = child;
    if (IsLeaf(*at)) {
      out.push_back(static_cast<char>(at->Symbol));
      at = Root.get();
    }
  }
  return out;
}

}  // namespace Compressor
