/*
 * Runs the name field as a small state machine over two flags. A tap sets keyboardAskOpen, and
 * each update then calls keyboardMethod, which opens the keyboard, mirrors its text while it is
 * active, and handles the result once it closes. An accepted name goes through cleanName before it
 * reaches StoredData and the preference store. While the text equals the placeholder, the update
 * also makes it blink.
 */
#include "game/frontend/ChangeName.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/PrefStore.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Text.h"
#include "game/ExecutionOrder.h"
#include "game/persistence/StoredData.h"

namespace {

constexpr const char* kNoName = "ENTER YOUR NAME";
constexpr const char* kPlaceholder = "Default Keyboard";
constexpr const char* kAccessCodeSetting = "village.accessCode";
constexpr const char* kAccessName = "ADMIN";
constexpr const char* kNameKey = "villageName";
constexpr size_t kMaxLength = 30;
constexpr size_t kMinLength = 2;
constexpr std::array<std::string_view, 3> kReserved = {"RORODU", "ADMIN", "ROOT"};
constexpr float kBlinkStep = 0.05f;
constexpr float kBlinkLow = 0.1f;
constexpr float kBlinkHigh = 1.0f;

// Works byte by byte: bytes from 0x80 up are dropped, so an accented letter in UTF-8 disappears
// whole and leaves no stray half. The unsigned cast is needed because isalnum is undefined for
// negative values.
bool keptInName(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < 0x80 && (std::isalnum(u) || c == ' ');
}

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string trimSpaces(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string storedNameOrPlaceholder() {
  return StoredData::villageName.empty() ? std::string(kNoName) : StoredData::villageName;
}

}  // namespace

std::string ChangeName::cleanName(const std::string& entered) {
  std::string name;
  std::copy_if(entered.begin(), entered.end(), std::back_inserter(name), keptInName);
  if (name.size() > kMaxLength) name.resize(kMaxLength);
  // Trimming follows the filter and the cut, so spaces they leave at the ends go too: " bob !"
  // becomes "BOB". The length and reserved-name tests below rely on this final form, which is why
  // "ad-min" is refused as well.
  name = trimSpaces(upper(name));
  if (name.size() < kMinLength) return {};
  if (std::find(kReserved.begin(), kReserved.end(), name) != kReserved.end()) return {};
  // The cleaned name is in capitals, so the code is compared in capitals too.
  const std::string accessCode = upper(eng::Settings::text(kAccessCodeSetting));
  // The reserved names were refused above, so typing "ADMIN" itself never gets here; only the code
  // yields that name.
  if (!accessCode.empty() && name == accessCode) return kAccessName;
  return name;
}

void ChangeName::OpenKeyboard() {
  keyboardAskOpen = true;
}

void ChangeName::keyboardMethod() {
  eng::Text* widget = instruction.get();
  // Runs on the first call after a tap only; later calls find keyboardOpen set and go on with the
  // same keyboard.
  if (!keyboardOpen) {
    if (widget) widget->color = glm::vec4(1.0f);
    tempString.clear();
    eng::OnScreenKeyboard::Options options;
    options.autocorrection = false;
    options.multiline = false;
    options.secure = false;
    options.alert = false;
    options.placeholder = kPlaceholder;
    keyboard = eng::OnScreenKeyboard::open("", options);
    keyboardOpen = true;
  }
  if (keyboard && keyboard->active()) {
    if (widget) widget->text = keyboard->text();
    return;
  }

  if (keyboard && keyboard->done() && !keyboard->text().empty()) {
    tempKey = cleanName(keyboard->text());
    if (tempKey.empty()) {
      // A refused entry leaves the stored name as it was; showing the placeholder sets the field
      // blinking again.
      if (widget) widget->text = kNoName;
    } else {
      StoredData::villageName = tempKey;
      if (widget) widget->text = tempKey;
      StoredData::setDataS(kNameKey, tempKey);
      // The name is already in StoredData, so a failed flush is logged and the game goes on with
      // the new name.
      try {
        eng::PrefStore::instance().flush();
      } catch (const std::exception& e) {
        eng::log(std::string("ChangeName: the name could not be stored: ") + e.what());
      }
    }
    tempKey.clear();
    tempString.clear();
  } else if (keyboard && keyboard->canceled()) {
    // A cancelled entry keeps the name the field had.
    if (widget) widget->text = storedNameOrPlaceholder();
  }
  // Reached however the entry ended, also when no keyboard was given, so the next tap starts
  // afresh.
  keyboardOpen = false;
  keyboardAskOpen = false;
}

void ChangeName::onStart() {
  keyboardOpen = false;
  keyboardAskOpen = false;
  instruction = object().get<eng::Text>();
  tempString = storedNameOrPlaceholder();
  if (eng::Text* widget = instruction.get()) widget->text = tempString;
}

void ChangeName::onUpdate() {
  if (keyboardAskOpen) keyboardMethod();
  eng::Text* widget = instruction.get();
  if (!widget || widget->text != kNoName || keyboardOpen) return;
  // One step a frame, whatever the frame time.
  const float opacity = widget->color.a;
  // The step is set, not negated, so a value past a bound cannot flip it twice. From 1.01 the
  // opacity falls by 0.05 a frame to 0.06, then climbs again.
  if (opacity > kBlinkHigh) inverse = -kBlinkStep;
  if (opacity < kBlinkLow) inverse = kBlinkStep;
  widget->color = glm::vec4(1.0f, 1.0f, 1.0f, opacity + inverse);
}

ENG_COMPONENT(ChangeName, order::Interface) {
  t.field("inverse", &ChangeName::inverse, "opacity change per frame of the blinking placeholder");
  t.op("OpenKeyboard", &ChangeName::OpenKeyboard);
}
