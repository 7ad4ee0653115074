/*
 * Reads button rectangles from the live interface: a lookup by path answers for one button a
 * player could press now, while a walk over the object tree gathers what lies over the map, greyed
 * buttons and the minimap included.
 */
#include "game/bot/ButtonRects.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/control/Minimap.h"

namespace bot {

std::optional<eng::UiRect> pressableButton(const eng::World& world, std::string_view path) {
  const eng::Object* o = world.find(path);
  if (!o || !o->activeInHierarchy()) return std::nullopt;
  const eng::Button* button = o->get<eng::Button>();
  if (!button || !button->interactable) return std::nullopt;
  const eng::RectTransform* rect = o->get<eng::RectTransform>();
  if (!rect) return std::nullopt;
  const std::optional<eng::UiRect> r = rect->screenRect();
  // A rectangle under one pixel wide or high leaves nothing to aim at: a width of 0.5 gives no
  // button.
  if (!r || r->width() < 1 || r->height() < 1) return std::nullopt;
  return r;
}

namespace {

void collectButtons(const std::vector<eng::Object*>& objects, std::vector<eng::UiRect>& out) {
  for (const eng::Object* o : objects) {
    if (!o || !o->activeInHierarchy()) continue;
    // The minimap takes a press too: it moves the camera, never reaches the map.
    if (o->get<eng::Button>() || o->get<Minimap>())
      if (const eng::RectTransform* rect = o->get<eng::RectTransform>())
        if (const auto r = rect->screenRect()) out.push_back(*r);
    // A button's children are searched too, so nested buttons each add their own rectangle and the
    // results may overlap.
    collectButtons(o->children(), out);
  }
}

}  // namespace

std::vector<eng::UiRect> shownButtons(const eng::World& world) {
  std::vector<eng::UiRect> out;
  collectButtons(world.roots(), out);
  return out;
}

bool shown(const eng::World& world, std::string_view path) {
  const eng::Object* o = world.find(path);
  return o && o->activeInHierarchy();
}

}  // namespace bot
