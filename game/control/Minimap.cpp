// The minimap: its ground painted once from the scene, and every few tenths of
// a second the fog, the dots of both sides and the camera's frame over it.
#include "game/control/Minimap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/Texture.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/ExecutionOrder.h"
#include "game/control/FogOfWar.h"
#include "game/control/MenuLock.h"
#include "game/control/SelectionBehavior.h"
#include "game/control/TeamColours.h"
#include "game/persistence/PlayerOptions.h"
#include "game/units/ControlBatimentHandler.h"
#include "game/units/ControlObjHandler.h"

namespace {

const glm::vec4 kGrass{0.33f, 0.55f, 0.22f, 1.0f};  // without a ground object's colour
const glm::vec4 kWater{0.16f, 0.36f, 0.62f, 1.0f};
const glm::vec4 kWood{0.11f, 0.29f, 0.10f, 1.0f};
const glm::vec4 kMine{0.86f, 0.86f, 0.80f, 1.0f};  // pale stone, apart from both sides
const glm::vec4 kBorder{0.10f, 0.08f, 0.06f, 1.0f};
const glm::vec4 kFrame{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kUnseenShade = 0.5f;  // what the fog leaves of an unseen texel's colour

// The cells a unit uncovers lie 3.5 cells left of and 5 nearer than itself,
// and the fog plane's texture is shifted back to match
// (assets/resources/Fog/README.md); seen from straight above, the ground at a
// cell shows the flag this far back.
constexpr float kFogShiftColumns = 3.5f, kFogShiftRows = 5.0f;

// How far from its middle an enemy counts as standing on cleared ground:
// a unit's own cell and the fade of the fog's edge, a building's walls.
constexpr float kUnitReach = 3, kBuildingReach = 5;

// Without a ground object the square spans the camera's limits and this much beyond.
constexpr float kMarginBeyondLimits = 110;

// The ground point under a ray, or the ray's far end dropped onto the ground
// when it runs above the horizon.
glm::vec3 onGround(const eng::Ray& ray, float farClip) {
  if (ray.direction.y < -1e-4f) return ray.at(-ray.origin.y / ray.direction.y);
  glm::vec3 far = ray.at(farClip);
  far.y = 0;
  return far;
}

// Calls draw(team, position) for every unit or building of this kind in play:
// not in a mine, not dead, and registered in its team.
template <class Handler, class Draw>
void eachInPlay(const eng::World& world, Draw draw) {
  static const eng::TypeInfo& type = eng::TypeRegistry::instance().of<Handler>();
  for (eng::Behaviour* b : world.componentsOfType(type)) {
    if (!b->isActiveAndEnabled()) continue;
    const auto* h = static_cast<const Handler*>(b);
    if (h->actif && h->ID >= 0) draw(h->numeroEquipe, h->object().transform().position());
  }
}

}  // namespace

void Minimap::onStart() {
  image_ = object().get<eng::Image>();
  if (!image_) eng::log("Minimap: no Image on " + object().path() + "; nothing is shown");
  resolution = std::clamp(resolution, 16, 512);

  area.pixels = resolution;
  if (eng::Object* ground = world().find("Ground"); ground && ground->get<eng::MeshFilter>()) {
    const glm::vec3 at = ground->transform().position();
    const glm::vec3 size = ground->get<eng::MeshFilter>()->size * ground->transform().lossyScale();
    area.centre = {at.x, at.z};
    area.side = std::max(size.x, size.z);
  } else if (const SelectionBehavior* s = world().findComponent<SelectionBehavior>()) {
    const float width = static_cast<float>(s->maxXCam - s->minXCam);
    const float depth = static_cast<float>(s->maxZCam - s->minZCam);
    area.centre = {static_cast<float>(s->minXCam + s->maxXCam) / 2,
                   static_cast<float>(s->minZCam + s->maxZCam) / 2};
    area.side = std::max(width, depth) + 2 * kMarginBeyondLimits;
  }
  if (!(area.side > 0)) area.side = 1;

  texture = std::make_shared<eng::Texture>(resolution, resolution);
  if (image_) image_->pixels = texture;
  paintGround();
  redraw();
}

void Minimap::paintGround() {
  const int n = area.pixels;
  glm::vec4 grass = kGrass;
  if (const eng::Object* g = world().find("Ground"))
    if (const auto* mesh = g->get<eng::MeshFilter>()) grass = mesh->color;
  ground_.assign(size_t(n) * size_t(n), grass);

  // A flat rectangle of the scene (a plane of its mesh's size under the
  // object's scale and turn), texel by texel over its bounds only.
  const auto paintRect = [&](const eng::Object& o, glm::vec4 colour) {
    const auto* mesh = o.get<eng::MeshFilter>();
    if (!mesh) return;
    const eng::Transform& t = o.transform();
    const glm::vec3 half = mesh->size * 0.5f;
    glm::vec2 low(1e9f), high(-1e9f);
    for (float sx : {-1.0f, 1.0f})
      for (float sz : {-1.0f, 1.0f}) {
        const glm::vec2 p = area.toPixel(t.transformPoint({sx * half.x, 0, sz * half.z}));
        low = glm::min(low, p);
        high = glm::max(high, p);
      }
    const int x0 = std::max(0, static_cast<int>(std::floor(low.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(low.y)));
    const int x1 = std::min(n - 1, static_cast<int>(std::ceil(high.x)));
    const int y1 = std::min(n - 1, static_cast<int>(std::ceil(high.y)));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const glm::vec3 local = t.inverseTransformPoint(area.texelCentre(x, y));
        if (std::fabs(local.x) <= half.x && std::fabs(local.z) <= half.z)
          ground_[size_t(y) * size_t(n) + size_t(x)] = colour;
      }
  };
  const auto meshColour = [](const eng::Object& o) {
    const auto* mesh = o.get<eng::MeshFilter>();
    return mesh ? mesh->color : kGrass;
  };
  const auto paintSpot = [&](glm::vec3 at, int radius, glm::vec4 colour) {
    int cx = 0, cy = 0;
    if (!area.texelOf(at, cx, cy)) return;
    for (int y = std::max(0, cy - radius); y <= std::min(n - 1, cy + radius); ++y)
      for (int x = std::max(0, cx - radius); x <= std::min(n - 1, cx + radius); ++x)
        ground_[size_t(y) * size_t(n) + size_t(x)] = colour;
  };

  // Layer by layer, as the scene lays them: bare earth, banks, roads, water, woods, mines.
  const std::vector<eng::Object*>& roots = world().roots();
  for (const eng::Object* o : roots)
    if (o->name() == "TerreCamp" || o->name() == "TerreEnemy") paintRect(*o, meshColour(*o));
  for (const eng::Object* o : roots)
    if (o->name() == "Rive") paintRect(*o, meshColour(*o));
  for (const eng::Object* o : roots)
    if (o->name() == "Chemin") paintRect(*o, meshColour(*o));
  for (const eng::Object* o : roots)
    if (o->name() == "Eau") paintRect(*o, kWater);
  for (const eng::Object* o : roots)
    if (o->tag() == "Arbres") paintSpot(o->transform().position(), 0, kWood);
  for (const eng::Object* o : roots)
    if (o->name() == "Mine") paintSpot(o->transform().position(), 1, kMine);
}

bool Minimap::fogShown() const {
  // At home the fog plane is not drawn: the player sees everything there.
  const FogOfWar* fog = world().findComponent<FogOfWar>();
  return fog && fog->_renderer && fog->_renderer->enabled() && !FogOfWar::tabPixel.empty();
}

bool Minimap::seen(glm::vec3 world) {
  const float cell = static_cast<float>(FogOfWar::scale);
  const glm::vec3 flagAt = world - glm::vec3(kFogShiftColumns * cell, 0, kFogShiftRows * cell);
  int column = 0, row = 0;
  return FogOfWar::cellOf(flagAt, column, row) && FogOfWar::tabPixel.contains(column, row) &&
         FogOfWar::tabPixel.get(column, row);
}

bool Minimap::seenWithin(glm::vec3 world, float reach) {
  for (float dx : {-reach, 0.0f, reach})
    for (float dz : {-reach, 0.0f, reach})
      if (seen(world + glm::vec3(dx, 0, dz))) return true;
  return false;
}

void Minimap::dot(glm::vec3 world, glm::vec4 colour, int size) {
  int x = 0, y = 0;
  if (!area.texelOf(world, x, y)) return;
  const int from = -(size - 1) / 2;
  for (int dy = from; dy < from + size; ++dy)
    for (int dx = from; dx < from + size; ++dx) texture->setPixel(x + dx, y + dy, colour);
}

void Minimap::frame() {
  const eng::Camera* camera = eng::Camera::main();
  if (!camera) return;
  const eng::Screen& s = eng::screen();
  const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
  const glm::vec2 corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
  glm::vec2 p[4];
  for (int i = 0; i < 4; ++i) {
    p[i] = area.toPixel(onGround(camera->screenPointToRay(corners[i]), camera->farClip));
    // A far corner off the map needs no more steps than the texture is wide.
    const float n = static_cast<float>(area.pixels);
    p[i] = glm::clamp(p[i], glm::vec2(-n), glm::vec2(2 * n));
  }
  for (int i = 0; i < 4; ++i) {
    const glm::vec2 a = p[i], b = p[(i + 1) % 4];
    const int steps =
        static_cast<int>(std::ceil(std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y))));
    for (int k = 0; k <= steps; ++k) {
      const glm::vec2 q = steps ? a + (b - a) * (static_cast<float>(k) / steps) : a;
      texture->setPixel(static_cast<int>(std::floor(q.x)), static_cast<int>(std::floor(q.y)),
                        kFrame);
    }
  }
}

void Minimap::redraw() {
  if (!texture) return;
  const int n = area.pixels;
  const bool fog = fogShown();
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      glm::vec4 c = ground_[size_t(y) * size_t(n) + size_t(x)];
      int column = 0, row = 0;
      if (fog && !(FogOfWar::cellOf(area.texelCentre(x, y), column, row) &&
                   FogOfWar::tabPixel.contains(column, row) && FogOfWar::tabPixel.get(column, row)))
        c = glm::vec4(glm::vec3(c) * kUnseenShade, 1.0f);
      texture->setPixel(x, y, c);
    }

  frame();  // under the dots, so none hides behind it

  // Every unit and building in play, where it stands now (the team registries
  // keep a unit's place only as often as the proximity search needs it); the
  // enemy as the player sees it, only where the fog has cleared.
  // An enemy shows once any part of it stands on cleared ground, as on screen,
  // where the fog's edge fades over a cell and a building's roof rises
  // through a hole beside it.
  const auto draw = [&](int team, glm::vec3 at, int size, float reach) {
    if (team == 1)
      dot(at, teamcolours::kPlayer, size);
    else if (team == 2 && (!fog || seenWithin(at, reach)))
      dot(at, teamcolours::kEnemy, size);
  };
  eachInPlay<ControlBatimentHandler>(
      world(), [&](int team, glm::vec3 at) { draw(team, at, 3, kBuildingReach); });
  eachInPlay<ControlObjHandler>(world(),
                                [&](int team, glm::vec3 at) { draw(team, at, 2, kUnitReach); });

  for (int i = 0; i < n; ++i) {
    texture->setPixel(i, 0, kBorder);
    texture->setPixel(i, n - 1, kBorder);
    texture->setPixel(0, i, kBorder);
    texture->setPixel(n - 1, i, kBorder);
  }
  texture->apply();
  ++redraws;
}

glm::vec3 Minimap::groundAt(glm::vec2 screenPoint) const {
  const auto* rt = object().get<eng::RectTransform>();
  const auto rect = rt ? rt->screenRect() : std::nullopt;
  if (!rect || rect->width() <= 0 || rect->height() <= 0) return area.toWorld({0.5f, 0.5f});
  const glm::vec2 fraction = glm::clamp((screenPoint - rect->min) / rect->size(), 0.0f, 1.0f);
  return area.toWorld(fraction);
}

void Minimap::moveCameraTo(glm::vec3 groundPoint) {
  eng::Camera* camera = eng::Camera::main();
  if (!camera) return;
  eng::Transform& t = camera->transform();
  const eng::Screen& s = eng::screen();
  const glm::vec2 middle(static_cast<float>(s.width) / 2, static_cast<float>(s.height) / 2);
  glm::vec3 p = t.position();
  const glm::vec3 looked = onGround(camera->screenPointToRay(middle), camera->farClip);
  p.x = groundPoint.x - (looked.x - p.x);
  p.z = groundPoint.z - (looked.z - p.z);
  if (SelectionBehavior* selection = world().findComponent<SelectionBehavior>()) {
    p.x = std::clamp(p.x, static_cast<float>(selection->minXCam),
                     static_cast<float>(selection->maxXCam));
    p.z = std::clamp(p.z, static_cast<float>(selection->minZCam),
                     static_cast<float>(selection->maxZCam));
    selection->deplacementCameraX = selection->deplacementCameraY = 0;
  }
  t.setPosition(p);
}

void Minimap::onUpdate() {
  const bool shown = PlayerOptions::minimap;
  if (image_ && image_->enabled() != shown) image_->setEnabled(shown);
  if (!shown || !image_) {
    pressed_ = false;
    return;
  }

  eng::UiSystem& ui = eng::UiSystem::of(world());
  const eng::UiPointer& pointer = ui.pointer();
  // Only a press that began on the minimap, with nothing drawn over it, steers
  // the camera; while a menu holds the controls the camera stays, as it does for every gesture.
  if (pointer.down)
    pressed_ = ui.hitTest(pointer.position) == &object() && !control::menuLockHolds();
  if (pressed_ && (pointer.down || pointer.held)) {
    moveCameraTo(groundAt(pointer.position));
    sinceRedraw_ = refresh;  // the frame follows at once
  }
  if (!pointer.held) pressed_ = false;

  sinceRedraw_ += world().time().unscaledDeltaTime();
  if (sinceRedraw_ >= refresh) {
    sinceRedraw_ = 0;
    redraw();
  }
}

ENG_COMPONENT(Minimap, order::Interface) {
  t.field("resolution", &Minimap::resolution, "texels across the minimap, 16-512");
  t.field("refresh", &Minimap::refresh, "seconds between redraws");
}
