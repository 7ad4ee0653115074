#pragma once
// A text entry on the device's keyboard: the phone's on-screen keyboard, or on
// a desktop the physical one (typed text, Return or keypad Enter for done,
// Escape to cancel, Backspace to delete). One is open at a time; the input
// phase fills it, so its text and status change between frames only.
// Tests and headless runs fill it through InputInjector. Main thread only.
#include <memory>
#include <string>
#include <string_view>

namespace eng {

namespace detail {
class InputState;
}

class OnScreenKeyboard {
 public:
  enum class Status {
    Visible,   // open, taking text
    Done,      // the player pressed done
    Canceled,  // the player cancelled, another keyboard was opened, or close() ran
  };

  // What the drawn keyboard shows; the text it takes is the same for every choice.
  struct Options {
    bool autocorrection = false;
    bool multiline = false;   // single line: typed line breaks are dropped
    bool secure = false;      // shown as dots
    bool alert = false;       // alert look
    std::string placeholder;  // shown while the text is empty
  };

  // Opens a keyboard starting with `initialText` (UTF-8); an open one is cancelled.
  static std::shared_ptr<OnScreenKeyboard> open(std::string initialText);
  static std::shared_ptr<OnScreenKeyboard> open(std::string initialText, Options options);
  // The open keyboard, or null.
  static std::shared_ptr<OnScreenKeyboard> current();

  OnScreenKeyboard(std::string initialText, Options options);

  // The text so far (UTF-8); kept as it was when the keyboard finished, also after a cancel.
  const std::string& text() const { return text_; }
  Status status() const { return status_; }
  // Still open and taking text.
  bool active() const { return status_ == Status::Visible; }
  // Finished by done / by a cancel; both false while active.
  bool done() const { return status_ == Status::Done; }
  bool canceled() const { return status_ == Status::Canceled; }
  const Options& options() const { return options_; }

  // The game hides the keyboard: it counts as cancelled.
  void close();

 private:
  friend class detail::InputState;
  void type(std::string_view utf8);
  void deleteLastCharacter();
  void finish(Status status);

  std::string text_;
  Options options_;
  Status status_ = Status::Visible;
};

}  // namespace eng
