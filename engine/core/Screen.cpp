/*
 * Keeps the one Screen, made with its defaults at first use.
 */
#include "engine/core/Screen.h"

namespace eng {

Screen& screen() {
  static Screen s;
  return s;
}

}  // namespace eng
