#pragma once
// A button. A click is a press of the primary pointer on it and the release
// over it again; the click calls its onClick operations once, in list order,
// in the interface pass of the frame of the release. It takes the pointer
// through raycast-target images and texts at or below its object (a label
// child counts as the button). A greyed button (interactable false) ignores
// presses, still keeps them from the world, and dims the images at or below its
// object (its icons too); a held button tints them while the pointer stays over it.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/ui/ButtonCall.h"

namespace eng {

class Button : public Behaviour {
 public:
  bool interactable = true;                           // usable; false greys it out
  glm::vec4 pressedTint{0.78f, 0.78f, 0.78f, 1.0f};   // multiplies the image's colour while held
  glm::vec4 disabledTint{0.78f, 0.78f, 0.78f, 0.5f};  // multiplies it while not interactable
  std::vector<ButtonCall> onClick;                    // called in this order, once per click

  // Binds an operation of a registered component (argument for int or bool
  // operations); throws std::invalid_argument when the type has no such operation.
  void addOnClick(Behaviour& receiver, std::string operation, int32_t argument = 0);

  // Interactable and enabled, on an active object.
  bool usable() const { return interactable && isActiveAndEnabled(); }
  // Held down by the pointer, which is still over it.
  bool pressed() const;
  // The tint the draw list applies to the images at or below this button (white when idle).
  glm::vec4 tint() const;

  // Called by the interface system when a click completes on this button.
  void notifyClicked(uint64_t frame) { clickFrame_ = frame; }
  void onInterface() override;

 private:
  uint64_t clickFrame_ = 0;  // frame of the last completed click not yet run
};

}  // namespace eng
