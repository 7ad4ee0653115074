#pragma once
// Facts of the screen the game draws on: the window's, or a virtual screen in
// headless runs (800x480 unless --size says otherwise).
namespace eng {

struct Screen {
  int width = 800;                   // pixels
  int height = 480;                  // pixels
  float density = 160.0f;            // dots per inch; 0 when unknown
  bool hasOnScreenKeyboard = false;  // a phone's keyboard, not a desktop's
};

// The process-wide screen facts (the runner sets them; the game reads them).
Screen& screen();

}  // namespace eng
