#include "game/effects/HTLiquidSpriteSheet.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/ExecutionOrder.h"

ENG_COMPONENT(HTLiquidSpriteSheet, order::Effects) {
  t.field("uvAnimationTileX", &HTLiquidSpriteSheet::uvAnimationTileX, "columns of the sheet, 1+");
  t.field("uvAnimationTileY", &HTLiquidSpriteSheet::uvAnimationTileY, "rows of the sheet, 1+");
  t.field("spriteCount", &HTLiquidSpriteSheet::spriteCount, "frames, 1 to columns x rows");
  t.field("framesPerSecond", &HTLiquidSpriteSheet::framesPerSecond, "frames a second");
  t.field("textureSize", &HTLiquidSpriteSheet::textureSize, "tiling of the main texture");
  t.field("scrollSpeed", &HTLiquidSpriteSheet::scrollSpeed, "texture offset change a second");
}

void HTLiquidSpriteSheet::onStart() {
  _renderer = object().get<eng::MeshRenderer>();
  _diffuseTexture.assign(size_t(spriteCount > 0 ? spriteCount : 0), nullptr);
  InitSpriteTexture();
  _startTime = float(world().time().time());
}

void HTLiquidSpriteSheet::InitSpriteTexture() {
  ready_ = false;
  const eng::Texture* sheet = _renderer ? _renderer->material.texture.get() : nullptr;
  std::string problem =
      _renderer ? effects::sheetProblem(sheet, uvAnimationTileX, uvAnimationTileY, spriteCount)
                : "the object has no renderer";
  if (!problem.empty()) {
    eng::log(object().path() + ": HTLiquidSpriteSheet left still: " + problem);
    return;
  }
  effects::cutSheet(*sheet, uvAnimationTileX, uvAnimationTileY, spriteCount, _diffuseTexture);
  ready_ = true;
}

void HTLiquidSpriteSheet::onUpdate() {
  if (!ready_ || !_renderer) return;
  const eng::Time& clock = world().time();
  const int32_t f = effects::frameDue(clock.time(), _startTime, framesPerSecond, uvAnimationTileX,
                                      uvAnimationTileY, spriteCount);
  if (f < 0 || size_t(f) >= _diffuseTexture.size()) return;  // the grid was changed since
  eng::Material& m = _renderer->material;
  m.textureScale = textureSize;
  currentOffset += scrollSpeed * clock.deltaTime();
  m.textureOffset = currentOffset;
  m.texture = _diffuseTexture[size_t(f)];
}
