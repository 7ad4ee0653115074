#pragma once
// Draws the world each frame (the Draw phase): meshes with their materials
// under one sun and ambient light, instanced by mesh and material kind, then
// screen-space lines, and writes requested screenshots.
#include <memory>

#include "engine/core/Service.h"

namespace eng {

class GpuTextures;
class Window;
class World;

class Renderer : public Service {
 public:
  // Needs the window's OpenGL context; throws std::runtime_error if the shaders fail.
  explicit Renderer(Window& window);
  ~Renderer() override;
  // Adds a renderer to the world (one per world).
  static Renderer& install(World& world, Window& window);

  void onPhase(Phase phase, World& world) override;
  int drawCalls() const;  // of the last frame
  // The textures on the GPU (engine/sdl/detail/GpuTextures.h), for tests.
  GpuTextures& textures();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
