/*
 * Cuts the sheet once at start, then shows the frame due on each update through the shared
 * sprite-sheet steps. If the cutting fails, ready_ stays false and the updates do nothing.
 */
#include "game/effects/WaterAnim.h"

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/ExecutionOrder.h"
#include "game/effects/SpriteSheetAnimation.h"

ENG_COMPONENT(WaterAnim, order::Effects) {
  t.field("uvAnimationTileX", &WaterAnim::uvAnimationTileX, "columns of the sheet, 1+");
  t.field("uvAnimationTileY", &WaterAnim::uvAnimationTileY, "rows of the sheet, 1+");
  t.field("spriteCount", &WaterAnim::spriteCount, "frames, 1 to columns x rows");
  t.field("framesPerSecond", &WaterAnim::framesPerSecond, "frames a second");
  t.field("textureSize", &WaterAnim::textureSize, "tiling of the main texture");
  t.field("scrollSpeed", &WaterAnim::scrollSpeed, "texture offset change a second");
}

void WaterAnim::onStart() {
  // A negative count is taken as 0, as size_t would turn it into a huge length.
  _diffuseTexture.assign(size_t(spriteCount > 0 ? spriteCount : 0), nullptr);
  _transform = &transform();
  _startTime = float(world().time().time());
  rend = object().get<eng::MeshRenderer>();
  yValue = _transform->position().y;
  // Comes after rend is set, because the cutting reads the sheet from that renderer's material.
  InitSpriteTexture();
}

void WaterAnim::InitSpriteTexture() {
  ready_ = effects::cutFramesOf(*this, rend.get(), "WaterAnim");
}

void WaterAnim::onUpdate() {
  if (ready_ && rend) effects::showFrameDue(*this, *rend, world().time());
}
