/*
 * Keeps the text and status of one text entry, and freezes both once the status leaves Visible.
 * Opening hands the entry to the shared input state, which cancels an active one and from then on
 * drives the new one through the private methods.
 */
#include "engine/input/OnScreenKeyboard.h"

#include "engine/input/detail/InputState.h"

namespace eng {

std::shared_ptr<OnScreenKeyboard> OnScreenKeyboard::open(std::string initialText) {
  return open(std::move(initialText), Options());
}

std::shared_ptr<OnScreenKeyboard> OnScreenKeyboard::open(std::string initialText, Options options) {
  auto keyboard = std::make_shared<OnScreenKeyboard>(std::move(initialText), std::move(options));
  detail::InputState::get().openKeyboard(keyboard);
  return keyboard;
}

std::shared_ptr<OnScreenKeyboard> OnScreenKeyboard::current() {
  // A finished keyboard can still be stored there, so its status decides.
  const auto& keyboard = detail::InputState::get().keyboard();
  return keyboard && keyboard->active() ? keyboard : nullptr;
}

OnScreenKeyboard::OnScreenKeyboard(std::string initialText, Options options)
    : text_(std::move(initialText)), options_(std::move(options)) {}

void OnScreenKeyboard::close() {
  finish(Status::Canceled);
}

void OnScreenKeyboard::type(std::string_view utf8) {
  if (!active()) return;
  for (char c : utf8)
    if (options_.multiline || (c != '\n' && c != '\r')) text_ += c;
}

void OnScreenKeyboard::deleteLastCharacter() {
  if (!active()) return;
  // Drop continuation bytes up to and including the lead byte of the last code point.
  while (!text_.empty()) {
    const auto byte = static_cast<unsigned char>(text_.back());
    text_.pop_back();
    // Continuation bytes look like 10xxxxxx: for "é" (C3 A9), A9 is dropped and the loop goes on,
    // then C3 is dropped and ends it.
    if ((byte & 0xC0) != 0x80) break;
  }
}

void OnScreenKeyboard::finish(Status status) {
  // The first ending wins: close() after Done leaves it Done.
  if (active()) status_ = status;
}

}  // namespace eng
