#pragma once
// The world: every scene object of the process, the current scene, the clock
// and the services, and the frame that runs them (see engine/SEMANTICS.md).
// One world exists at a time; World::current() reaches it from class-wide code.
#include <functional>
#include <type_traits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/core/Service.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/detail/CreationList.h"

namespace eng {

class SceneBuilder;

class World {
 public:
  World();
  ~World();  // destroys every object, running their destruction hooks
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* current();

  // Objects. A new object is active and at the origin; its components' creation
  // hooks run at once when it is active (after the whole template is built).
  Object& create(std::string name, Object* parent = nullptr);
  Object& instantiate(const Template& tmpl, Object* parent = nullptr);
  Object& instantiate(const Template& tmpl, glm::vec3 position, glm::quat rotation,
                      Object* parent = nullptr);
  // Destroyed at the end of the frame, children included; until then findable.
  void destroy(Object& object);
  void destroy(Behaviour& component);
  // The object survives scene loads (a root object; a child's root is kept).
  void keepAlive(Object& object);

  // The first active object of that name, in creation order; a name with '/'
  // is a path from a root ("/Canvas/Menu" or "Canvas/Menu").
  Object* find(std::string_view nameOrPath) const;
  Object* findWithTag(std::string_view tag) const;
  std::vector<Object*> findAllWithTag(std::string_view tag) const;
  // The first active object with the tag that `accept` takes, in creation order.
  template <class F>
  Object* findWithTag(std::string_view tag, F&& accept) const;
  // The first active and enabled component that is a T (its type or a
  // subtype), in creation order. Reads only the lists of the types that are a T.
  template <class T>
  T* findComponent() const;
  // Every live component of exactly this registered type, in creation order,
  // active or not (the drawing back end walks the renderers this way).
  const std::vector<Behaviour*>& componentsOfType(const TypeInfo& type) const;
  // Root objects in the order they became roots.
  const std::vector<Object*>& roots() const;
  size_t objectCount() const { return objects_.size(); }

  // Scenes. loadScene takes effect at the end of the frame; a scene that fails
  // to load is logged and leaves only the objects kept alive.
  void loadScene(std::string name);
  // Loads now (start-up and tests); throws LoadError and keeps the old scene.
  void loadSceneNow(const std::string& name);
  const std::string& sceneName() const { return sceneName_; }

  // Runs one frame of the given unscaled length.
  void step(float unscaledSeconds);
  Time& time() { return time_; }
  const Time& time() const { return time_; }

  // Services.
  template <class S>
  S& addService(std::unique_ptr<S> service) {
    S& ref = *service;
    services_.push_back(std::move(service));
    return ref;
  }
  template <class S>
  S* service() const {
    for (auto& s : services_)
      if (auto* t = dynamic_cast<S*>(s.get())) return t;
    return nullptr;
  }

  // Engine internals used by objects, components and sequences.
  void attachSequence(Sequence::Handle handle);
  // Ends the owner's sequences (id 0: all of them); frames are freed when not running.
  void cancelSequences(const Behaviour& owner, uint64_t id = 0);
  void onComponentAdded(Behaviour& component);
  void onRenamed(Object& object, const std::string& oldName);
  void onRetagged(Object& object, const std::string& oldTag);
  void onActivated(Object& object);    // became active in the hierarchy
  void onDeactivated(Object& object);  // stopped being active in the hierarchy
  void onEnabledChanged(Behaviour& component);
  void onParentChanged(Object& object, Object* oldParent);
  bool building() const { return buildDepth_ > 0; }

 private:
  friend class SceneBuilder;
  // A pass of the frame: the live components of the types that have its hook,
  // by order number, then creation.
  using Pass = std::map<int, detail::ComponentList>;
  // A registered type's components; its lists in the passes are null when
  // it has not got their hooks.
  struct TypeEntry {
    const TypeInfo* type;
    detail::ComponentList components;   // live ones, creation order
    detail::ComponentList* updates;     // the update pass's list of its order number
    detail::ComponentList* interfaces;  // likewise for the interface pass
  };
  // The types that are a given C++ type, learnt as types turn up.
  struct TypeMatches {
    size_t seen = 0;                   // of types_, told apart so far
    std::vector<TypeEntry*> matching;  // in the order of types_
    std::vector<TypeEntry*> untold;    // had no component to tell by
  };
  // Objects by name or tag, each list in creation order.
  struct Index {
    struct KeyHash {
      using is_transparent = void;
      size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, detail::CreationList<Object>, KeyHash, std::equal_to<>> byKey;
    mutable int reading = 0;  // finds under way that run game code: lists stay as they are
    void add(const std::string& key, Object* o);
    void remove(const std::string& key, Object* o);
  };

  Object& newObject(std::string name, Object* parent);
  void beginBuild() { ++buildDepth_; }
  void endBuild(std::vector<Object*> built);
  void wake(Object& object);  // creation and enable hooks of an active subtree
  void wakeComponent(Behaviour& c);
  void runStarts();
  void runPass(Pass& pass, const char* hook, void (Behaviour::*call)());
  void runSequences();
  void endOfFrame();
  void destroyPending();
  void markPending(Object& object);    // it and its subtree go with a dying ancestor
  void unmarkPending(Object& object);  // moved out from under a dying ancestor
  // Destroys every root (but those kept alive, when spareKept) until none is
  // left, also those the destruction hooks make on the way.
  void destroyAll(bool spareKept);
  void unloadScene();
  void releaseObject(Object* object, std::vector<Object*>& subtree);
  void dropSequences(Behaviour& component);  // frees its sequence frames
  void addRoot(Object& object);
  void removeRoot(Object& object);  // leaves a hole in roots_
  void closeRootHoles() const;
  void unlist(Behaviour& component);  // out of the frame's and the lookups' lists
  void servicesPhase(Phase phase);
  static bool runs(const Behaviour& c);  // started, enabled and active: the frame calls it
  TypeEntry& entryOf(const TypeInfo& type);
  Behaviour* firstActiveAndEnabled(std::type_index key, bool (*isA)(const Behaviour&)) const;

  Time time_;
  std::vector<std::unique_ptr<Service>> services_;
  std::unordered_map<Object*, std::unique_ptr<Object>> objects_;
  mutable std::vector<Object*> roots_;  // holes (nullptr) are closed when read
  mutable size_t rootHoles_ = 0;
  Index names_, tags_;
  // What the frame walks: only the types with the hook, so that scenery costs nothing.
  Pass updates_, interfaces_;
  int walking_ = 0;                                // frame walks under way: holes stay
  std::vector<std::unique_ptr<TypeEntry>> types_;  // in the order first met
  std::unordered_map<const TypeInfo*, TypeEntry*> typeIndex_;
  mutable std::unordered_map<std::type_index, TypeMatches> matches_;
  // The end of the frame's working lists, kept between frames.
  struct DestroyBuffers {
    std::vector<Behaviour*> releasedComponents, componentBatch;
    std::vector<Object*> releasedObjects, objectBatch, order, subtree;
    std::vector<std::pair<Object*, size_t>> stack;
  };
  DestroyBuffers destroyBuffers_;
  std::vector<Object*> markStack_;  // the walks that mark a dying subtree
  std::vector<Behaviour*> toStart_;
  std::vector<Object*> toDestroy_;
  std::vector<Behaviour*> componentsToDestroy_;
  std::vector<Sequence::Handle> sequences_;
  std::vector<Object*> pendingWake_;
  int buildDepth_ = 0;
  bool refusingObjects_ = false;  // hooks kept making objects through a teardown
  std::string sceneName_;
  std::string pendingScene_;
  bool scenePending_ = false;
};

// Shorthands on the current world, for class-wide game code.
World& world();
inline Object* find(std::string_view nameOrPath) {
  return world().find(nameOrPath);
}
inline void destroy(Object& object) {
  world().destroy(object);
}
inline Time& time() {
  return world().time();
}

template <class T>
T* World::findComponent() const {
  Behaviour* found = firstActiveAndEnabled(typeid(T), [](const Behaviour& c) {
    if constexpr (std::is_same_v<T, Behaviour>)
      return true;  // every component is one
    else
      return dynamic_cast<const T*>(&c) != nullptr;
  });
  return found ? dynamic_cast<T*>(found) : nullptr;
}

template <class F>
Object* World::findWithTag(std::string_view tag, F&& accept) const {
  auto it = tags_.byKey.find(tag);
  if (it == tags_.byKey.end()) return nullptr;
  const detail::CreationList<Object>& list = it->second;
  // `accept` is game code: it may retag objects, so the list stays put meanwhile.
  struct Reading {
    int& count;
    explicit Reading(int& c) : count(c) { ++count; }
    ~Reading() { --count; }
  } reading(tags_.reading);
  for (size_t i = 0; i < list.slots(); ++i)
    if (Object* o = list.at(i); o && o->activeInHierarchy() && accept(*o)) return o;
  return nullptr;
}

}  // namespace eng
