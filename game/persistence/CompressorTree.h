#pragma once
// A prefix code in the manner of Huffman's, with its own fixed merge order and
// tie-breaks so that one build text always yields the same codes. Bits are
// first bit first; false (0) takes Left, true (1) takes Right.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Compressor {

// One counted symbol of the build text.
struct Dico {
  char16_t Symbol = 0;    // the character counted
  int32_t Frequency = 0;  // how many times it occurs in the build text
};

// One node of the tree: a leaf stands for its Symbol; an inner node has both
// children, the symbol '*' and the sum of their frequencies.
struct Node {
  char16_t Symbol = 0;          // leaf: the character it encodes; inner: '*', never matched
  int32_t Frequency = 0;        // leaf: its count; inner: the sum of its children's
  std::shared_ptr<Node> Right;  // branch taken on a 1 bit, or none
  std::shared_ptr<Node> Left;   // branch taken on a 0 bit, or none

  // Depth-first search, Left before Right, for the leaf of `symbol`; returns
  // the path from this node (`data` is the path that led here) or none.
  std::optional<std::vector<bool>> Traverse(char16_t symbol, const std::vector<bool>& data) const;
  // As Traverse; each step copies the path element by element.
  std::optional<std::vector<bool>> Traverse2(char16_t symbol, const std::vector<bool>& data) const;
  // As Traverse; each step carries the path in a fixed array one longer than its parent's.
  std::optional<std::vector<bool>> Traverse3(char16_t symbol, std::span<const bool> data) const;
  // Does at this node what Traverse3 does and hands the search below to Traverse3.
  std::optional<std::vector<bool>> Traverse4(char16_t symbol, std::span<const bool> data) const;
};

class CompressorTree {
 public:
  // Counts the symbols of `source` and merges them into one tree, replacing any
  // earlier one. With fewer than two distinct symbols Root stays none. Throws
  // std::invalid_argument when a node's frequency reaches 99999 so the merge
  // cannot finish, which takes a text of 99999 characters or more.
  void Build(std::string_view source);

  // The code paths of every character of `source`, in order. Throws
  // std::invalid_argument for a character that is in no leaf.
  std::vector<bool> Encode(std::string_view source) const;
  // Same bits as Encode, searched with Traverse2.
  std::vector<bool> Encode2(std::string_view source) const;
  // Same bits as Encode, searched with Traverse3.
  std::vector<bool> Encode3(std::string_view source) const;

  // Walks the tree bit by bit; a missing child leaves the walk in place, and
  // bits left over that reach no leaf are dropped.
  std::string Decode(const std::vector<bool>& bits) const;

  static bool IsLeaf(const Node& node);

  std::vector<std::shared_ptr<Node>> nodes;  // working list while building; then only Root
  std::shared_ptr<Node> Root;                // the root; none until the first merge
  std::vector<Dico> Frequencies;             // symbol counts, in order of first appearance

 private:
  template <typename Search>
  std::vector<bool> EncodeWith(std::string_view source, Search search) const;
};

}  // namespace Compressor
