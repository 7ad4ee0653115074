// The fog plane: its set-up over the map and its periodic redraw.
#include "game/control/FogOfWar.h"

#include "engine/core/Log.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/ExecutionOrder.h"

namespace {

// Where the plane floats: above every unit and building.
constexpr glm::vec3 planePosition{0.0f, 11.0f, 0.0f};

// The camp's block of cleared cells, relative to the camp's own cell.
constexpr int campFirstColumn = -5, campLastColumn = 1;
constexpr int campFirstRow = -6, campLastRow = -1;

}  // namespace

void FogOfWar::onCreate() {
  transform().setPosition(planePosition);
  if (!fogOfWar) {
    // Without an image there is nothing to map cells to: marks are skipped.
    eng::log("FogOfWar: no fog texture on " + object().path() + "; the map stays clear");
    tabPixel = FogGrid();
    scale = 0;
    return;
  }
  newTex = std::make_shared<eng::Texture>(*fogOfWar);
  _renderer = object().get<eng::MeshRenderer>();
  if (_renderer)
    _renderer->material.texture = newTex;
  else
    eng::log("FogOfWar: no MeshRenderer on " + object().path() + "; the fog is not drawn");

  const int width = newTex->width(), height = newTex->height();
  tabPixel = FogGrid(width, height);
  tabPixelOld = FogGrid(width, height);
  const glm::vec3 local = transform().localScale();
  offset = glm::vec2(0.5f * local.x, 0.5f * local.y);
  scale = static_cast<int32_t>(local.x) / width;
  if (scale < 1)
    eng::log("FogOfWar: the plane " + object().path() +
             " is narrower than its texture; units mark no cells");

  if (eng::Object* camp = world().findWithTag("BATCAMP")) {
    int column = 0, row = 0;
    if (cellOf(camp->transform().position(), column, row))
      for (int i = column + campFirstColumn; i <= column + campLastColumn; ++i)
        for (int j = row + campFirstRow; j <= row + campLastRow; ++j) markSeen(i, j);
  }
  Routine();
}

void FogOfWar::onEnable() {
  if (newTex && !redrawing_) Routine();
}

eng::Sequence FogOfWar::Routine() {
  // Clears the flag however the sequence ends: at its last line, or when the
  // plane is hidden or destroyed while it waits.
  struct Running {
    bool& flag;
    explicit Running(bool& f) : flag(f) { flag = true; }
    ~Running() { flag = false; }
  } running(redrawing_);
  for (;;) {
    redraw();
    co_await eng::wait(wait);
  }
}

void FogOfWar::redraw() {
  calculate = false;
  // A later fog plane has made a grid of another size: this one no longer maps it.
  if (!newTex || tabPixel.width() != tabPixelOld.width() ||
      tabPixel.height() != tabPixelOld.height())
    return;
  for (int i = 0; i < tabPixel.width(); ++i)
    for (int j = 0; j < tabPixel.height(); ++j) {
      const bool seen = tabPixel.get(i, j);
      if (tabPixelOld.get(i, j) == seen) continue;
      calculate = true;
      tabPixelOld.set(i, j, seen);
      // The texel keeps its colour, so smooth sampling fades the edge without a dark rim.
      newTex->setPixel(i, j, glm::vec4(glm::vec3(newTex->getPixel(i, j)), 0.0f));
    }
  if (calculate) newTex->apply();
}

ENG_COMPONENT(FogOfWar, order::Fog) {
  t.field("fogOfWar", &FogOfWar::fogOfWar, "the fog image; one texel a cell of the map");
  t.field("wait", &FogOfWar::wait, "seconds between redraws of the fog");
}
