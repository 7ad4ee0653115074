#pragma once
// Animates a liquid's surface from a sprite sheet: at start the object's main
// texture is cut into a grid of frames, one texture each; every frame shows
// the frame due at the scene's scaled time while the texture scrolls. Each
// frame only swaps the material's texture and sets its offset and scale.
// A sheet that cannot be cut (no renderer or texture, a grid without cells,
// more frames than cells) is logged once and left as it is. Main thread only.
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/MeshRenderer.h"
#include "game/effects/SpriteSheet.h"

class HTLiquidSpriteSheet : public eng::Behaviour {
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
  eng::Ref<eng::MeshRenderer> _renderer;  // this object's renderer

  // Cuts the material's main texture into _diffuseTexture.
  void InitSpriteTexture();

  void onStart() override;
  void onUpdate() override;

 private:
  bool ready_ = false;  // the frames are cut and can be shown
};
