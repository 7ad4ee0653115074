#pragma once
// A scene object: name, tag, layer, active flag, transform, components and
// children. Objects are created and destroyed through the World; destruction
// takes effect at the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace eng {

class Behaviour;
class World;
struct TypeInfo;

class Object : public Handled {
 public:
  ~Object() override;

  World& world() const { return *world_; }
  // Process-unique, from 1, never repeated.
  int32_t instanceId() const { return instanceId_; }
  // Order of creation in the process; finds prefer the earliest object.
  uint64_t serial() const { return serial_; }

  const std::string& name() const { return name_; }
  void setName(std::string name);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  // Physics layer, 0 to 31.
  int layer() const { return layer_; }
  void setLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Shows or hides the object and its subtree (components get enable/disable
  // hooks; a hidden object's timed sequences end).
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  // Reparents; keepWorld keeps the world position and rotation.
  void setParent(Object* parent, bool keepWorld = true);
  // A direct child by name, active or not.
  Object* child(std::string_view name) const;
  // A descendant by a path of child names separated by '/', active or not.
  Object* find(std::string_view path) const;
  // Path from the root, such as "/Canvas/MenuPause".
  std::string path() const;

  // Waiting to be destroyed at the end of this frame.
  bool destroyPending() const { return destroyPending_; }

  // Components.
  const std::vector<std::unique_ptr<Behaviour>>& components() const { return components_; }
  template <class T>
  T* get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // Like get, told by the registered type (T must be registered): no cast per
  // component, for walks over every object each frame.
  template <class T>
  T* getRegistered() const;
  template <class T>
  T* getInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getAll() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T& add();
  Behaviour& add(const TypeInfo& type);
  // The n-th component (0-based) of a registered type, or nullptr.
  Behaviour* component(const TypeInfo& type, int index = 0) const;

 private:
  friend class World;
  Object(World& world, std::string name);
  void refreshActiveInHierarchy(bool parentActive);

  World* world_;
  int32_t instanceId_;
  uint64_t serial_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;    // it or an ancestor goes at the end of the frame
  bool destroyRequested_ = false;  // destroy was asked of this object itself
  bool destroyHooksRun_ = false;   // its components' destruction hooks have run
  bool keepAlive_ = false;
  size_t rootSlot_ = 0;  // in the world's list of roots, while a root
  Transform transform_;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Behaviour>> components_;
};

}  // namespace eng

#include "engine/core/Object.inl"
