#include "engine/input/InputRecorder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/KeyNames.h"
#include "engine/input/detail/InputState.h"

namespace eng {
namespace detail {

// The events recorded so far, each already one line of the script.
class Recording {
 public:
  void add(const InputEvent& e, double now);
  // Starts the file as an empty list; false when it cannot be written.
  bool open(const std::filesystem::path& file);
  bool fileGood() const { return !file_.is_open() || file_.good(); }
  std::vector<std::string> lines;

 private:
  using Line = nlohmann::ordered_json;
  struct Finger {
    int64_t device = 0;
    int number = 0;
    bool lifted = false;
    double liftedAt = 0.0;
  };
  // The script's number for a device's finger: the lowest one free when it lands. A
  // lifted finger keeps its number to the end of its frame, as the input state keeps it.
  std::optional<int> fingerNumber(const InputEvent& e, double now);
  Line start(std::string_view kind, double now) const;
  void finish(const Line& line);

  std::vector<Finger> fingers_;
  std::ofstream file_;
  std::streampos end_ = 1;  // where the closing bracket stands, to be written over
};

bool Recording::open(const std::filesystem::path& file) {
  file_.open(file, std::ios::out | std::ios::trunc | std::ios::binary);
  file_ << "[]\n" << std::flush;
  return file_.good();
}

void Recording::finish(const Line& line) {
  lines.push_back(line.dump());
  if (!file_.is_open() || !file_) return;
  // The new line goes over the list's end, which follows it again: the file is a whole
  // script after every event.
  file_.seekp(end_);
  file_ << (lines.size() == 1 ? "\n  " : ",\n  ") << lines.back();
  end_ = file_.tellp();
  file_ << "\n]\n" << std::flush;
}

namespace {

// The shortest decimal that reads back as the same float, as a JSON number.
nlohmann::ordered_json number(float v) {
  if (v == std::floor(v) && std::abs(v) < 1e9f) return static_cast<int64_t>(v);
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, v).ptr;
  *end = '\0';
  return std::strtod(text, nullptr);
}

nlohmann::ordered_json point(glm::vec2 p) {
  return nlohmann::ordered_json::array({number(p.x), number(p.y)});
}

}  // namespace

Recording::Line Recording::start(std::string_view kind, double now) const {
  Line line;
  // To the microsecond: the script player allows for the rounding.
  line["time"] = std::round(now * 1e6) / 1e6;
  line["kind"] = kind;
  return line;
}

std::optional<int> Recording::fingerNumber(const InputEvent& e, double now) {
  std::erase_if(fingers_, [now](const Finger& f) { return f.lifted && f.liftedAt < now; });
  auto it = std::find_if(fingers_.begin(), fingers_.end(),
                         [&](const Finger& f) { return f.device == e.finger && !f.lifted; });
  if (it == fingers_.end()) {
    // Only a landing makes a finger; moves and lifts of unknown ones change nothing.
    if (e.kind != InputEvent::Kind::FingerDown) return std::nullopt;
    Finger f;
    f.device = e.finger;
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [&](const Finger& g) { return g.number == f.number; }))
      ++f.number;
    fingers_.push_back(f);
    return f.number;
  }
  if (e.kind == InputEvent::Kind::FingerUp) {
    it->lifted = true;
    it->liftedAt = now;
  }
  return it->number;
}

void Recording::add(const InputEvent& e, double now) {
  using Kind = InputEvent::Kind;
  switch (e.kind) {
    case Kind::MouseMove: {
      Line line = start("move", now);
      line["at"] = point(e.position);
      finish(line);
      break;
    }
    case Kind::MouseButton: {
      if (e.code < 0 || e.code >= Input::mouseButtonCount) break;  // it changed nothing
      Line line = start(e.pressed ? "press" : "release", now);
      line["at"] = point(e.position);
      line["button"] = e.code;
      finish(line);
      break;
    }
    case Kind::Wheel: {
      Line line = start("wheel", now);
      line["notches"] = number(e.notches);
      finish(line);
      break;
    }
    case Kind::Key: {
      Line line = start("key", now);
      const std::string name = keyName(e.code);
      if (name.empty())
        line["key"] = e.code;
      else
        line["key"] = name;
      line["action"] = e.pressed ? "down" : "up";
      if (e.pressed && e.repeat) line["repeat"] = true;
      finish(line);
      break;
    }
    case Kind::Text: {
      Line line = start("text", now);
      line["text"] = e.text;
      finish(line);
      break;
    }
    case Kind::FingerDown:
    case Kind::FingerMove:
    case Kind::FingerUp: {
      const auto finger = fingerNumber(e, now);
      if (!finger) break;
      Line line = start(e.kind == Kind::FingerDown ? "press"
                        : e.kind == Kind::FingerUp ? "release"
                                                   : "move",
                        now);
      line["finger"] = *finger;
      line["at"] = point(e.position);
      finish(line);
      break;
    }
    case Kind::KeyboardDone:
      finish(start("keyboardDone", now));
      break;
    case Kind::KeyboardCancel:
      finish(start("keyboardCancel", now));
      break;
    case Kind::FocusLost:
      for (Finger& f : fingers_)
        if (!f.lifted) {
          f.lifted = true;
          f.liftedAt = now;
        }
      finish(start("focusLost", now));
      break;
  }
}

}  // namespace detail

InputRecorder::InputRecorder() : recording_(std::make_shared<detail::Recording>()) {
  detail::InputState::get().onApplied = [r = recording_](const detail::InputEvent& e, double now) {
    r->add(e, now);
  };
}

InputRecorder::InputRecorder(const std::filesystem::path& file) : InputRecorder() {
  if (!recording_->open(file)) {
    detail::InputState::get().onApplied = nullptr;
    throw std::runtime_error("cannot write \"" + file.string() + "\"");
  }
}

bool InputRecorder::fileGood() const {
  return recording_->fileGood();
}

InputRecorder::~InputRecorder() {
  // A newer recorder may have taken over; its hook stays.
  auto& hook = detail::InputState::get().onApplied;
  if (recording_.use_count() > 1) hook = nullptr;
}

size_t InputRecorder::size() const {
  return recording_->lines.size();
}

std::string InputRecorder::json() const {
  std::string text = "[";
  for (size_t i = 0; i < recording_->lines.size(); ++i)
    text += (i ? ",\n  " : "\n  ") + recording_->lines[i];
  return text + (recording_->lines.empty() ? "]\n" : "\n]\n");
}

}  // namespace eng
