#pragma once
// Animates a water surface from a sprite sheet, as HTLiquidSpriteSheet does
// (game/effects/HTLiquidSpriteSheet.h); it also remembers its transform and
// the height it started at. Main thread only.
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Transform.h"
#include "game/effects/SpriteSheet.h"

class WaterAnim : public eng::Behaviour {
 public:
  effects::SpriteFrames _diffuseTexture;  // the cut frames, spriteCount long
  int32_t uvAnimationTileX = 0;           // columns of the sheet, 1 or more
  int32_t uvAnimationTileY = 0;           // rows of the sheet, 1 or more
  int32_t spriteCount = 0;                // frames to cut, 1 to columns x rows
  int32_t framesPerSecond = 0;            // animation speed, frames a second
  glm::vec2 textureSize{1.0f};            // tiling of the main texture
  glm::vec2 scrollSpeed{0.0f};            // texture offset change, texture units a second
  float _startTime = 0.0f;                // scaled seconds at which frame 0 was shown
  glm::vec2 currentOffset{0.0f};          // texture offset so far, texture units
  eng::Ref<eng::MeshRenderer> rend;       // this object's renderer
  // This object's own transform (it lives as long as the component); null before start.
  eng::Transform* _transform = nullptr;
  float yValue = 0.0f;  // world height of the surface at start, world units

  // Cuts the material's main texture into _diffuseTexture.
  void InitSpriteTexture();

  void onStart() override;
  void onUpdate() override;

 private:
  bool ready_ = false;  // the frames are cut and can be shown
};
