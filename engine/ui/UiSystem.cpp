/*
 * Turns the trees of canvases into two things: which element lies under the pointer, and the
 * frame's list of things to draw. Both use the same walk and order, so of two overlapping pointer
 * targets the one drawn later is hit. ensureFrame() reads the pointer at most once a frame,
 * follows a press from down to release and stamps the clicked button, which runs its calls later.
 * drawList() refills items kept from earlier calls, so its result holds only until the next call.
 * Canvases enter and leave the shared list themselves as they are enabled and disabled.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Frustum.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/detail/UiLayout.h"

namespace eng {

namespace {

// Visits an object and its active descendants in draw order (parents under
// their children, earlier siblings under later ones) with their frames.
template <class F>
void walk(Object& object, const detail::UiFrame& frame, bool worldSpace, F&& visit) {
  // The object itself is visited without an active check; callers start from canvases already
  // known to be active.
  visit(object, frame);
  for (Object* c : object.children()) {
    if (!c->activeSelf()) continue;
    const RectTransform* rt = c->getRegistered<RectTransform>();
    walk(*c, rt ? detail::childFrame(frame, *rt, worldSpace) : frame, worldSpace, visit);
  }
}

enum class GraphicKind { None, Image, Text };

GraphicKind kindOf(const Behaviour& c) {
  static const TypeInfo& image = TypeRegistry::instance().of<Image>();
  static const TypeInfo& text = TypeRegistry::instance().of<Text>();
  if (c.type().is(image)) return GraphicKind::Image;
  if (c.type().is(text)) return GraphicKind::Text;
  return GraphicKind::None;
}

const Graphic* graphicOf(const Behaviour& c) {
  switch (kindOf(c)) {
    case GraphicKind::Image:
      return static_cast<const Image*>(&c);
    case GraphicKind::Text:
      return static_cast<const Text*>(&c);
    case GraphicKind::None:
      break;
  }
  return nullptr;
}

// The enabled button at or above an object on its canvas: the one that takes
// the pointer for it and whose tint its images take, so an icon greys with its button.
const Button* enclosingButton(const Object& o) {
  for (const Object* p = &o; p; p = p->parent()) {
    if (const Button* b = p->getRegistered<Button>(); b && b->enabled()) return b;
    if (const Canvas* c = p->get<Canvas>(); c && c->isRoot()) break;
  }
  return nullptr;
}

// Back to a default item, keeping the storage of its strings.
void reset(UiDrawItem& item) {
  item.kind = UiDrawItem::Kind::Image;
  item.worldSpace = false;
  item.rect = {};
  item.corners = {};
  item.position = glm::vec3(0.0f);
  item.color = glm::vec4(1.0f);
  item.texture.clear();
  // Must go, since run-time pixels win over a texture path and would show on the next image.
  item.pixels.reset();
  item.uvMin = glm::vec2(0.0f);
  item.uvMax = glm::vec2(1.0f);
  item.text.clear();
  item.font.clear();
  item.fontSize = 0.0f;
  item.alignment = TextAlignment::UpperLeft;
  item.objectId = 0;
}

// A sphere round all a world element may draw: its quad and, for a text, as
// far to the right as its letters may run (the painter fits the text's width
// to its height: well under 1.5 font sizes a character).
Sphere reachOf(const std::array<glm::vec3, 4>& corners, const Transform& t, const Text* text) {
  std::array<glm::vec3, 6> points{corners[0], corners[1], corners[2],
                                  corners[3], corners[0], corners[3]};
  if (text) {
    const glm::vec3 axis = t.transformDirection({1.0f, 0.0f, 0.0f});
    const float length = glm::length(axis);
    // Ten bytes at font size 2 and scale 1 reach 10 * 1.5 * 2 = 30 units. size() counts bytes, so
    // multi-byte characters only make the estimate larger.
    const float run = static_cast<float>(text->text.size()) * 1.5f *
                      static_cast<float>(text->fontSize) * std::abs(t.lossyScale().y);
    if (length > 0.0f) {
      points[4] += axis / length * run;
      points[5] += axis / length * run;
    }
  }
  glm::vec3 lo = points[0], hi = points[0];
  for (const glm::vec3& p : points) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // Centre and half the diagonal of the bounding box: one of 3 x 4 x 0 gives radius 2.5.
  return {(lo + hi) * 0.5f, glm::distance(lo, hi) * 0.5f};
}

glm::vec4 clamped(glm::vec4 c) {
  return glm::clamp(c, glm::vec4(0.0f), glm::vec4(1.0f));
}

// One a code point, so that a secure entry shows as many dots as characters.
std::string dots(const std::string& utf8) {
  std::string out;
  // Bytes of the form 10xxxxxx continue a character and are skipped, so a two-byte letter gives
  // one dot.
  for (unsigned char ch : utf8)
    if ((ch & 0xC0) != 0x80) out += "\xE2\x80\xA2";
  return out;
}

}  // namespace

UiSystem& UiSystem::of(World& world) {
  if (UiSystem* s = world.service<UiSystem>()) return *s;
  InputSystem::of(world);  // the interface reads the pointer from it
  return world.addService(std::make_unique<UiSystem>(world));
}

void UiSystem::onPhase(Phase phase, World&) {
  // Makes sure that a frame in which nobody asked for the pointer still tracks presses and clicks.
  if (phase == Phase::Physics) ensureFrame();  // after every input-phase service
}

void UiSystem::onSceneUnloading(World&) {
  // A press begun in the old scene must not complete after that scene is gone.
  pressed_.reset();
  pressedOver_ = false;
}

UiPointer UiSystem::readPointer() {
  UiPointer p;
  p.position = Input::mousePosition();
  p.down = Input::getMouseButtonDown(0);
  p.held = Input::getMouseButton(0);
  p.up = Input::getMouseButtonUp(0);
  for (const Touch& t : Input::touches()) p.touches.push_back(t.position);
  return p;
}

void UiSystem::ensureFrame() {
  const uint64_t frame = world_->time().frameCount();
  // Later calls in the same frame keep the first snapshot, so all callers see one pointer state.
  if (frame == frame_) return;
  frame_ = frame;
  pointer_ = readPointer();

  Object* hit = hitTest(pointer_.position);
  Button* over = hit ? buttonAt(*hit) : nullptr;
  // A press on empty space or an unusable button clears the old one, and sliding onto a button
  // while held does not press it.
  if (pointer_.down) pressed_ = over && over->usable() ? over : nullptr;
  Button* held = pressed_.get();
  // Leaving the button keeps the press but clears this flag; coming back sets it again.
  pressedOver_ = held && over == held;
  // Handled after the press above, so a down and an up in the same frame can still make a click.
  if (pointer_.up) {
    // Usability is asked again because the button may have been disabled during the hold.
    if (held && pressedOver_ && held->usable()) held->notifyClicked(frame);
    pressed_.reset();
    pressedOver_ = false;
  } else if (!pointer_.held) {
    pressed_.reset();  // the press ended unseen (focus lost)
    pressedOver_ = false;
  }
}

Button* UiSystem::pressedButton() const {
  return pressed_.get();
}

const UiPointer& UiSystem::pointer() {
  ensureFrame();
  return pointer_;
}

float UiSystem::pointerYFromTop() {
  return static_cast<float>(screen().height) - pointer().position.y;
}

bool UiSystem::isPointerOverControl() {
  const UiPointer& p = pointer();
  if (overControlAt(p.position)) return true;
  return std::any_of(p.touches.begin(), p.touches.end(),
                     [this](glm::vec2 t) { return overControlAt(t); });
}

bool UiSystem::overControlAt(glm::vec2 point) const {
  // The text entry box belongs to no canvas, so the walk cannot find it.
  return hitTest(point) != nullptr || textEntryBox().contains(point);
}

Object* UiSystem::hitTest(glm::vec2 point) const {
  Object* hit = nullptr;
  for (Canvas* c : canvases(false)) {
    walk(c->object(), detail::rootFrame(*c), false, [&](Object& o, const detail::UiFrame& f) {
      // Leaves only this element: the walk still goes on to its children, which may reach outside
      // their parent.
      if (!f.screen().contains(point)) return;
      for (const auto& comp : o.components()) {
        const Graphic* g = graphicOf(*comp);
        if (g && g->enabled() && g->raycastTarget) {
          hit = &o;  // the last one visited is on top
          return;
        }
      }
    });
  }
  return hit;
}

// Returns a greyed button too, as only enabled() is asked: it hides the buttons above it, and
// ensureFrame() refuses the press.
Button* UiSystem::buttonAt(Object& hit) const {
  for (Object* o = &hit; o; o = o->parent()) {
    if (Button* b = o->getRegistered<Button>(); b && b->enabled()) return b;
    if (const Canvas* c = o->get<Canvas>(); c && c->isRoot()) break;
  }
  return nullptr;
}

void UiSystem::addCanvas(Canvas& canvas) {
  std::erase_if(canvases_, [](const Ref<Canvas>& r) { return r.empty(); });
  if (std::find(canvases_.begin(), canvases_.end(), Ref<Canvas>(canvas)) == canvases_.end())
    canvases_.emplace_back(canvas);
}

void UiSystem::removeCanvas(Canvas& canvas) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& r) { return r.empty() || r == &canvas; });
}

std::vector<Canvas*> UiSystem::canvases(bool worldSpace) const {
  std::vector<Canvas*> out;
  for (const Ref<Canvas>& r : canvases_) {
    Canvas* c = r.get();
    // Nested canvases are left out: the walk from their root already covers them, and listing them
    // would draw them twice.
    if (c && c->isActiveAndEnabled() && (c->renderMode == RenderMode::WorldSpace) == worldSpace &&
        c->isRoot())
      out.push_back(c);
  }
  // Serials settle equal sort orders, so the result does not hang on when canvases were enabled.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
    return a->object().serial() < b->object().serial();
  });
  return out;
}

const std::vector<UiDrawItem>& UiSystem::drawList(const Frustum* view) {
  used_ = 0;
  for (bool worldSpace : {true, false})
    for (Canvas* c : canvases(worldSpace))
      walk(c->object(), detail::rootFrame(*c), worldSpace,
           [&](Object& o, const detail::UiFrame& f) {
             // The frustum culls world items only; a screen rectangle has no place in it.
             appendGraphics(o, f, worldSpace ? view : nullptr, worldSpace);
           });
  // Appended last so that it lies over every canvas.
  appendTextEntry();
  while (drawList_.size() > used_) {  // set aside what this frame did not use
    // Moved, not destroyed, so nextItem() can take the item back with its string storage.
    spare_.push_back(std::move(drawList_.back()));
    drawList_.pop_back();
  }
  return drawList_;
}

// The reference holds only until the next call, which may grow the vector and move its items.
UiDrawItem& UiSystem::nextItem() {
  if (used_ == drawList_.size()) {
    if (spare_.empty()) {
      drawList_.emplace_back();
    } else {
      drawList_.push_back(std::move(spare_.back()));
      spare_.pop_back();
    }
  }
  UiDrawItem& item = drawList_[used_++];
  reset(item);
  return item;
}

void UiSystem::appendGraphics(Object& o, const detail::UiFrame& frame, const Frustum* view,
                              bool worldSpace) {
  for (const auto& comp : o.components()) {
    const GraphicKind kind = kindOf(*comp);
    if (kind == GraphicKind::None || !comp->enabled()) continue;
    const auto* image =
        kind == GraphicKind::Image ? static_cast<const Image*>(comp.get()) : nullptr;
    const auto* text = kind == GraphicKind::Text ? static_cast<const Text*>(comp.get()) : nullptr;
    UiRect local = frame.local;
    float fill = 1.0f;
    if (image) {
      // A 200-wide image at fill 0.25 keeps its left 50 units, and uvMax below shrinks u by the
      // same share, so the texture is cut and not squeezed.
      fill = std::clamp(image->fillAmount, 0.0f, 1.0f);
      local.max.x = local.min.x + local.width() * fill;
    }
    std::array<glm::vec3, 4> corners{};
    if (worldSpace) {
      const Transform& t = o.transform();
      corners = {t.transformPoint({local.min.x, local.min.y, 0.0f}),
                 t.transformPoint({local.max.x, local.min.y, 0.0f}),
                 t.transformPoint({local.max.x, local.max.y, 0.0f}),
                 t.transformPoint({local.min.x, local.max.y, 0.0f})};
      if (view && !view->meets(reachOf(corners, t, text))) continue;
    }
    UiDrawItem& item = nextItem();
    item.worldSpace = worldSpace;
    item.objectId = o.instanceId();
    if (image) {
      const Button* b = enclosingButton(o);
      item.kind = UiDrawItem::Kind::Image;
      // Clamped after the tint: alpha 1.5 under a tint of 0.5 gives 0.75, where clamping first
      // would give 0.5.
      item.color = clamped(image->color * (b ? b->tint() : glm::vec4(1.0f)));
      item.texture = image->texture;
      item.pixels = image->pixels;
      item.uvMin = image->textureOffset;
      item.uvMax = image->textureOffset + image->textureScale * glm::vec2(fill, 1.0f);
    } else {
      item.kind = UiDrawItem::Kind::Text;
      item.color = clamped(text->color);
      item.text = text->text;
      item.font = text->font;
      item.alignment = text->alignment;
      const float scale = worldSpace ? o.transform().lossyScale().y : frame.scale.y;
      // A mirrored element has a negative scale, but a font size must not be negative.
      item.fontSize = static_cast<float>(text->fontSize) * std::abs(scale);
    }
    if (worldSpace) {
      item.corners = corners;
      item.position = o.transform().position();
    } else {
      item.rect = detail::UiFrame{local, frame.origin, frame.scale}.screen();
    }
  }
}

UiRect UiSystem::textEntryBox() const {
  const auto keyboard = OnScreenKeyboard::current();
  // An empty result stands for no entry shown: contains() is then false everywhere and
  // appendTextEntry() stops.
  if (!keyboard || !keyboard->active() || Input::hasOnScreenKeyboard()) return {};
  const Screen& s = screen();
  const float f = Canvas::screenScaleFactor();
  // Offset and size are reference units from the screen's middle: at 1600 x 960 with factor 2, an
  // offset of 10 up moves the centre from 480 to 500.
  const glm::vec2 middle =
      glm::vec2(static_cast<float>(s.width), static_cast<float>(s.height)) * 0.5f +
      textEntryStyle.offset * f;
  const glm::vec2 half = textEntryStyle.size * f * 0.5f;
  return {middle - half, middle + half};
}

void UiSystem::appendTextEntry() {
  const UiRect box = textEntryBox();
  if (box.size() == glm::vec2(0.0f)) return;
  const auto keyboard = OnScreenKeyboard::current();
  const TextEntryStyle& st = textEntryStyle;
  const float f = Canvas::screenScaleFactor();

  UiDrawItem& back = nextItem();
  back.kind = UiDrawItem::Kind::Image;
  back.rect = box;
  back.color = clamped(st.boxColor);

  UiDrawItem& text = nextItem();
  text.kind = UiDrawItem::Kind::Text;
  text.rect = {box.min + glm::vec2(st.padding * f, 0.0f),
               box.max - glm::vec2(st.padding * f, 0.0f)};
  const auto& options = keyboard->options();
  const bool empty = keyboard->text().empty();
  // A placeholder shows in plain letters even for a secure entry; only typed text turns into dots.
  text.text = empty            ? options.placeholder
              : options.secure ? dots(keyboard->text())
                               : keyboard->text();
  text.color = clamped(empty ? st.placeholderColor : st.textColor);
  text.font = st.font;
  text.fontSize = st.fontSize * f;
  text.alignment = TextAlignment::MiddleLeft;
}

}  // namespace eng
