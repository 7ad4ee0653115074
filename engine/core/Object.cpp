#include "engine/core/Object.h"

#include <atomic>
#include <stdexcept>

#include "engine/core/InstanceId.h"
#include "engine/core/World.h"

namespace eng {

Object::Object(World& world, std::string name)
    : world_(&world),
      instanceId_(nextInstanceId()),
      serial_(nextCreationSerial()),
      name_(std::move(name)),
      transform_(*this) {}

Object::~Object() = default;

void Object::setName(std::string name) {
  if (name == name_) return;
  std::string old = std::move(name_);
  name_ = std::move(name);
  world_->onRenamed(*this, old);
}

void Object::setTag(std::string tag) {
  if (tag == tag_) return;
  std::string old = std::move(tag_);
  tag_ = std::move(tag);
  world_->onRetagged(*this, old);
}

void Object::setLayer(int layer) {
  if (layer < 0 || layer > 31) throw std::out_of_range("layer must be 0 to 31");
  layer_ = layer;
}

void Object::setActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::refreshActiveInHierarchy(bool parentActive) {
  const bool now = activeSelf_ && parentActive;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Parents hear of it before their children, on the way in and out.
  if (now)
    world_->onActivated(*this);
  else
    world_->onDeactivated(*this);
  // A copy: hooks may add, move or reparent children meanwhile. A child moved
  // away has been refreshed by its move; the state read now is the latest,
  // should a hook have shown or hidden this object again.
  const std::vector<Object*> kids = children_;
  for (Object* c : kids)
    if (c->parent_ == this) c->refreshActiveInHierarchy(activeInHierarchy_);
}

void Object::setParent(Object* parent, bool keepWorld) {
  if (parent == parent_) return;
  for (Object* p = parent; p; p = p->parent_)
    if (p == this) throw std::invalid_argument("an object cannot be its own ancestor");
  const glm::vec3 pos = transform_.position();
  const glm::quat rot = transform_.rotation();
  const glm::vec3 scale = transform_.lossyScale();
  Object* old = parent_;
  if (old) std::erase(old->children_, this);
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  world_->onParentChanged(*this, old);
  if (keepWorld) {
    transform_.setPosition(pos);
    transform_.setRotation(rot);
    const glm::vec3 ps = parent ? parent->transform_.lossyScale() : glm::vec3(1.0f);
    transform_.setLocalScale(scale / ps);
  } else {
    transform_.changed();
  }
  refreshActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

Object* Object::child(std::string_view name) const {
  for (Object* c : children_)
    if (c->name_ == name) return c;
  return nullptr;
}

Object* Object::find(std::string_view path) const {
  const Object* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    if (!part.empty()) {
      at = at->child(part);
      if (!at) return nullptr;
    }
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Object*>(at);
}

std::string Object::path() const {
  return (parent_ ? parent_->path() : std::string()) + "/" + name_;
}

Behaviour& Object::add(const TypeInfo& type) {
  std::unique_ptr<Behaviour> made = type.create();
  Behaviour& c = *made;
  c.object_ = this;
  c.type_ = &type;
  c.instanceId_ = nextInstanceId();
  c.serial_ = nextCreationSerial();
  // Room for a few at once: most objects have one to three, and a short-lived
  // one (an arrow) then allocates its list once.
  if (components_.capacity() == 0) components_.reserve(3);
  components_.push_back(std::move(made));
  world_->onComponentAdded(c);
  return c;
}

Behaviour* Object::component(const TypeInfo& type, int index) const {
  for (auto& c : components_)
    if (c->type_ == &type && index-- == 0) return c.get();
  return nullptr;
}

}  // namespace eng
