/*
 * Checks a Huffman coder and the stored-data texts built on it. Build counts the symbols of a
 * source text and merges the rarest nodes until one root is left; encoding then looks up each
 * character's path to its leaf, and decoding follows the bits back down. Many expected codes are
 * written out by hand, because a different choice between equal frequencies yields another valid
 * tree that cannot read texts encoded with the first. The later tests cover hand-made trees, the
 * limits of Build, and StoredData's conversion between values and texts of '0' and '1'.
 */
#include "game/persistence/CompressorTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <stdexcept>
#include <string>

#include "game/persistence/CodeTable.h"
#include "game/persistence/StoredData.h"

namespace Compressor {
namespace {

// The 80 characters that can be encoded: 62 digits and letters, then 18 signs. A space is not
// among them, and '*' is, although inner nodes carry that symbol too.
const std::string kAlphabet =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.*@-|_+,!&%=/#;?()";

// Any character other than '1' becomes a false bit, so callers should pass only '0' and '1'.
std::vector<bool> bits(const std::string& text) {
  std::vector<bool> out;
  for (char c : text) out.push_back(c == '1');
  return out;
}

// The reverse of bits(), so that a failed comparison prints a readable code.
std::string text(const std::vector<bool>& bits) {
  std::string out;
  for (bool b : bits) out.push_back(b ? '1' : '0');
  return out;
}

struct Count {
  int leaves = 0;
  int nodes = 0;
};

// Walks the whole subtree and adds up the children's totals. Missing children are skipped, so a
// node with a single child is counted correctly too.
Count count(const Node& node) {
  Count c{CompressorTree::IsLeaf(node) ? 1 : 0, 1};
  for (const auto* child : {node.Left.get(), node.Right.get()}) {
    if (!child) continue;
    const Count below = count(*child);
    c.leaves += below.leaves;
    c.nodes += below.nodes;
  }
  return c;
}

CompressorTree built(std::string_view source) {
  CompressorTree tree;
  tree.Build(source);
  return tree;
}

// The merges by hand, from a5 b2 r2 c1 d1: c and d make 2, b and r make 4, those two make 6, and a
// joins last for 11. Left adds a 0 and right a 1, so a is 0, c and d start with 10, and b and r
// with 11.
TEST(CompressorTreeTest, AbracadabraGivesTheWorkedCodes) {
  const CompressorTree tree = built("abracadabra");

  ASSERT_EQ(tree.Frequencies.size(), 5u);
  const std::string order = "abrcd";
  const int counts[] = {5, 2, 2, 1, 1};
  for (size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(tree.Frequencies[i].Symbol, order[i]);
    EXPECT_EQ(tree.Frequencies[i].Frequency, counts[i]);
  }
  // Merging leaves a single node in the working list, and that node is the root.
  ASSERT_EQ(tree.nodes.size(), 1u);
  EXPECT_EQ(tree.nodes.front(), tree.Root);
  EXPECT_EQ(tree.Root->Frequency, 11);
  EXPECT_EQ(tree.Root->Symbol, u'*');

  const struct {
    const char* symbol;
    const char* code;
  } codes[] = {{"a", "0"}, {"c", "100"}, {"d", "101"}, {"b", "110"}, {"r", "111"}};
  for (const auto& [symbol, code] : codes) {
    EXPECT_EQ(text(tree.Encode(symbol)), code) << symbol;
  }

  const auto word = tree.Encode("abracadabra");
  EXPECT_EQ(text(word), "01101110100010101101110");
  // Five a's of one bit, and six other letters of three bits each: 5 + 18 = 23.
  EXPECT_EQ(word.size(), 23u);
  EXPECT_EQ(tree.Decode(word), "abracadabra");
  // Bits after the last leaf are dropped.
  EXPECT_EQ(tree.Decode(bits("10011")), "c");
}

TEST(CompressorTreeTest, MergedNodeLosesTiesToOlderNodes) {
  // Here a1 and b2 merge to 3, which ties with c3. The older c is picked first and goes Left with
  // code 0, leaving a at 10 and b at 11. Were the tie decided the other way, c would get 1.
  const CompressorTree tree = built("abbccc");
  const Node& root = *tree.Root;
  ASSERT_TRUE(root.Left && root.Right);
  EXPECT_TRUE(CompressorTree::IsLeaf(*root.Left));
  EXPECT_EQ(root.Left->Symbol, u'c');
  const Node& ab = *root.Right;
  EXPECT_EQ(ab.Frequency, 3);
  ASSERT_TRUE(ab.Left && ab.Right);
  EXPECT_EQ(ab.Left->Symbol, u'a');  // the first pick goes Left
  EXPECT_EQ(ab.Right->Symbol, u'b');
  EXPECT_EQ(text(tree.Encode("abc")), "10110");
}

TEST(CompressorTreeTest, CodeTableTextHasTheAlphabetThenTheSample) {
  ASSERT_EQ(codeTableText.size(), 2312u);
  const std::string_view alphabet = codeTableText.substr(0, 80);
  // Compared as sets: the table may list the characters in another order than kAlphabet, but may
  // not lack or add one.
  EXPECT_EQ(std::set<char>(alphabet.begin(), alphabet.end()),
            std::set<char>(kAlphabet.begin(), kAlphabet.end()));
  EXPECT_EQ(std::set<char>(codeTableText.begin(), codeTableText.end()).size(), 80u);

  const std::string_view sample = codeTableText.substr(80);
  EXPECT_EQ(sample.size(), 2232u);
  EXPECT_EQ(sample.back(), '-');
  // The first character outside the digits and ";!#" must be the very last one, the closing '-'.
  EXPECT_EQ(sample.find_first_not_of("0123456789;!#"), sample.size() - 1);
}

TEST(CompressorTreeTest, CodeTableTreeCodesEverySymbol) {
  const CompressorTree tree = built(codeTableText);
  const Count c = count(*tree.Root);
  EXPECT_EQ(c.leaves, 80);
  // A binary tree in which every inner node has two children has 2n - 1 nodes: 80 leaves and 79
  // merges make 159.
  EXPECT_EQ(c.nodes, 159);
  EXPECT_EQ(tree.Frequencies.size(), 80u);

  size_t longestFrequent = 0;
  size_t shortestRare = SIZE_MAX;
  for (char symbol : kAlphabet) {
    const std::string one(1, symbol);
    const auto code = tree.Encode(one);
    EXPECT_EQ(tree.Decode(code), one) << symbol;
    if (std::string_view("0123456789;!#").find(symbol) != std::string_view::npos) {
      longestFrequent = std::max(longestFrequent, code.size());
    } else {
      shortestRare = std::min(shortestRare, code.size());
    }
  }
  // The sample repeats digits and ";!#", so each of them must have a strictly shorter code than
  // every other symbol. Equal lengths would already fail.
  EXPECT_LT(longestFrequent, shortestRare);
  EXPECT_EQ(tree.Decode(tree.Encode(kAlphabet)), kAlphabet);
}

TEST(CompressorTreeTest, EveryEncoderGivesTheSameBits) {
  const CompressorTree tree = built(codeTableText);
  const std::string sample = kAlphabet + "12;345!-6789#00;Grok_the(Orc)?";
  const auto expected = tree.Encode(sample);
  EXPECT_EQ(tree.Encode2(sample), expected);
  EXPECT_EQ(tree.Encode3(sample), expected);
  for (char symbol : kAlphabet) {
    const std::vector<bool> code = tree.Encode(std::string(1, symbol));
    // The search takes a symbol and the path so far. Started at the root with an empty path, it
    // must return exactly the code that Encode gives for that one character.
    EXPECT_EQ(tree.Root->Traverse4(static_cast<char16_t>(symbol), {}), code) << symbol;
  }
  // A search can also start below the root, carrying the path that led there.
  const std::vector<bool> start = {true};
  EXPECT_EQ(tree.Root->Right->Traverse(u'0', start), tree.Root->Right->Traverse2(u'0', start));
}

// Without children the node counts as a leaf, which is what makes its symbol findable.
std::shared_ptr<Node> leaf(char16_t symbol) {
  auto node = std::make_shared<Node>();
  node->Symbol = symbol;
  node->Frequency = 1;
  return node;
}

// Either child may be null. The frequency stays unset, since it matters only while a tree is being
// built.
std::shared_ptr<Node> inner(std::shared_ptr<Node> left, std::shared_ptr<Node> right) {
  auto node = std::make_shared<Node>();
  node->Symbol = u'*';
  node->Left = std::move(left);
  node->Right = std::move(right);
  return node;
}

// Trees Build never makes: a symbol in two leaves, an inner node with one child.
TEST(CompressorTreeTest, HandMadeTreesFollowTheWalkRules) {
  CompressorTree tree;
  // x at 0 and at 11, y at 10: the leftmost match wins.
  tree.Root = inner(leaf(u'x'), inner(leaf(u'y'), leaf(u'x')));
  const std::vector<bool> firstX = {false};
  // The x at 11 is never reached, because each search tries the left side before the right.
  EXPECT_EQ(tree.Root->Traverse(u'x', {}), firstX);
  EXPECT_EQ(tree.Root->Traverse2(u'x', {}), firstX);
  EXPECT_EQ(tree.Root->Traverse3(u'x', {}), firstX);
  EXPECT_EQ(tree.Root->Traverse4(u'x', {}), firstX);
  EXPECT_EQ(text(tree.Encode("yx")), "100");

  // One-child nodes: the walk stays put on a missing child.
  tree.Root = inner(leaf(u'a'), inner(leaf(u'b'), nullptr));
  // The first 1 goes to the right node, the second finds no right child and stays there, and the 0
  // then reaches b. The spare bit is swallowed without an error.
  EXPECT_EQ(tree.Decode(bits("110")), "b");
  EXPECT_EQ(text(tree.Encode("ba")), "100");
  tree.Root = inner(nullptr, leaf(u'c'));
  // The 0 has no left child to go to, so the walk is still at the root when the 1 leads to c.
  EXPECT_EQ(tree.Decode(bits("01")), "c");
  EXPECT_EQ(text(tree.Encode3("c")), "1");
}

TEST(CompressorTreeTest, EmptyTextAndNoBits) {
  const CompressorTree tree = built(codeTableText);
  EXPECT_TRUE(tree.Encode("").empty());
  EXPECT_TRUE(tree.Encode2("").empty());
  EXPECT_TRUE(tree.Encode3("").empty());
  EXPECT_EQ(tree.Decode({}), "");
}

TEST(CompressorTreeTest, CharacterInNoLeafThrows) {
  const CompressorTree tree = built(codeTableText);
  // "12 3" fails only at its third character, after two valid ones. The accented letter is two
  // bytes, neither of which is in a leaf, and the null character needs the length constructor to
  // be in the string at all.
  for (const std::string& source : {std::string(" "), std::string("12 3"), std::string("~"),
                                    std::string("\xc3\xa9"), std::string(1, '\0')}) {
    EXPECT_THROW(tree.Encode(source), std::invalid_argument) << source;
    EXPECT_THROW(tree.Encode2(source), std::invalid_argument) << source;
    EXPECT_THROW(tree.Encode3(source), std::invalid_argument) << source;
  }
  // The inner nodes' '*' is matched only by the real '*' leaf.
  const CompressorTree small = built("abracadabra");
  EXPECT_THROW(small.Encode("*"), std::invalid_argument);
}

TEST(CompressorTreeTest, BuildOutsideItsLimits) {
  // Merging needs two different symbols. With none or one, Build returns quietly without a root,
  // after which encoding throws and decoding yields an empty text.
  for (const char* source : {"", "aaaa"}) {
    const CompressorTree tree = built(source);
    EXPECT_EQ(tree.Root, nullptr) << source;
    EXPECT_THROW(tree.Encode("a"), std::invalid_argument);
    EXPECT_EQ(tree.Decode(bits("0101")), "");
  }
  // A frequency of 99999 is never picked, so such a node cannot be merged.
  EXPECT_EQ(text(built(std::string(99998, 'a') + "b").Encode("ab")), "10");
  CompressorTree tooLong;
  // One more 'a' than in the case above reaches 99999, so only b can be picked and there is no
  // pair to merge. Unlike a text with a single symbol, this is reported by an exception.
  EXPECT_THROW(tooLong.Build(std::string(99999, 'a') + "b"), std::invalid_argument);
}

TEST(StoredDataCodecTest, TextsRoundTripAsBitTexts) {
  for (const std::string value : {"0", "123456789", "-42", "Grok;7!#x", ""}) {
    const std::string encoded = StoredData::encode(value);
    // Each bit is stored as one character, '0' or '1'. The empty value encodes to an empty text,
    // which passes this check as well.
    EXPECT_EQ(encoded.find_first_not_of("01"), std::string::npos);
    EXPECT_EQ(StoredData::decode(encoded), value);
  }
  EXPECT_THROW(StoredData::encode("no spaces"), std::invalid_argument);
}

TEST(StoredDataCodecTest, DecodeReadsAnyOtherCharacterAsZero) {
  const std::string encoded = StoredData::encode("7a8Z");
  // Without a '0' to replace, the loop below would change nothing and the test would prove
  // nothing.
  ASSERT_NE(encoded.find('0'), std::string::npos);
  std::string noisy = encoded;
  const char standIns[] = {'x', '2', ' ', '\0'};
  for (size_t i = 0, n = 0; i < noisy.size(); ++i) {
    if (noisy[i] == '0') noisy[i] = standIns[n++ % sizeof(standIns)];
  }
  EXPECT_EQ(StoredData::decode(noisy), "7a8Z");
}

// The whole text must be one number with at most one leading sign. Values beyond 32 bits give 0
// instead of the nearest limit: 2147483647 is kept, 2147483648 is not. A caller therefore cannot
// tell a stored 0 from an unreadable text.
TEST(StoredDataCodecTest, DecodeToIntReadsOnlyWholeInt32Numbers) {
  const struct {
    const char* decoded;
    int32_t expected;
  } cases[] = {
      {"", 0},
      {"42", 42},
      {"007", 7},
      {"+42", 42},
      {"-42", -42},
      {"-0", 0},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"2147483648", 0},
      {"-2147483649", 0},
      {"99999999999999999999999", 0},
      {"abc", 0},
      {"12a", 0},
      {"4-2", 0},
      {"+-4", 0},
      {"--4", 0},
      {"-", 0},
      {"+", 0},
  };
  for (const auto& c : cases) {
    // Each text is encoded first, because decodeToInt expects the bit text and not the number
    // itself.
    EXPECT_EQ(StoredData::decodeToInt(StoredData::encode(c.decoded)), c.expected) << c.decoded;
  }
  EXPECT_EQ(StoredData::decodeToInt(""), 0);
}

}  // namespace
}  // namespace Compressor
