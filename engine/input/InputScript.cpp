/*
 * Reads a JSON list of timed input events into ScriptEvents and plays them into a world. parse
 * lets the JSON library build the tree while a callback watches for repeated keys, then gives each
 * element to an EventReader, which checks the kind, the time and the field names before it reads
 * the other values. A fault throws an InputScriptError, so no half-read script is returned. play
 * hands the events to a ScriptPlayer and adds it to the world's InputSystem; the Playback it
 * returns watches that player.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyNames.h"
#include "engine/input/detail/InputState.h"
#include "engine/input/detail/ScriptEvent.h"
#include "engine/input/detail/ScriptPlayer.h"

namespace eng {

using detail::ScriptEvent;
using Json = nlohmann::json;
using Kind = ScriptEvent::Kind;

namespace {

// The fields each kind takes besides "time" and "kind".
std::vector<std::string_view> fieldsOf(Kind kind) {
  // There is no default case, so a compiler that warns about unhandled enum values can point out a
  // kind missing here. A field added to readFields must be listed here too, or read() refuses it
  // first.
  switch (kind) {
    case Kind::Tap:
    case Kind::DoubleTap:
      return {"at"};
    case Kind::Press:
    case Kind::Release:
      return {"at", "button", "finger"};
    case Kind::Move:
      return {"at", "finger"};
    case Kind::Drag:
      return {"from", "to", "frames"};
    case Kind::MouseDrag:
      return {"from", "to", "frames", "button"};
    case Kind::Click:
      return {"at", "button"};
    case Kind::Hold:
      return {"at", "seconds"};
    case Kind::Pinch:
      return {"at", "fromDistance", "toDistance", "frames"};
    case Kind::Wheel:
      return {"notches"};
    case Kind::Key:
      return {"key", "action", "frames", "repeat"};
    case Kind::Text:
      return {"text"};
    case Kind::KeyboardDone:
    case Kind::KeyboardCancel:
    case Kind::FocusLost:
      return {};
  }
  return {};
}

// Reads the fields of one event; every fault names the event and the field.
class EventReader {
 public:
  // Keeps a reference to the entry, so the JSON tree must outlive the reader; parse uses each
  // reader up within one expression.
  EventReader(const Json& entry, size_t index) : entry_(entry), index_(index) {}

  ScriptEvent read() {
    if (!entry_.is_object())
      fail("", "must be an object such as {\"time\": 1.0, \"kind\": \"tap\"}");
    ScriptEvent e;
    // The kind comes before everything else, because it decides which fields are allowed.
    const Json& kind = required("kind");
    if (!kind.is_string()) fail("kind", "must be one of " + detail::kindNames());
    const auto k = detail::kindNamed(kind.get<std::string>());
    if (!k)
      fail("kind", "unknown kind \"" + kind.get<std::string>() + "\"; the kinds are " +
                       detail::kindNames());
    e.kind = *k;
    // From here on fail() can name the kind; faults found earlier show only the event's index.
    kindName_ = std::string(detail::kindName(e.kind));
    e.time = number("time", 0.0, "must be a number of seconds, 0 or more");
    // Runs before any value is read, so a misspelt "form" in a drag is reported as an unknown
    // field rather than as a missing "from".
    for (const auto& [key, value] : entry_.items()) {
      if (key == "time" || key == "kind") continue;
      const auto allowed = fieldsOf(e.kind);
      if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
        std::string list;
        for (std::string_view f : allowed) list += (list.empty() ? "" : ", ") + std::string(f);
        fail(key, "not a field of a \"" + kindName_ + "\" event (its fields: time, kind" +
                      (list.empty() ? "" : ", " + list) + ")");
      }
    }
    readFields(e);
    return e;
  }

 private:
  void readFields(ScriptEvent& e) {
    switch (e.kind) {
      case Kind::Tap:
      case Kind::DoubleTap:
        e.at = point("at");
        break;
      case Kind::Press:
      case Kind::Release:
        e.at = point("at");
        if (has("finger") && has("button"))
          fail("finger", "a finger has no \"button\": give one of the two");
        // With neither field given, finger stays empty and button is 0, the left mouse button.
        e.finger = finger();
        e.button = button();
        break;
      case Kind::Move:
        e.at = point("at");
        e.finger = finger();
        break;
      case Kind::Drag:
      case Kind::MouseDrag:
        e.from = point("from");
        e.to = point("to");
        e.frames = frames(true);
        // A Drag cannot carry a "button", since read() has already refused it, so this gives 0
        // there; only a MouseDrag can choose.
        e.button = button();
        break;
      case Kind::Click:
        e.at = point("at");
        e.button = button();
        break;
      case Kind::Hold:
        e.at = point("at");
        e.seconds =
            static_cast<float>(number("seconds", 0.0, "must be a number of seconds, 0 or more"));
        break;
      case Kind::Pinch:
        e.at = point("at");
        e.fromDistance = static_cast<float>(
            number("fromDistance", 0.0, "must be a distance in pixels, 0 or more"));
        e.toDistance = static_cast<float>(
            number("toDistance", 0.0, "must be a distance in pixels, 0 or more"));
        e.frames = frames(true);
        break;
      case Kind::Wheel:
        // Notches may be negative, so the lower bound mirrors the upper limit of 1e9 inside
        // number().
        e.notches = static_cast<float>(number("notches", -1e9, "must be a number of notches"));
        break;
      case Kind::Key:
        readKey(e);
        break;
      case Kind::Text: {
        const Json& text = required("text");
        if (!text.is_string()) fail("text", "must be a string (UTF-8)");
        e.text = text.get<std::string>();
        break;
      }
      case Kind::KeyboardDone:
      case Kind::KeyboardCancel:
      case Kind::FocusLost:
        break;
    }
  }

  void readKey(ScriptEvent& e) {
    const Json& key = required("key");
    constexpr const char* keyRule =
        "must be a key name (Space, Return, Escape, Alpha1, A, LeftControl, UpArrow, F5, ...) "
        "or a key number from 0 to 1023";
    if (key.is_string()) {
      const auto code = keyCodeNamed(key.get<std::string>());
      if (!code) fail("key", "unknown key \"" + key.get<std::string>() + "\": " + keyRule);
      e.key = *code;
    } else if (const auto n = whole(key); n && *n >= 0 && *n <= 1023) {
      // whole() lets a number such as 65.0 through as 65; 1024 and 65.5 both fall to the failure
      // below.
      e.key = static_cast<int>(*n);
    } else {
      fail("key", keyRule);
    }
    if (has("action")) {
      const Json& action = entry_.at("action");
      const std::string a = action.is_string() ? action.get<std::string>() : "";
      if (a == "press")
        e.action = ScriptEvent::KeyAction::Press;
      else if (a == "down")
        e.action = ScriptEvent::KeyAction::Down;
      else if (a == "up")
        e.action = ScriptEvent::KeyAction::Up;
      else
        fail("action", "must be \"press\" (down, then up), \"down\" or \"up\"");
    }
    // Without an "action" the test sees ScriptEvent's default action.
    if (has("frames") && e.action != ScriptEvent::KeyAction::Press)
      fail("frames", "only a \"press\" lasts frames");
    // "frames" is optional for a key and counts as 1 when left out.
    e.frames = frames(false);
    if (has("repeat")) {
      if (e.action != ScriptEvent::KeyAction::Down)
        fail("repeat", "only a key going \"down\" repeats");
      if (!entry_.at("repeat").is_boolean()) fail("repeat", "must be true or false");
      e.repeat = entry_.at("repeat").get<bool>();
    }
  }

  bool has(std::string_view field) const { return entry_.contains(field); }

  const Json& required(std::string_view field) const {
    if (!has(field)) fail(field, "missing");
    return entry_.at(field);
  }

  // Takes 3.0 as 3 and gives nothing for 2.5. The 1e15 limit keeps the cast within int64_t and in
  // the range where doubles hold whole numbers exactly. An unsigned integer too large for int64_t
  // turns negative, which the callers' lower bounds refuse.
  static std::optional<int64_t> whole(const Json& v) {
    if (v.is_number_integer()) return v.get<int64_t>();
    if (v.is_number_float()) {
      const double d = v.get<double>();
      if (std::isfinite(d) && d == std::floor(d) && std::abs(d) < 1e15)
        return static_cast<int64_t>(d);
    }
    return std::nullopt;
  }

  // A finite number at least `min`; `rule` says what it must be.
  double number(std::string_view field, double min, const std::string& rule) const {
    const Json& v = required(field);
    if (!v.is_number()) fail(field, rule);
    const double d = v.get<double>();
    // The shared upper limit of 1e9 applies to times, distances and notches alike.
    if (!std::isfinite(d) || d < min || d > 1e9) fail(field, rule);
    return d;
  }

  glm::vec2 point(std::string_view field) const {
    const Json& v = required(field);
    constexpr const char* rule = "must be [x, y], two numbers (pixels, origin bottom left)";
    // The size is tested before v[0] and v[1] are touched, because indexing a const JSON array
    // past its end is undefined.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) fail(field, rule);
    const double x = v[0].get<double>(), y = v[1].get<double>();
    // Points off the screen, negative ones included, are allowed. Up to 1e7 a float still holds
    // whole pixels exactly, so the casts below do not shift them.
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > 1e7 || std::abs(y) > 1e7)
      fail(field, rule);
    return {static_cast<float>(x), static_cast<float>(y)};
  }

  int button() const {
    if (!has("button")) return 0;
    const Json& v = entry_.at("button");
    if (v.is_string()) {
      const std::string name = v.get<std::string>();
      if (name == "left") return 0;
      if (name == "right") return 1;
      if (name == "middle") return 2;
    } else if (const auto n = whole(v); n && *n >= 0 && *n < Input::mouseButtonCount) {
      return static_cast<int>(*n);
    }
    // Unknown names, out-of-range numbers and other types all end up here; fail() never returns,
    // so no value is needed after it.
    fail("button", "must be 0 (left) to 4, or \"left\", \"right\", \"middle\"");
  }

  // An empty result means that no finger was given, which must stay distinct from finger 0.
  std::optional<int> finger() const {
    if (!has("finger")) return std::nullopt;
    const auto n = whole(entry_.at("finger"));
    if (!n || *n < 0 || *n > 999) fail("finger", "must be a whole number from 0 to 999");
    return static_cast<int>(*n);
  }

  // `need` makes a missing "frames" an error, as for drags and pinches; otherwise it means 1.
  int frames(bool need) const {
    if (!need && !has("frames")) return 1;
    const auto n = whole(required("frames"));
    if (!n || *n < 1 || *n > 1000000) fail("frames", "must be a whole number of frames, 1 or more");
    return static_cast<int>(*n);
  }

  // Builds messages such as: event [2] ("tap"): "at": missing. The kind is left out until it is
  // known, and the field when the fault is the entry as a whole.
  [[noreturn]] void fail(std::string_view field, const std::string& what) const {
    std::string message = "event [" + std::to_string(index_) + "]";
    if (!kindName_.empty()) message += " (\"" + kindName_ + "\")";
    if (!field.empty()) message += ": \"" + std::string(field) + "\"";
    throw InputScriptError(message + ": " + what);
  }

  const Json& entry_;
  size_t index_;
  std::string kindName_;
};

// The parser's own message, without its "[json.exception...] " prefix.
std::string parserMessage(const std::exception& e) {
  std::string m = e.what();
  // rfind from position 0 tests whether the message starts with the prefix; a message without it
  // is returned whole.
  if (const auto end = m.find("] "); m.rfind("[json.exception", 0) == 0 && end != std::string::npos)
    m.erase(0, end + 2);
  return m;
}

}  // namespace

InputScript InputScript::parse(std::string_view text) {
  // A key given twice in one event would silently lose one of its values.
  size_t element = 0;
  // A stack with one set for each open object, so that a nested object may reuse its parent's key
  // names.
  std::vector<std::set<std::string>> keys;
  std::optional<std::pair<size_t, std::string>> twice;
  // Runs during parsing, since the finished tree no longer shows that a key came twice.
  auto note = [&](int depth, Json::parse_event_t event, Json& parsed) {
    using E = Json::parse_event_t;
    // Depth 1 is directly inside the outer list, so this counts its elements as they begin: in the
    // second event element is 2, and element - 1 gives index 1, the numbering EventReader uses.
    if (depth == 1 && (event == E::object_start || event == E::array_start || event == E::value))
      ++element;
    if (event == E::object_start) keys.emplace_back();
    if (event == E::object_end && !keys.empty()) keys.pop_back();
    // insert() reports false for a key already in the set. Only the first repeat is kept, and the
    // test for 0 stops the index from wrapping when the outermost value is an object.
    if (event == E::key && !keys.empty() && !keys.back().insert(parsed.get<std::string>()).second &&
        !twice)
      twice.emplace(element == 0 ? 0 : element - 1, parsed.get<std::string>());
    // True keeps the value in the tree; false would drop it.
    return true;
  };
  Json json;
  try {
    json = Json::parse(text.begin(), text.end(), note);
  } catch (const Json::exception& e) {
    throw InputScriptError("not valid JSON: " + parserMessage(e));
  }
  if (!json.is_array())
    throw InputScriptError(
        "must be a JSON list of events, such as [{\"time\": 1.0, \"kind\": \"tap\", \"at\": [400, "
        "240]}]");
  // Thrown only now, so broken JSON or a text that is not a list is reported ahead of a repeated
  // key.
  if (twice)
    throw InputScriptError("event [" + std::to_string(twice->first) + "]: \"" + twice->second +
                           "\": given twice");
  InputScript script;
  script.events_.reserve(json.size());
  // Events keep the order of the list; nothing here sorts them by time.
  for (size_t i = 0; i < json.size(); ++i) script.events_.push_back(EventReader(json[i], i).read());
  return script;
}

InputScript InputScript::load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  // An empty file gets past this test and is then refused by parse as invalid JSON. Faults in the
  // text do not name the file.
  if (!in || in.bad()) throw InputScriptError("cannot read \"" + file.string() + "\"");
  return parse(text.str());
}

// These are defined where ScriptEvent is complete, which copying and destroying the stored events
// requires.
InputScript::InputScript() = default;
InputScript::~InputScript() = default;
InputScript::InputScript(const InputScript&) = default;
InputScript& InputScript::operator=(const InputScript&) = default;
InputScript::InputScript(InputScript&&) noexcept = default;
InputScript& InputScript::operator=(InputScript&&) noexcept = default;

size_t InputScript::size() const {
  return events_.size();
}

double InputScript::lastTime() const {
  double last = 0.0;
  // Looks at each event because the list need not be in time order. This is a start time: a hold
  // of 1.5 s at time 2.0 gives 2.0, and an empty script gives 0.
  for (const ScriptEvent& e : events_) last = std::max(last, e.time);
  return last;
}

InputScript::Playback InputScript::play(World& world) const {
  // Each call makes its own player, so one script can be played several times, each with its own
  // progress.
  auto player = std::make_shared<detail::ScriptPlayer>(events_);
  InputSystem::of(world).addScript(player);
  Playback playback;
  playback.player_ = std::move(player);
  return playback;
}

bool InputScript::Playback::finished() const {
  // The player's last events may still be waiting in the queue, so both must be done. The queue is
  // shared, so events from other sources also delay this. A Playback without a player counts as
  // finished.
  return !player_ || (player_->finished() && detail::InputState::get().queueEmpty());
}

}  // namespace eng
