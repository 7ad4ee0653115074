/*
 * Tests a typed key-value store that keeps its values in memory and writes them to prefs.json when
 * flushed. Opening the store again on the same directory reads the file afresh, which is how the
 * tests tell what reached the disk from what was only in memory. The fixture supplies a temporary
 * directory, and small helpers read, write and list it directly, so the raw file can be compared
 * with what the store reports. Two parameterised suites cover bad files: one whose content is
 * unusable as a whole is set aside under another name, while one with a single bad value loses
 * just that key.
 */
#include "engine/platform/PrefStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that comparisons are byte for byte. A file that cannot be opened gives "",
// the same as an empty one.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces any earlier content. The temporary stream is closed at the end of the statement, so the
// text is on disk before the store is opened.
void writeFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Directory iteration has no defined order, so the names are sorted to allow comparison with a
// fixed list.
std::vector<std::string> entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Matches on the name alone, so a directory that was set aside counts too. The order of the result
// is unspecified; callers with several entries must sort.
std::vector<fs::path> damagedFiles(const fs::path& dir) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().starts_with("prefs.json.damaged-")) {
      found.push_back(entry.path());
    }
  }
  return found;
}

class PrefStoreTest : public ::testing::Test {
 protected:
  // Built on each call, so it follows a test that points dir_ somewhere else.
  fs::path prefsFile() const { return dir_ / "prefs.json"; }

  // Must stay declared before dir_, whose initialiser reads it; members are initialised in order
  // of declaration.
  test::TempDir temp_;
  fs::path dir_ = temp_.path();
};

// Holds only while nothing in the process has opened the store, as the fixture does not close it
// between tests.
TEST_F(PrefStoreTest, InstanceBeforeOpenThrows) {
  EXPECT_THROW(PrefStore::instance(), PrefError);
}

TEST_F(PrefStoreTest, OpenCreatesMissingDirectoriesAndStartsEmpty) {
  dir_ /= "nested/deeper";
  PrefStore::open(dir_);
  EXPECT_TRUE(fs::is_directory(dir_));
  EXPECT_FALSE(PrefStore::instance().hasKey("anything"));
  EXPECT_FALSE(fs::exists(prefsFile()));  // nothing is written until flush
}

TEST_F(PrefStoreTest, ValuesOfEveryTypeSurviveReopen) {
  PrefStore::open(dir_);
  {
    // This reference ends with the block; the checks fetch the instance again after the second
    // open.
    auto& store = PrefStore::instance();
    store.setInt("min", std::numeric_limits<int32_t>::min());
    store.setInt("max", std::numeric_limits<int32_t>::max());
    store.setInt("zero", 0);
    // 0.1 has no exact binary form, so the file must carry enough digits to lead back to the same
    // float.
    store.setFloat("tenth", 0.1f);
    store.setFloat("negative", -3.25f);
    store.setFloat("huge", std::numeric_limits<float>::max());
    // The smallest positive float, about 1.4e-45, would read back as 0 if the text were rounded to
    // a fixed number of decimals.
    store.setFloat("tiny", std::numeric_limits<float>::denorm_min());
    store.setString("empty", "");
    // Quotes, backslashes and control characters must be escaped in JSON and restored on reading.
    store.setString("awkward", "quote \" backslash \\ newline \n tab \t");
    store.setString("accented", "Village d'\xc3\xa9t\xc3\xa9");
    store.flush();
  }
  PrefStore::open(dir_);
  auto& store = PrefStore::instance();
  EXPECT_EQ(store.getInt("min"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(store.getInt("max"), std::numeric_limits<int32_t>::max());
  EXPECT_TRUE(store.hasKey("zero"));
  // The fallback of 5 tells a stored zero from a missing key; the empty string below is checked in
  // the same way.
  EXPECT_EQ(store.getInt("zero", 5), 0);
  // Floats must come back bit for bit, not merely close.
  EXPECT_EQ(store.getFloat("tenth"), 0.1f);
  EXPECT_EQ(store.getFloat("negative"), -3.25f);
  EXPECT_EQ(store.getFloat("huge"), std::numeric_limits<float>::max());
  EXPECT_EQ(store.getFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_TRUE(store.hasKey("empty"));
  EXPECT_EQ(store.getString("empty", "fallback"), "");
  EXPECT_EQ(store.getString("awkward"), "quote \" backslash \\ newline \n tab \t");
  EXPECT_EQ(store.getString("accented"), "Village d'\xc3\xa9t\xc3\xa9");
}

TEST_F(PrefStoreTest, AbsentKeysGiveTheFallback) {
  PrefStore::open(dir_);
  auto& store = PrefStore::instance();
  EXPECT_FALSE(store.hasKey("missing"));
  EXPECT_EQ(store.getInt("missing"), 0);
  EXPECT_EQ(store.getInt("missing", -7), -7);
  EXPECT_EQ(store.getFloat("missing", 2.5f), 2.5f);
  EXPECT_EQ(store.getString("missing"), "");
  EXPECT_EQ(store.getString("missing", "dflt"), "dflt");
}

TEST_F(PrefStoreTest, SetsStayInMemoryUntilFlush) {
  PrefStore::open(dir_);
  PrefStore::instance().setInt("kept", 1);
  PrefStore::instance().flush();
  PrefStore::instance().setInt("lost", 2);
  PrefStore::open(dir_);
  EXPECT_TRUE(PrefStore::instance().hasKey("kept"));
  EXPECT_FALSE(PrefStore::instance().hasKey("lost"));
}

TEST_F(PrefStoreTest, FileHoldsExactlyThreeTypedObjects) {
  PrefStore::open(dir_);
  auto& store = PrefStore::instance();
  // Even an empty store writes all three members, and it has to: a file that lacks one is treated
  // as damaged when opened.
  store.flush();
  // Both sides are parsed before comparing, so spacing and the order of keys do not matter.
  EXPECT_EQ(nlohmann::json::parse(readFile(prefsFile())),
            nlohmann::json::parse(R"({"int": {}, "float": {}, "text": {}})"));

  store.setInt("level", 4);
  store.setFloat("time", 12.5f);
  store.setString("name", "Grok");
  store.setString("level2", "x");
  store.setInt("level2", 9);  // a set of another type replaces the key
  store.flush();
  EXPECT_EQ(nlohmann::json::parse(readFile(prefsFile())), nlohmann::json::parse(R"({
    "int": {"level": 4, "level2": 9},
    "float": {"time": 12.5},
    "text": {"name": "Grok"}
  })"));
}

// One key passes from integer to text to float, and each set removes the value of the former type.
// Reading an existing key as another type throws; the fallback is only for keys that are absent.
TEST_F(PrefStoreTest, KeyHoldsOneTypeAndOtherReadsThrow) {
  PrefStore::open(dir_);
  auto& store = PrefStore::instance();
  store.setInt("k", 3);
  EXPECT_THROW(store.getFloat("k"), PrefError);
  EXPECT_THROW(store.getString("k"), PrefError);
  store.setString("k", "text");
  EXPECT_THROW(store.getInt("k"), PrefError);
  EXPECT_EQ(store.getString("k"), "text");
  store.setFloat("k", 1.5f);
  EXPECT_THROW(store.getString("k"), PrefError);
  EXPECT_EQ(store.getFloat("k"), 1.5f);
  // The failure is a runtime_error, which is what callers are told to catch.
  EXPECT_THROW(store.getInt("k"), std::runtime_error);
}

TEST_F(PrefStoreTest, DeleteKeyAndDeleteAllReachTheFile) {
  PrefStore::open(dir_);
  auto& store = PrefStore::instance();
  store.setInt("a", 1);
  store.setString("b", "2");
  store.setFloat("c", 3);
  store.deleteKey("a");
  // Deleting a key that does not exist is allowed and changes nothing.
  store.deleteKey("never-there");
  EXPECT_FALSE(store.hasKey("a"));
  EXPECT_TRUE(store.hasKey("b"));
  store.flush();
  PrefStore::open(dir_);
  EXPECT_FALSE(PrefStore::instance().hasKey("a"));
  EXPECT_EQ(PrefStore::instance().getString("b"), "2");
  // Like a set, this changes memory only; the flush that follows carries it to the file.
  PrefStore::instance().deleteAll();
  PrefStore::instance().flush();
  PrefStore::open(dir_);
  EXPECT_FALSE(PrefStore::instance().hasKey("b"));
  EXPECT_FALSE(PrefStore::instance().hasKey("c"));
}

TEST_F(PrefStoreTest, ValuesTheFileCannotHoldAreRefused) {
  PrefStore::open(dir_);
  auto& store = PrefStore::instance();
  store.setFloat("f", 1);
  // JSON has no notation for NaN or infinity, so such a value could not be written and read back.
  EXPECT_THROW(store.setFloat("f", std::nanf("")), PrefError);
  EXPECT_THROW(store.setFloat("f", std::numeric_limits<float>::infinity()), PrefError);
  // The byte 0xff never occurs in UTF-8. In the key below, 0xc3 opens a two-byte sequence that the
  // following space does not complete.
  EXPECT_THROW(store.setString("s", "bad \xff byte"), PrefError);
  EXPECT_THROW(store.setInt("bad \xc3 key", 1), PrefError);
  EXPECT_EQ(store.getFloat("f"), 1);  // a refused set leaves the old value
  EXPECT_FALSE(store.hasKey("s"));
  // The refused values never block a later flush.
  store.flush();
  PrefStore::open(dir_);
  EXPECT_EQ(PrefStore::instance().getFloat("f"), 1);
}

TEST_F(PrefStoreTest, FlushLeavesNoTemporaryFileBehind) {
  // A temporary left by a flush that was cut short is cleaned up on open.
  writeFile(dir_ / "prefs.json.tmp-abc123", "{\"int\":");
  PrefStore::open(dir_);
  PrefStore::instance().setInt("a", 1);
  PrefStore::instance().flush();
  PrefStore::instance().setInt("a", 2);
  PrefStore::instance().flush();
  // The first flush creates prefs.json and the second replaces it. Neither may leave its own
  // temporary, and the one planted before the open must be gone too.
  EXPECT_EQ(entries(dir_), std::vector<std::string>{"prefs.json"});
}

TEST_F(PrefStoreTest, FlushFailureThrowsAndKeepsMemory) {
  PrefStore::open(dir_);
  PrefStore::instance().setInt("a", 1);
  fs::remove_all(dir_);  // fails for root too, unlike a read-only directory
  // Flush does not create the directory again; creating missing directories is done by open.
  EXPECT_THROW(PrefStore::instance().flush(), PrefError);
  EXPECT_EQ(PrefStore::instance().getInt("a"), 1);
}

// One file content that makes the whole store unreadable.
struct DamagedCase {
  const char* name;
  const char* text;  // the whole content of prefs.json
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const DamagedCase& c, std::ostream* os) {
  *os << c.name;
}

class PrefStoreDamagedTest : public PrefStoreTest,
                             public ::testing::WithParamInterface<DamagedCase> {};

// The bad file is renamed rather than deleted or repaired, the store begins empty, and the next
// flush writes a new prefs.json that opens normally.
TEST_P(PrefStoreDamagedTest, FileIsSetAsideAndStoreStartsEmpty) {
  const std::string original = GetParam().text;
  writeFile(prefsFile(), original);

  // Must exist before open, which is where the message is logged.
  LogCapture log;
  PrefStore::open(dir_);
  auto& store = PrefStore::instance();
  // Some cases hold readable values before the fault, such as "level" in Truncated and "a" in
  // MissingMember; none of them may be salvaged.
  for (const char* key : {"a", "b", "level", "name"}) EXPECT_FALSE(store.hasKey(key)) << key;

  const auto aside = damagedFiles(dir_);
  // An assertion that stops the test, since aside[0] is read next.
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(readFile(aside[0]), original);  // kept as it was, for a look later
  // sizeof counts the literal's closing null, so 20 - 1 = 19 characters of prefix are cut off.
  const std::string suffix = aside[0].filename().string().substr(sizeof("prefs.json.damaged-") - 1);
  EXPECT_EQ(suffix.size(), 15u) << suffix;  // YYYYmmddTHHMMSS
  EXPECT_EQ(suffix[8], 'T') << suffix;
  EXPECT_TRUE(log.contains("damaged"));
  EXPECT_FALSE(fs::exists(prefsFile()));

  store.setInt("level", 3);
  store.flush();
  PrefStore::open(dir_);
  EXPECT_EQ(PrefStore::instance().getInt("level"), 3);
  EXPECT_EQ(damagedFiles(dir_).size(), 1u);
}

// The first four cases are not valid JSON. From Array on, the text parses but has the wrong shape:
// the top level must be an object with exactly int, float and text, each an object itself. The
// lambda turns each name into part of the test's name, so names must be unique and contain no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefStoreDamagedTest,
    ::testing::Values(DamagedCase{"Empty", ""}, DamagedCase{"NotJson", "level=3"},
                      DamagedCase{"Truncated", R"({"int": {"level": 3}, "float": {"a": 1.)"},
                      DamagedCase{"TrailingGarbage", R"({"int": {}, "float": {}, "text": {}} x)"},
                      DamagedCase{"Array", "[]"}, DamagedCase{"Number", "42"},
                      DamagedCase{"MissingMember", R"({"int": {"a": 1}, "float": {}})"},
                      DamagedCase{"ExtraMember",
                                  R"({"int": {}, "float": {}, "text": {}, "bool": {}})"},
                      DamagedCase{"MemberNotObject", R"({"int": [1], "float": {}, "text": {}})"}),
    [](const auto& info) { return std::string(info.param.name); });

// A readable store with one value the store cannot hold under its key.
struct BadValueCase {
  const char* name;
  const char* type;    // the member of the file that holds it: int, float or text
  // Must match the key written in member.
  const char* key;     // the key that is dropped
  // Has no braces, because the test splices it behind existing members after a comma.
  const char* member;  // "key": value, as the file has it
};

void PrintTo(const BadValueCase& c, std::ostream* os) {
  *os << c.name;
}

class PrefStoreBadValueTest : public PrefStoreTest,
                              public ::testing::WithParamInterface<BadValueCase> {};

// Adds the bad member to an otherwise good file. For IntIsNull the int object becomes {"maxLevel":
// 7, "tutorial": 100, "sound": null}, and everything but "sound" must load.
TEST_P(PrefStoreBadValueTest, OnlyThatKeyIsDroppedAndTheFileStays) {
  const BadValueCase& c = GetParam();
  std::string ints = R"("maxLevel": 7, "tutorial": 100)", floats = R"("timeplayed": 12.5)",
              texts = R"("villageName": "Grok")";
  // Made a std::string so that == below compares text and not pointers.
  const std::string type = c.type;
  (type == "int" ? ints : type == "float" ? floats : texts) += std::string(", ") + c.member;
  const std::string original =
      "{\"int\": {" + ints + "}, \"float\": {" + floats + "}, \"text\": {" + texts + "}}";
  writeFile(prefsFile(), original);

  LogCapture log;
  PrefStore::open(dir_);
  auto& store = PrefStore::instance();
  EXPECT_FALSE(store.hasKey(c.key));
  // A dropped key gives the fallback under each type, where a key held as another type would
  // throw.
  EXPECT_EQ(store.getInt(c.key, -1), -1);  // reads as missing, of any type
  EXPECT_EQ(store.getString(c.key, "none"), "none");
  // KeyOfTwoTypes drops maxLevel itself, so only the other cases can expect its value.
  if (std::string(c.key) != "maxLevel") {
    EXPECT_EQ(store.getInt("maxLevel"), 7);
  }
  EXPECT_EQ(store.getInt("tutorial"), 100);
  EXPECT_EQ(store.getFloat("timeplayed"), 12.5f);
  EXPECT_EQ(store.getString("villageName"), "Grok");

  EXPECT_TRUE(damagedFiles(dir_).empty());
  EXPECT_EQ(readFile(prefsFile()), original);  // untouched until the next flush
  EXPECT_TRUE(log.contains(std::string("\"") + c.key + "\"")) << original;
  // Tells this outcome apart from a file set aside, whose log line contains that word.
  EXPECT_FALSE(log.contains("damaged"));
}

// The number cases sit just past the limits: 2147483648 is one above the largest int32 and
// -2147483649 one below the smallest. 18446744073709551615 is 2^64 - 1, which does not fit a
// signed 64-bit integer either. 1e300 is a valid double but far above the largest float, about
// 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefStoreBadValueTest,
    ::testing::Values(BadValueCase{"IntIsNull", "int", "sound", R"("sound": null)"},
                      BadValueCase{"IntIsFraction", "int", "sound", R"("sound": 1.5)"},
                      BadValueCase{"IntIsText", "int", "sound", R"("sound": "1")"},
                      BadValueCase{"IntIsArray", "int", "sound", R"("sound": [1])"},
                      BadValueCase{"IntIsObject", "int", "sound", R"("sound": {"on": 1})"},
                      BadValueCase{"IntIsBoolean", "int", "sound", R"("sound": true)"},
                      BadValueCase{"IntTooLarge", "int", "sound", R"("sound": 2147483648)"},
                      BadValueCase{"IntTooSmall", "int", "sound", R"("sound": -2147483649)"},
                      BadValueCase{"IntHuge", "int", "sound", R"("sound": 18446744073709551615)"},
                      BadValueCase{"FloatIsText", "float", "best", R"("best": "1")"},
                      BadValueCase{"FloatIsNull", "float", "best", R"("best": null)"},
                      BadValueCase{"FloatTooLarge", "float", "best", R"("best": 1e300)"},
                      BadValueCase{"TextIsNumber", "text", "uidVillage", R"("uidVillage": 1)"},
                      BadValueCase{"TextIsArray", "text", "uidVillage", R"("uidVillage": ["1"])"},
                      // Which of the two was meant cannot be told: the key reads as missing.
                      BadValueCase{"KeyOfTwoTypes", "text", "maxLevel", R"("maxLevel": "7")"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefStoreTest, DirectoryInPlaceOfTheFileIsSetAside) {
  // Makes a directory called prefs.json. It has to be moved away on open, or the flush below could
  // not put a regular file under that name.
  fs::create_directories(prefsFile());
  PrefStore::open(dir_);
  EXPECT_EQ(damagedFiles(dir_).size(), 1u);
  PrefStore::instance().setInt("a", 1);
  PrefStore::instance().flush();
  EXPECT_TRUE(fs::is_regular_file(prefsFile()));
}

// The opens can fall within one second, so a time stamp in whole seconds is not enough to keep the
// names apart. Comparing the contents shows that no earlier file was overwritten.
TEST_F(PrefStoreTest, EachDamagedFileGetsItsOwnName) {
  for (int i = 0; i < 3; ++i) {
    writeFile(prefsFile(), "damaged " + std::to_string(i));
    PrefStore::open(dir_);
  }
  const auto aside = damagedFiles(dir_);
  ASSERT_EQ(aside.size(), 3u);
  std::vector<std::string> texts;
  for (const auto& path : aside) texts.push_back(readFile(path));
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"damaged 0", "damaged 1", "damaged 2"}));
}

TEST_F(PrefStoreTest, IntegerValuedFloatsLoad) {
  // A hand-edited file may write a whole float without its fraction.
  writeFile(prefsFile(), R"({"int": {}, "float": {"t": 3}, "text": {}})");
  // The parser delivers 3 as an integer, not a floating-point number, so the store has to accept
  // both kinds under "float".
  PrefStore::open(dir_);
  EXPECT_EQ(PrefStore::instance().getFloat("t"), 3.0f);
  EXPECT_TRUE(damagedFiles(dir_).empty());
}

}  // namespace
}  // namespace eng
