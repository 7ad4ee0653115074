#pragma once
// The screenshot key of the menu: P saves the screen as "terrase.png" in the
// player's data folder. save() is the one way the game writes a capture, so
// no capture ever lands in the working folder.
#include <string_view>

#include "engine/core/Behaviour.h"

class Screenshot : public eng::Behaviour {
 public:
  // Asks the drawing for a capture of the next frame into the data folder,
  // under the file part of `name`; logged and skipped when there is no folder.
  // The drawing logs the file once it is written.
  static bool save(std::string_view name);

  void onUpdate() override;
};
