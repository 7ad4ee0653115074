/*
 * Checks how the saved game moves between prefs.json and the static fields of StoredData, and what
 * is logged on the way. A test usually prepares the file, opens the store on its directory and
 * then calls Init, which reads the store only the first time in a process. Results are checked in
 * the static fields and, through a second PrefStore, in the file itself. A log capture is started
 * just before the call under test, so that it holds only the lines of that call.
 */
#include "game/persistence/StoredData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/ExitHooks.h"
#include "engine/core/Log.h"
#include "engine/platform/PrefStore.h"
#include "game/persistence/CodeTable.h"
#include "game/persistence/CompressorTree.h"
#include "tests/support/TempDir.h"

// StoredData is process-wide: every test relies on running in its own process.
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// The line Save logs on entry. Finding it after Init shows that Init took the first-run path,
// because a returning run does not save.
constexpr const char* kStart = "StoredData;Save() START";

// The bit text of `value` under the code table, made without touching StoredData.
std::string bitsOf(const std::string& value) {
  // A tree of its own, because the tests need bit text for the store file before Init has built
  // StoredData::compress. The table must be loaded with Build before Encode is used.
  Compressor::CompressorTree tree;
  tree.Build(Compressor::codeTableText);
  std::string out;
  for (bool bit : tree.Encode(value)) out.push_back(bit ? '1' : '0');
  return out;
}

// Binary mode keeps line ends as they are, so two reads can be compared byte for byte.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The store is not opened in a SetUp, since tests must first write the file, and one needs a
// process where no store was ever opened.
class StoredDataTest : public ::testing::Test {
 protected:
  void writeStore(const std::string& json) { std::ofstream(dir_ / "prefs.json") << json; }

  // What a later run would find in the file.
  eng::PrefStore onDisk() const { return eng::PrefStore(dir_); }

  // A store as a returning player leaves it.
  void writeReturningPlayer() {
    // The "uid" key is what makes Init treat the player as returning, and a negative value is
    // valid. The server identifier is kept as text of 0 and 1 characters, not as a number.
    writeStore(R"({"int": {"uid": -123456, "tutorial": 12, "maxLevel": 7, "sound": 0, "music": 1,
                          "review": 1, "kickstarter": 1, "numeroPerso": 33, "numeroBatiment": 44},
                  "float": {"timeplayed": 3600.5},
                  "text": {"villageName": "Grok", "uidVillage": ")" +
               bitsOf("4242") + R"("}})");
  }

  eng::test::TempDir temp_;
  fs::path dir_ = temp_.path();
};

TEST_F(StoredDataTest, FirstRunSetsDefaultsAndSavesTheTenKeys) {
  eng::PrefStore::open(dir_);
  eng::LogCapture log;
  StoredData::Init();

  // The flag reads the other way round from its name: it is false once Init has run.
  EXPECT_FALSE(StoredData::init);
  ASSERT_NE(StoredData::compress, nullptr);
  // The value is not predictable, only non-zero; the table below then expects the same value in
  // the file.
  EXPECT_NE(StoredData::uid, 0);
  EXPECT_EQ(StoredData::sound, 1);
  EXPECT_EQ(StoredData::music, 1);
  EXPECT_EQ(StoredData::tutorial, 0);
  EXPECT_EQ(StoredData::maxLevel, 0);
  EXPECT_EQ(StoredData::villageName, "ENTER YOUR NAME");
  EXPECT_EQ(StoredData::uidServer, 0);
  EXPECT_EQ(StoredData::CryptedUidServer, "");
  // ElementsAre allows no other lines, so this also proves that Save ran exactly once.
  EXPECT_THAT(log.lines(), ElementsAre(kStart, "StoredData;Save() END ;maxLevel=0"));

  const eng::PrefStore disk = onDisk();
  const struct {
    const char* key;
    int32_t value;
  } ints[] = {{"music", 1},          {"sound", 1},    {"uid", StoredData::uid},
              {"tutorial", 0},       {"maxLevel", 0}, {"numeroPerso", 0},
              {"numeroBatiment", 0}, {"review", 0},   {"kickstarter", 0}};
  for (const auto& [key, value] : ints) {
    EXPECT_TRUE(disk.hasKey(key)) << key;
    // The fallback of -1 keeps a missing key from passing for a stored 0. These nine integers and
    // "timeplayed" make up the ten keys.
    EXPECT_EQ(disk.getInt(key, -1), value) << key;
  }
  EXPECT_TRUE(disk.hasKey("timeplayed"));
  EXPECT_EQ(disk.getFloat("timeplayed", -1), 0.0f);
  // The village name and the server identifier have writers of their own.
  EXPECT_FALSE(disk.hasKey("villageName"));
  EXPECT_FALSE(disk.hasKey("uidVillage"));
}

TEST_F(StoredDataTest, ReturningPlayerGetsTheStoredValues) {
  writeReturningPlayer();
  // Taken before the store is opened, so a rewrite by either open() or Init would show. Even the
  // same values in another layout would fail the comparison.
  const std::string before = readFile(dir_ / "prefs.json");
  eng::PrefStore::open(dir_);
  eng::LogCapture log;
  StoredData::Init();

  EXPECT_EQ(StoredData::uid, -123456);
  EXPECT_EQ(StoredData::tutorial, 12);
  EXPECT_EQ(StoredData::maxLevel, 7);
  EXPECT_EQ(StoredData::sound, 0);
  EXPECT_EQ(StoredData::music, 1);
  EXPECT_EQ(StoredData::review, 1);
  EXPECT_EQ(StoredData::kickstarter, 1);
  EXPECT_EQ(StoredData::numeroPerso, 33);
  EXPECT_EQ(StoredData::numeroBatiment, 44);
  EXPECT_EQ(StoredData::villageName, "Grok");
  // 3600.5 has an exact float representation, so plain equality is enough.
  EXPECT_EQ(StoredData::timeplayed, 3600.5f);
  EXPECT_EQ(StoredData::CryptedUidServer, bitsOf("4242"));
  // The stored bits decode to the text "4242", which is then parsed to the number.
  EXPECT_EQ(StoredData::uidServer, 4242);
  // Nothing is written back on a returning run.
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(readFile(dir_ / "prefs.json"), before);
}

struct VillageNameCase {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  const char* store;     // the whole store file of a returning player
  const char* expected;  // villageName after Init
  const char* logged;    // the one line Init must log, or ""
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failing case is printed as raw bytes.
void PrintTo(const VillageNameCase& c, std::ostream* os) {
  *os << c.name;
}

// Uses WithParamInterface and not TestWithParam, because StoredDataTest already derives from Test
// and a second Test base would be ambiguous.
class StoredDataVillageNameTest : public StoredDataTest,
                                  public ::testing::WithParamInterface<VillageNameCase> {};

TEST_P(StoredDataVillageNameTest, StoredNameIsShownOrReplaced) {
  const auto& c = GetParam();
  writeStore(c.store);
  eng::PrefStore::open(dir_);
  eng::LogCapture log;
  StoredData::Init();
  EXPECT_EQ(StoredData::villageName, c.expected);
  if (*c.logged) {
    EXPECT_THAT(log.lines(), ElementsAre(c.logged));
  } else {
    EXPECT_TRUE(log.lines().empty());
  }
}

// Every store here has a "uid", because a first run would log the lines of Save and break the log
// check. A single space counts as a chosen name. A name stored as an integer cannot be read as
// text, so it is logged and replaced by the prompt.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredDataVillageNameTest,
    ::testing::Values(VillageNameCase{"Chosen", R"({"int": {"uid": 5}, "float": {},
                                      "text": {"villageName": "Grok"}})",
                                      "Grok", ""},
                      VillageNameCase{"Empty", R"({"int": {"uid": 5}, "float": {},
                                     "text": {"villageName": ""}})",
                                      "ENTER YOUR NAME", ""},
                      VillageNameCase{"Absent", R"({"int": {"uid": 5}, "float": {}, "text": {}})",
                                      "ENTER YOUR NAME", ""},
                      VillageNameCase{"Blank", R"({"int": {"uid": 5}, "float": {},
                                     "text": {"villageName": " "}})",
                                      " ", ""},
                      VillageNameCase{"StoredAsInt", R"({"int": {"uid": 5, "villageName": 3},
                                           "float": {}, "text": {}})",
                                      "ENTER YOUR NAME", "Exception getDatavillageName"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoredDataTest, SecondInitChangesNothing) {
  writeReturningPlayer();
  eng::PrefStore::open(dir_);
  StoredData::Init();
  // A non-owning pointer, kept only to check below that the second Init does not build another
  // tree.
  const Compressor::CompressorTree* tree = StoredData::compress.get();
  StoredData::maxLevel = 9;  // as a victory would, in memory only

  auto& store = eng::PrefStore::instance();
  // Each key now differs from the value in memory, so a second read would show: maxLevel would
  // turn from 9 to 2.
  store.setInt("maxLevel", 2);
  store.setInt("uid", 0);
  store.setString("villageName", "Other");
  store.setFloat("timeplayed", 1);
  store.setString("uidVillage", bitsOf("77"));
  eng::LogCapture log;
  StoredData::Init();

  EXPECT_EQ(StoredData::maxLevel, 9);
  EXPECT_EQ(StoredData::uid, -123456);
  EXPECT_EQ(StoredData::villageName, "Grok");
  EXPECT_EQ(StoredData::timeplayed, 3600.5f);
  EXPECT_EQ(StoredData::uidServer, 4242);
  EXPECT_EQ(StoredData::compress.get(), tree);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(StoredDataTest, FirstRunStillReadsTimeplayedAndUidVillage) {
  // No "uid": a first run, over a store that already holds other keys.
  writeStore(R"({"int": {"maxLevel": 6}, "float": {"timeplayed": 50.5},
                 "text": {"uidVillage": ")" +
             bitsOf("31337") + R"("}})");
  eng::PrefStore::open(dir_);
  StoredData::Init();

  EXPECT_NE(StoredData::uid, 0);
  // The stored 6 is dropped: without a "uid", Init sets the default and does not read the old
  // level.
  EXPECT_EQ(StoredData::maxLevel, 0);
  // Save does not write "uidVillage", so the stored bits survive the first run and are decoded as
  // for a returning player.
  EXPECT_EQ(StoredData::CryptedUidServer, bitsOf("31337"));
  EXPECT_EQ(StoredData::uidServer, 31337);
  // The first run's Save writes "timeplayed" before it is read back.
  EXPECT_EQ(StoredData::timeplayed, 0.0f);
  EXPECT_EQ(onDisk().getFloat("timeplayed", -1), 0.0f);
  EXPECT_EQ(onDisk().getString("uidVillage"), bitsOf("31337"));
}

TEST_F(StoredDataTest, StoredUidVillageThatIsNoNumberGivesNoServerId) {
  // The bits decode correctly to "12ab", but the text as a whole is no number, so the result is 0
  // and not the leading 12. The raw bits are kept.
  writeStore(R"({"int": {"uid": 8}, "float": {}, "text": {"uidVillage": ")" + bitsOf("12ab") +
             R"("}})");
  eng::PrefStore::open(dir_);
  StoredData::Init();
  EXPECT_EQ(StoredData::CryptedUidServer, bitsOf("12ab"));
  EXPECT_EQ(StoredData::uidServer, 0);
}

TEST_F(StoredDataTest, SaveGameDataStoresAndDecodesTheServerId) {
  eng::PrefStore::open(dir_);
  StoredData::Init();

  // CryptedUidServer is the input of SaveGameData, which writes it to the store and decodes it
  // into uidServer.
  StoredData::CryptedUidServer = bitsOf("31337");
  StoredData::SaveGameData();
  EXPECT_EQ(StoredData::uidServer, 31337);
  EXPECT_EQ(onDisk().getString("uidVillage"), bitsOf("31337"));

  StoredData::CryptedUidServer = bitsOf("x1");
  StoredData::SaveGameData();
  // uidServer held 31337 before this call, so 0 shows that text which is no number clears the old
  // identifier, although the bits are still stored.
  EXPECT_EQ(StoredData::uidServer, 0);
  EXPECT_EQ(onDisk().getString("uidVillage"), bitsOf("x1"));
}

TEST_F(StoredDataTest, SaveVillageWritesOnlyTheVillageCounters) {
  eng::PrefStore::open(dir_);
  StoredData::Init();
  StoredData::numeroPerso = 3;
  StoredData::numeroBatiment = 4;
  StoredData::maxLevel = 5;
  StoredData::SaveVillage();
  const eng::PrefStore disk = onDisk();
  EXPECT_EQ(disk.getInt("numeroPerso"), 3);
  EXPECT_EQ(disk.getInt("numeroBatiment"), 4);
  // The 0 was written by the first run's Save; the 5 set above stays in memory only.
  EXPECT_EQ(disk.getInt("maxLevel"), 0);
}

TEST_F(StoredDataTest, DamagedStoreFileGivesAFirstRun) {
  // Cut off after the integers. Although "uid" and "maxLevel" look complete, nothing is salvaged
  // from a file that does not parse.
  writeStore(R"({"int": {"uid": 5, "maxLevel": 12}, "float": )");
  eng::PrefStore::open(dir_);
  eng::LogCapture log;
  StoredData::Init();

  EXPECT_NE(StoredData::uid, 0);
  EXPECT_EQ(StoredData::maxLevel, 0);
  EXPECT_EQ(StoredData::sound, 1);
  EXPECT_TRUE(log.contains(kStart));
  const eng::PrefStore disk = onDisk();
  EXPECT_EQ(disk.getInt("uid"), StoredData::uid);
  EXPECT_EQ(disk.getInt("sound"), 1);
}

TEST_F(StoredDataTest, StoreFailuresAreSwallowed) {
  // No store opened at all: every access fails.
  eng::LogCapture log;
  EXPECT_NO_THROW(StoredData::setData("a", 1));
  EXPECT_NO_THROW(StoredData::setDataS("a", "x"));
  EXPECT_EQ(StoredData::getData("a"), 0);
  EXPECT_EQ(StoredData::getDataS("a"), "");
  // Of the four failed calls only the text read logs, and it appends the key to its message, here
  // "a".
  EXPECT_THAT(log.lines(), ElementsAre("Exception getDataa"));

  // Init still gives a playable first run.
  EXPECT_NO_THROW(StoredData::Init());
  EXPECT_NE(StoredData::uid, 0);
  EXPECT_EQ(StoredData::villageName, "ENTER YOUR NAME");
  // A search and not an exact list, because Init logs other lines as well.
  EXPECT_TRUE(log.contains("Exception getDatauidVillage"));
}

TEST_F(StoredDataTest, ReadOfAKeyOfAnotherTypeGivesTheFallback) {
  eng::PrefStore::open(dir_);
  StoredData::setDataS("text", "12");
  StoredData::setData("number", 12);
  eng::LogCapture log;
  // Values are not converted between types: the text "12" does not read as the integer 12.
  EXPECT_EQ(StoredData::getData("text"), 0);
  EXPECT_TRUE(log.lines().empty());  // integer reads fail silently
  EXPECT_EQ(StoredData::getDataS("number"), "");
  EXPECT_THAT(log.lines(), ElementsAre("Exception getDatanumber"));
  StoredData::setData("text", 4);  // a write of another type replaces the key
  EXPECT_EQ(StoredData::getData("text"), 4);
}

// Init registers the hook, which calls Save. The fields are changed with no explicit save, so the
// values found on disk can only come from the hook.
TEST_F(StoredDataTest, ExitHookSavesProgressMadeAfterInit) {
  eng::PrefStore::open(dir_);
  StoredData::Init();
  StoredData::maxLevel = 8;
  StoredData::timeplayed = 12.5f;
  eng::LogCapture log;
  eng::runExitHooks();
  EXPECT_TRUE(log.contains("StoredData;Save() END ;maxLevel=8"));
  const eng::PrefStore disk = onDisk();
  EXPECT_EQ(disk.getInt("maxLevel"), 8);
  EXPECT_EQ(disk.getFloat("timeplayed"), 12.5f);
}

TEST_F(StoredDataTest, NoExitHookBeforeInit) {
  eng::PrefStore::open(dir_);
  eng::runExitHooks();
  // The missing file shows both that no hook saved and that opening a store does not create its
  // file.
  EXPECT_FALSE(fs::exists(dir_ / "prefs.json"));
}

}  // namespace
