#pragma once
// The match's minimap: a square in a screen corner showing the ground, the
// units and buildings of both sides as dots, the fog and the camera's view as
// a frame. A press on it, or a drag along it, moves the camera there. It sits
// on an interface image, which keeps the press off the world. The player's
// option hides it. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/control/MinimapArea.h"

namespace eng {
class Image;
class Texture;
}  // namespace eng

class Minimap : public eng::Behaviour {
 public:
  int32_t resolution = 96;  // texels across the texture, 16-512
  float refresh = 0.2f;     // seconds between redraws of the dots, the fog and the frame

  MinimapArea area;                       // the ground it shows, from the scene's "Ground"
  std::shared_ptr<eng::Texture> texture;  // what the image shows
  int32_t redraws = 0;                    // redraws since the start, one upload each

  // Moves the camera so that the middle of its view lands on a ground point,
  // within the camera's limits; the camera's glide stops.
  void moveCameraTo(glm::vec3 ground);
  // The ground point under a screen point on the minimap (pixels, origin bottom left).
  glm::vec3 groundAt(glm::vec2 screenPoint) const;
  // Writes the ground, fog, dots and frame into the texture and uploads it once.
  void redraw();

  void onStart() override;
  void onUpdate() override;

 private:
  // The ground's colours (grass, roads, water, woods, mines), made once at start.
  void paintGround();
  // A square of `size` texels (buildings 3, units 2, so a lone unit still
  // shows once the texture is scaled down).
  void dot(glm::vec3 world, glm::vec4 colour, int size);
  void frame();
  bool fogShown() const;
  // The fog has cleared over this ground point.
  static bool seen(glm::vec3 world);
  // ...over this point or within `reach` world units of it along x and z.
  static bool seenWithin(glm::vec3 world, float reach);

  eng::Ref<eng::Image> image_;
  std::vector<glm::vec4> ground_;  // texel colours without fog or dots, rows from the bottom
  float sinceRedraw_ = 0;
  bool pressed_ = false;  // the current press began on the minimap
};
