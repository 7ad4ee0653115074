// The end of the frame: destruction hooks, then the objects go.
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/detail/WorldHooks.h"

namespace eng {

using detail::giveBack;
using detail::guarded;

// ----- destruction -----

void World::destroyPending() {
  // The buffers last from frame to frame; a teardown that a hook starts
  // meanwhile makes its own.
  struct Lease {
    World& world;
    DestroyBuffers buffers;
    explicit Lease(World& w) : world(w), buffers(std::move(w.destroyBuffers_)) {}
    ~Lease() {
      buffers.releasedComponents.clear();
      buffers.releasedObjects.clear();
      world.destroyBuffers_ = std::move(buffers);
    }
  } lease(*this);
  std::vector<Behaviour*>& releasedComponents = lease.buffers.releasedComponents;
  std::vector<Object*>& releasedObjects = lease.buffers.releasedObjects;
  auto finish = [&](Behaviour& c) {
    if (c.hooksDone_) return;
    c.hooksDone_ = true;
    // Frames go before the hook (none is running at the end of the frame).
    dropSequences(c);
    if (c.enableCalled_) {
      c.enableCalled_ = false;
      guarded(c, "disable", [&] { c.onDisable(); });
    }
    if (c.created_) guarded(c, "destroy", [&] { c.onDestroy(); });
  };
  std::vector<Object*>& order = lease.buffers.order;  // post-order of one subtree: children first
  std::vector<std::pair<Object*, size_t>>& stack = lease.buffers.stack;
  std::vector<Behaviour*>& components = lease.buffers.componentBatch;
  std::vector<Object*>& objects = lease.buffers.objectBatch;
  // Hooks first, children before parents, until no hook asks for more.
  while (!toDestroy_.empty() || !componentsToDestroy_.empty()) {
    components.swap(componentsToDestroy_);
    for (Behaviour* c : components) {
      if (c->hooksDone_ || c->object_->destroyPending_) continue;  // done, or goes with its object
      finish(*c);
      releasedComponents.push_back(c);
    }
    giveBack(componentsToDestroy_, components);
    objects.swap(toDestroy_);
    for (Object* o : objects) {
      if (!o->destroyPending_) continue;  // moved out from under a dying parent since
      order.clear();
      stack.assign(1, {o, 0});
      while (!stack.empty()) {
        auto& [at, next] = stack.back();
        if (next < at->children_.size()) {
          Object* k = at->children_[next++];
          stack.push_back({k, 0});
        } else {
          order.push_back(at);
          stack.pop_back();
        }
      }
      for (Object* at : order) {
        if (!at->destroyPending_) continue;  // a hook has just moved it out
        at->destroyHooksRun_ = true;
        // By index: a hook may add components (they have had no hooks to end).
        for (size_t i = 0; i < at->components_.size(); ++i) finish(*at->components_[i]);
      }
      releasedObjects.push_back(o);
    }
    giveBack(toDestroy_, objects);
  }
  if (releasedComponents.empty() && releasedObjects.empty()) return;
  // Only now do handles read empty. An object goes with its subtree, once,
  // unless it stands under another that goes.
  std::erase_if(releasedObjects, [](Object* o) {
    return !o->destroyPending_ || (o->parent_ && o->parent_->destroyPending_);
  });
  std::sort(releasedObjects.begin(), releasedObjects.end());
  releasedObjects.erase(std::unique(releasedObjects.begin(), releasedObjects.end()),
                        releasedObjects.end());
  // Components waiting for their start go with the rest (few: those of this frame).
  std::erase_if(toStart_,
                [](Behaviour* c) { return c->hooksDone_ || c->object_->destroyPending_; });
  for (Behaviour* c : releasedComponents) {
    if (c->object_->destroyPending_) continue;  // goes with its object
    unlist(*c);
    auto& list = c->object_->components_;
    std::erase_if(list, [c](const std::unique_ptr<Behaviour>& p) { return p.get() == c; });
  }
  for (Object* o : releasedObjects) releaseObject(o, lease.buffers.subtree);
}

void World::dropSequences(Behaviour& c) {
  if (c.sequenceCount_ == 0) return;
  std::erase_if(sequences_, [&c](Sequence::Handle h) {
    if (h.promise().owner != &c) return false;
    --c.sequenceCount_;
    h.destroy();
    return true;
  });
}

void World::unlist(Behaviour& c) {
  TypeEntry& entry = *typeIndex_.at(c.type_);
  entry.components.remove(&c);
  entry.components.tidy();
  for (detail::ComponentList* pass : {entry.updates, entry.interfaces}) {
    if (!pass) continue;
    pass->remove(&c);
    if (walking_ == 0) pass->tidy();  // never under a walk's feet
  }
}

void World::releaseObject(Object* o, std::vector<Object*>& all) {
  if (o->parent_) {
    std::erase(o->parent_->children_, o);
    o->parent_ = nullptr;
  } else {
    removeRoot(*o);
  }
  all.assign(1, o);  // parents before their children
  for (size_t i = 0; i < all.size(); ++i)
    all.insert(all.end(), all[i]->children_.begin(), all[i]->children_.end());
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    Object* at = *it;
    names_.remove(at->name_, at);
    if (at->tag_ != "Untagged") tags_.remove(at->tag_, at);
    for (auto& c : at->components_) {
      dropSequences(*c);  // any a component never woken may have begun
      unlist(*c);
    }
    at->components_.clear();
    objects_.erase(at);
  }
}

}  // namespace eng
