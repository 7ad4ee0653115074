/*
 * Keeps the player's record in static fields, loads it from the preference store and writes it
 * back, and turns text into strings of '0' and '1' with a shared code tree. Init runs first: it
 * builds the tree, tells a first run from a later one by the uid, and registers Save as an exit
 * hook. Store access goes through small wrappers that catch std::exception, so a failing store
 * never stops the callers. SaveGameData and SaveVillage write only their own part of the record.
 */
#include "game/persistence/StoredData.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <exception>
#include <string_view>
#include <vector>

#include "engine/core/ExitHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/PrefStore.h"
#include "game/ExecutionOrder.h"
#include "game/persistence/CodeTable.h"

namespace {

constexpr const char* kNoVillageName = "ENTER YOUR NAME";

}  // namespace

void StoredData::Init() {
  // The flag is true before the first call and is cleared ahead of the work, so later calls return
  // here and the exit hook is registered once.
  if (!init) return;
  init = false;

  // A codec call may already have built the tree; dropping it makes the next line build a fresh
  // one.
  compress.reset();
  tree();

  uid = getData("uid");
  // A missing key reads as 0, so 0 marks a first run.
  if (uid == 0) {
    uid = drawUid();
    sound = 1;
    music = 1;
    tutorial = 0;
    maxLevel = 0;
    // Flushes the new uid at once, so the next start finds it and loads the record instead of
    // drawing again.
    Save();
    numeroPerso = 0;
    numeroBatiment = 0;
    villageName = kNoVillageName;
    review = 0;
  } else {
    tutorial = getData("tutorial");
    maxLevel = getData("maxLevel");
    sound = getData("sound");
    music = getData("music");
    review = getData("review");
    kickstarter = getData("kickstarter");
    numeroPerso = getData("numeroPerso");
    numeroBatiment = getData("numeroBatiment");
    villageName = getDataS("villageName");
    // The placeholder lives in memory only, since Save does not write the name.
    if (villageName.empty()) villageName = kNoVillageName;
  }

  timeplayed = getFloat("timeplayed");
  CryptedUidServer = getDataS("uidVillage");
  if (!CryptedUidServer.empty()) uidServer = decodeToInt(CryptedUidServer);

  // Progress gained after the last Save would be lost when the process ends.
  eng::addExitHook("StoredData", &StoredData::Save);
}

// Each setter catches its own failure, so one failed write does not keep the others or the flush
// from running.
void StoredData::Save() {
  eng::log("StoredData;Save() START");
  setFloat("timeplayed", timeplayed);
  setData("music", music);
  setData("sound", sound);
  setData("uid", uid);
  setData("tutorial", tutorial);
  setData("maxLevel", maxLevel);
  setData("numeroPerso", numeroPerso);
  setData("numeroBatiment", numeroBatiment);
  setData("review", review);
  setData("kickstarter", kickstarter);
  flush();
  eng::log("StoredData;Save() END ;maxLevel=" + std::to_string(maxLevel));
}

// Does not flush: callers that need the value on disk follow with flush().
void StoredData::setData(const std::string& key, int32_t value) {
  try {
    eng::PrefStore::instance().setInt(key, value);
  } catch (const std::exception&) {
  }
}

int32_t StoredData::getData(const std::string& key) {
  try {
    return eng::PrefStore::instance().getInt(key, 0);
  } catch (const std::exception&) {
    return 0;
  }
}

void StoredData::setDataS(const std::string& key, const std::string& value) {
  try {
    eng::PrefStore::instance().setString(key, value);
  } catch (const std::exception&) {
  }
}

std::string StoredData::getDataS(const std::string& key) {
  try {
    return eng::PrefStore::instance().getString(key, "");
  } catch (const std::exception&) {
    eng::log("Exception getData" + key);
    return "";
  }
}

// Gives one character per bit, so a code path of true, false becomes "10".
std::string StoredData::encode(const std::string& text) {
  const std::vector<bool> bits = tree().Encode(text);
  std::string out;
  out.reserve(bits.size());
  for (bool bit : bits) out.push_back(bit ? '1' : '0');
  return out;
}

std::string StoredData::decode(const std::string& bits) {
  std::vector<bool> read;
  read.reserve(bits.size());
  for (char c : bits) read.push_back(c == '1');
  return tree().Decode(read);
}

// For a decoded "-42" the sign is taken off, "42" is parsed and negated, and -42 is returned. A
// lone "+" or an empty text leaves no digits and gives 0.
int32_t StoredData::decodeToInt(const std::string& bits) {
  const std::string text = decode(bits);
  std::string_view digits = text;
  bool negative = false;
  // The sign is handled here because std::from_chars does not accept a leading '+'.
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty()) return 0;
  // from_chars stops at the first character it cannot use, so "12a" would pass as 12 without this
  // check; it also refuses a second sign.
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
  }
  int64_t magnitude = 0;
  const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  if (parsed.ec != std::errc{}) return 0;  // more digits than an int64 holds
  const int64_t value = negative ? -magnitude : magnitude;
  // Checked after the sign is applied, so -2147483648 is kept while 2147483648 gives 0.
  if (value < INT32_MIN || value > INT32_MAX) return 0;
  return static_cast<int32_t>(value);
}

void StoredData::SaveGameData() {
  setDataS("uidVillage", CryptedUidServer);
  flush();
  // Keeps the number in step with the text just stored; unlike Init, this also runs for an empty
  // text.
  uidServer = decodeToInt(CryptedUidServer);
}

void StoredData::SaveVillage() {
  setData("numeroPerso", numeroPerso);
  setData("numeroBatiment", numeroBatiment);
  flush();
}

float StoredData::getFloat(const std::string& key) {
  try {
    return eng::PrefStore::instance().getFloat(key, 0);
  } catch (const std::exception&) {
    return 0;
  }
}

void StoredData::setFloat(const std::string& key, float value) {
  try {
    eng::PrefStore::instance().setFloat(key, value);
  } catch (const std::exception&) {
  }
}

void StoredData::flush() {
  try {
    eng::PrefStore::instance().flush();
  } catch (const std::exception& e) {
    eng::log(std::string("StoredData;flush failed: ") + e.what());  // for the developer only
  }
}

// Negative identifiers are valid; only 0 is reserved.
int32_t StoredData::drawUid() {
  // Made on first use, after the run seed is known; kept so redraws advance.
  static eng::Random random = eng::Random::forName("StoredData");
  int32_t drawn = 0;
  // 0 means "no uid" and would make the next start a first run again.
  while (drawn == 0) drawn = random.range_exclusive(INT32_MIN, INT32_MAX);
  return drawn;
}

// The returned reference holds until compress is reset, as Init does, so callers use it at once
// and do not keep it.
const Compressor::CompressorTree& StoredData::tree() {
  // Built on first use, so that the codecs also work before Init.
  if (!compress) {
    compress = std::make_unique<Compressor::CompressorTree>();
    compress->Build(Compressor::codeTableText);
  }
  return *compress;
}

ENG_COMPONENT(StoredData, order::Persistence) {}
