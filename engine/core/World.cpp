// The world: objects and their indexes, components and their hooks, the frame.
#include "engine/core/World.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/SceneBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/detail/WorldHooks.h"

namespace eng {

using detail::giveBack;
using detail::guarded;

namespace {
World* gCurrent = nullptr;
}  // namespace

World& world() {
  if (!gCurrent) throw std::logic_error("no world exists");
  return *gCurrent;
}

World* World::current() {
  return gCurrent;
}

World::World() {
  if (gCurrent) throw std::logic_error("a world already exists");
  gCurrent = this;
}

World::~World() {
  // Every object goes with its hooks while the services are still there: the
  // physics world must not outlive a collider, nor a collider the physics world.
  destroyAll(false);
  // Coroutine handles do not own their frames, so each frame still listed has to be destroyed by
  // hand.
  for (auto h : sequences_) h.destroy();
  sequences_.clear();
  gCurrent = nullptr;
}

// ----- indexes -----

void World::Index::add(const std::string& key, Object* o) {
  auto it = byKey.find(key);
  if (it == byKey.end()) it = byKey.emplace(key, detail::CreationList<Object>()).first;
  it->second.add(o);
}

void World::Index::remove(const std::string& key, Object* o) {
  auto it = byKey.find(key);
  if (it == byKey.end()) return;
  it->second.remove(o);
  // The empty list may stay behind; a later add under the key reuses it, and a later remove cleans
  // it up.
  if (reading > 0) return;  // never under a find's feet
  if (it->second.empty())
    byKey.erase(it);
  else
    it->second.tidy();
}

// ----- roots -----

void World::addRoot(Object& o) {
  o.rootSlot_ = roots_.size();
  roots_.push_back(&o);
}

void World::removeRoot(Object& o) {
  // The slot is only emptied, so the other roots keep their rootSlot_. The list closes up once
  // more than half of it is holes: with 10 slots, the sixth removal (12 > 10) does it.
  roots_[o.rootSlot_] = nullptr;
  if (++rootHoles_ * 2 > roots_.size()) closeRootHoles();
}

void World::closeRootHoles() const {
  if (rootHoles_ == 0) return;
  size_t kept = 0;
  // Closes up in place and in order: kept never passes the slot being read, so no unread root is
  // overwritten. Each moved root learns its new slot, which removeRoot depends on.
  for (Object* r : roots_) {
    if (!r) continue;
    r->rootSlot_ = kept;
    roots_[kept++] = r;
  }
  roots_.resize(kept);
  rootHoles_ = 0;
}

const std::vector<Object*>& World::roots() const {
  closeRootHoles();
  return roots_;
}

// ----- objects -----

Object& World::newObject(std::string name, Object* parent) {
  if (refusingObjects_)
    throw std::logic_error("no new objects: destruction hooks kept making them at a teardown");
  auto made = std::unique_ptr<Object>(new Object(*this, std::move(name)));
  Object* o = made.get();
  // objects_ owns the object; the parent's children_, roots_ and names_ hold plain pointers to it.
  objects_.emplace(o, std::move(made));
  if (parent) {
    o->parent_ = parent;
    parent->children_.push_back(o);
    o->activeInHierarchy_ = parent->activeInHierarchy_;
  } else {
    addRoot(*o);
  }
  names_.add(o->name_, o);
  if (parent && parent->destroyPending_) o->destroyPending_ = true;  // leaves with its parent
  return *o;
}

Object& World::create(std::string name, Object* parent) {
  return newObject(std::move(name), parent);
}

Object& World::instantiate(const Template& tmpl, Object* parent) {
  if (tmpl.empty()) throw std::invalid_argument("instantiate: empty template");
  beginBuild();
  Object* root = nullptr;
  try {
    root = &SceneBuilder::instantiate(*this, tmpl, parent);
  } catch (...) {
    // Without this the depth would stay above 0 after a failure, and endBuild would take each
    // later build for a nested one and never wake its objects.
    --buildDepth_;
    throw;
  }
  endBuild({root});
  return *root;
}

Object& World::instantiate(const Template& tmpl, glm::vec3 position, glm::quat rotation,
                           Object* parent) {
  beginBuild();
  Object* root = nullptr;
  try {
    root = &SceneBuilder::instantiate(*this, tmpl, parent);
    // Placed before endBuild, so the creation hooks already see the final position and rotation.
    root->transform().setPositionAndRotation(position, rotation);
  } catch (...) {
    --buildDepth_;
    throw;
  }
  endBuild({root});
  return *root;
}

// Only the outermost build wakes objects. A nested one leaves its roots in pendingWake_, and these
// wake before the outer build's own. The depth is back to 0 and pendingWake_ is empty before the
// first hook runs, so a hook can instantiate in its turn.
void World::endBuild(std::vector<Object*> built) {
  --buildDepth_;
  if (buildDepth_ > 0) {
    pendingWake_.insert(pendingWake_.end(), built.begin(), built.end());
    return;
  }
  built.insert(built.begin(), pendingWake_.begin(), pendingWake_.end());
  pendingWake_.clear();
  for (Object* o : built) wake(*o);
}

// Wakes an object's components before its children, so a parent's creation hooks run before those
// below it. An inactive object is skipped with its whole subtree.
void World::wake(Object& o) {
  if (!o.activeInHierarchy_) return;
  // Copy: a creation hook may add components.
  std::vector<Behaviour*> comps;
  for (auto& c : o.components_) comps.push_back(c.get());
  for (Behaviour* c : comps) wakeComponent(*c);
  std::vector<Object*> kids = o.children_;
  for (Object* k : kids) wake(*k);
}

// Can be called again at no harm: created_ and enableCalled_ are set before their hooks run, so
// even a hook that leads back here does not repeat them.
void World::wakeComponent(Behaviour& c) {
  if (!c.object_->activeInHierarchy_ || c.destroyPending()) return;
  if (!c.created_) {
    c.created_ = true;
    guarded(c, "create", [&] { c.onCreate(); });
  }
  // Asked again because onCreate may have disabled the component or deactivated its object.
  if (c.enabled_ && !c.enableCalled_ && c.object_->activeInHierarchy_) {
    c.enableCalled_ = true;
    guarded(c, "enable", [&] { c.onEnable(); });
    if (!c.started_) {
      const TypeInfo& t = *c.type_;
      if (t.hasStart || t.hasUpdate || t.hasInterface)
        toStart_.push_back(&c);
      else
        c.started_ = true;  // nothing waits for a start it does not have
    }
  }
}

// Looks up this exact type, not types derived from it. A type without an entry gives a shared
// empty list, and asking does not make an entry.
const std::vector<Behaviour*>& World::componentsOfType(const TypeInfo& type) const {
  static const std::vector<Behaviour*> none;
  auto it = typeIndex_.find(&type);
  return it == typeIndex_.end() ? none : it->second->components.compact();
}

World::TypeEntry& World::entryOf(const TypeInfo& type) {
  TypeEntry*& entry = typeIndex_[&type];
  if (!entry) {
    // New entries go to the end of types_, which lets firstActiveAndEnabled resume at its seen
    // count. The entry keeps the addresses of the pass lists for its order, so those lists must
    // stay in place when other orders are added.
    types_.push_back(std::make_unique<TypeEntry>(
        TypeEntry{&type,
                  {},
                  type.hasUpdate ? &updates_[type.order] : nullptr,
                  type.hasInterface ? &interfaces_[type.order] : nullptr}));
    entry = types_.back().get();
  }
  return *entry;
}

// Finds the earliest created active component that passes isA, remembering per key which type
// lists match. Types are judged once, by their first live component; one that has none yet waits
// in untold and is tried again at the next call.
Behaviour* World::firstActiveAndEnabled(std::type_index key, bool (*isA)(const Behaviour&)) const {
  TypeMatches& m = matches_[key];
  // All components of a type are a T or none is: the first one tells.
  auto tell = [&](TypeEntry* entry) {
    const detail::ComponentList& list = entry->components;
    for (size_t i = 0; i < list.slots(); ++i)
      if (const Behaviour* c = list.at(i)) {
        if (isA(*c)) m.matching.push_back(entry);
        return true;
      }
    return false;
  };
  std::erase_if(m.untold, tell);
  for (; m.seen < types_.size(); ++m.seen)
    if (!tell(types_[m.seen].get())) m.untold.push_back(types_[m.seen].get());
  // The earliest of each matching list, and of those the earliest.
  Behaviour* best = nullptr;
  for (const TypeEntry* entry : m.matching) {
    const detail::ComponentList& list = entry->components;
    for (size_t i = 0; i < list.slots(); ++i) {
      Behaviour* c = list.at(i);
      if (!c) continue;
      // Serials rise along a list, so nothing further on can win: with best at serial 7, a list
      // whose next component has serial 9 is left at once.
      if (best && c->serial_ > best->serial_) break;
      if (c->isActiveAndEnabled()) {
        best = c;
        break;
      }
    }
  }
  return best;
}

void World::onComponentAdded(Behaviour& c) {
  // Indexed before it is woken, so its own creation hook can already find it. During a build the
  // waking is left to endBuild.
  TypeEntry& entry = entryOf(*c.type_);
  entry.components.add(&c);
  if (entry.updates) entry.updates->add(&c);
  if (entry.interfaces) entry.interfaces->add(&c);
  if (!building() && c.object_->activeInHierarchy_) wakeComponent(c);
}

void World::onRenamed(Object& o, const std::string& oldName) {
  // o.name_ already holds the new name, so the old entry can be found only through oldName.
  names_.remove(oldName, &o);
  names_.add(o.name_, &o);
}

void World::onRetagged(Object& o, const std::string& oldTag) {
  // The default tag is kept out of the index, so findAllWithTag("Untagged") returns nothing.
  if (oldTag != "Untagged") tags_.remove(oldTag, &o);
  if (o.tag_ != "Untagged") tags_.add(o.tag_, &o);
}

// Wakes this object's own components only; unlike wake, it does not go down to the children.
void World::onActivated(Object& o) {
  if (building()) return;
  std::vector<Behaviour*> comps;
  for (auto& c : o.components_) comps.push_back(c.get());
  for (Behaviour* c : comps) wakeComponent(*c);
}

void World::onDeactivated(Object& o) {
  // Copy: a disable hook (or a contact exit it causes) may add components.
  std::vector<Behaviour*> comps;
  for (auto& c : o.components_) comps.push_back(c.get());
  for (Behaviour* c : comps) {
    // Cancelled even for a component whose enable hook has not run. created_ and started_ stay
    // set, so a later activation repeats onEnable but neither onCreate nor onStart.
    cancelSequences(*c);
    if (c->enableCalled_) {
      c->enableCalled_ = false;
      guarded(*c, "disable", [&] { c->onDisable(); });
    }
  }
}

void World::onEnabledChanged(Behaviour& c) {
  if (c.enabled_) {
    if (!building()) wakeComponent(c);
  } else if (c.enableCalled_) {
    // Unlike onDeactivated, this path leaves the component's sequences running.
    c.enableCalled_ = false;
    guarded(c, "disable", [&] { c.onDisable(); });
  }
}

// Called with o.parent_ already changed. An object moved under a dying parent becomes pending but
// not destroyRequested_, and that difference lets it be saved by moving it out again before its
// hooks have run.
void World::onParentChanged(Object& o, Object* oldParent) {
  if (!oldParent) removeRoot(o);
  if (!o.parent_) addRoot(o);
  // The end of the frame takes what stands under a dying object then.
  const bool parentDying = o.parent_ && o.parent_->destroyPending_;
  if (parentDying && !o.destroyPending_) {
    markPending(o);
    toDestroy_.push_back(&o);  // its hooks run even when the destruction is under way
  } else if (!parentDying && o.destroyPending_ && !o.destroyRequested_) {
    unmarkPending(o);
  }
}

void World::markPending(Object& o) {
  std::vector<Object*>& stack = markStack_;  // no hook runs in these walks
  stack.assign(1, &o);
  while (!stack.empty()) {
    Object* at = stack.back();
    stack.pop_back();
    at->destroyPending_ = true;
    for (Object* k : at->children_) stack.push_back(k);
  }
}

// Saves a subtree that has left its dying parent. A node that was destroyed by itself, or whose
// hooks have run, stays pending with all below it: if B moves out and its child C had its own
// destroy call, B stays and C still goes.
void World::unmarkPending(Object& o) {
  std::vector<Object*>& stack = markStack_;
  stack.assign(1, &o);
  while (!stack.empty()) {
    Object* at = stack.back();
    stack.pop_back();
    if (at->destroyRequested_) continue;  // goes anyway, with its subtree
    if (at->destroyHooksRun_) {
      // Too late to stay: its hooks have run. It goes on its own.
      at->destroyRequested_ = true;
      toDestroy_.push_back(at);
      continue;
    }
    at->destroyPending_ = false;
    // Components destroyed on their own were left to go with the object.
    for (auto& c : at->components_)
      if (c->destroyPending_ && !c->hooksDone_) componentsToDestroy_.push_back(c.get());
    for (Object* k : at->children_) stack.push_back(k);
  }
  // Components added while it was dying have had no hooks yet. One about to be
  // hidden by its new parent wakes them when shown again.
  const bool staysActive = o.activeInHierarchy_ && (!o.parent_ || o.parent_->activeInHierarchy_);
  if (staysActive && !building()) wake(o);
}

// Only marks and queues; destroyPending does the rest at the end of the frame. A child already
// pending through its parent is still queued here, so that moving it elsewhere no longer saves it.
void World::destroy(Object& o) {
  if (o.destroyRequested_) return;
  o.destroyRequested_ = true;
  if (!o.destroyPending_) markPending(o);
  toDestroy_.push_back(&o);
}

void World::destroy(Behaviour& c) {
  if (c.destroyPending_) return;
  c.destroyPending_ = true;
  componentsToDestroy_.push_back(&c);
}

void World::keepAlive(Object& o) {
  Object* root = &o;
  while (root->parent_) root = root->parent_;
  root->keepAlive_ = true;
}

// A name without a slash matches at any depth; with one, the path starts at a root. "/Ship/Gun"
// gives first "Ship" and rest "Gun", while "/Ship" leaves rest empty and so matches roots only.
// When several roots share the first name, each is tried until one leads to an active object.
Object* World::find(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') != std::string_view::npos) {
    std::string_view path = nameOrPath;
    // front() needs a character, and the slash just found guarantees one.
    if (path.front() == '/') path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (Object* r : roots_) {
      if (!r || r->name_ != first || !r->activeInHierarchy_) continue;
      Object* found = rest.empty() ? r : r->find(rest);
      if (found && found->activeInHierarchy_) return found;
    }
    return nullptr;
  }
  auto it = names_.byKey.find(nameOrPath);
  if (it == names_.byKey.end()) return nullptr;
  const detail::CreationList<Object>& list = it->second;
  for (size_t i = 0; i < list.slots(); ++i)
    if (Object* o = list.at(i); o && o->activeInHierarchy_) return o;
  return nullptr;
}

Object* World::findWithTag(std::string_view tag) const {
  return findWithTag(tag, [](const Object&) { return true; });
}

std::vector<Object*> World::findAllWithTag(std::string_view tag) const {
  std::vector<Object*> out;
  auto it = tags_.byKey.find(tag);
  if (it == tags_.byKey.end()) return out;
  const detail::CreationList<Object>& list = it->second;
  for (size_t i = 0; i < list.slots(); ++i)
    if (Object* o = list.at(i); o && o->activeInHierarchy_) out.push_back(o);
  return out;
}

// ----- sequences -----

void World::attachSequence(Sequence::Handle handle) {
  ++handle.promise().owner->sequenceCount_;
  sequences_.push_back(handle);
}

// An id of 0 cancels all of the owner's sequences. They are only marked, since the caller may be
// one of them; runSequences destroys the frames after its walk.
void World::cancelSequences(const Behaviour& owner, uint64_t id) {
  if (owner.sequenceCount_ == 0) return;
  for (auto h : sequences_) {
    auto& p = h.promise();
    if (p.owner == &owner && (id == 0 || p.id == id)) p.cancelled = true;
  }
}

// Resumes each sequence that is due, at most once a frame: one suspended in frame 10 is passed
// over until frame 11, even if its deadline has gone by. The walk goes by index and copies the
// handle, because a resumed sequence may attach another and make the list grow.
void World::runSequences() {
  const uint64_t frame = time_.frameCount();
  for (size_t i = 0; i < sequences_.size(); ++i) {
    Sequence::Handle h = sequences_[i];
    auto& p = h.promise();
    if (p.finished || p.cancelled || p.suspendedFrame >= frame) continue;
    bool due = false;
    switch (p.wake) {
      case WakeKind::NextFrame:
        due = true;
        break;
      case WakeKind::ScaledTime:
        due = time_.time() >= p.deadline;
        break;
      case WakeKind::UnscaledTime:
        due = time_.unscaledTime() >= p.deadline;
        break;
      case WakeKind::Predicate:
        try {
          due = p.until();
        } catch (const std::exception& e) {
          log(p.owner->type().name + "#sequence condition failed: " + e.what());
          // A condition that throws ends only its own sequence; the others go on.
          p.cancelled = true;
        }
        break;
    }
    if (due) h.resume();
  }
  std::erase_if(sequences_, [](Sequence::Handle h) {
    auto& p = h.promise();
    if (!p.finished && !p.cancelled) return false;
    // The promise lives inside the coroutine's frame, so the owner's count must be lowered before
    // destroy frees it.
    --p.owner->sequenceCount_;
    h.destroy();
    return true;
  });
}

// ----- frame -----

bool World::runs(const Behaviour& c) {
  return c.started_ && c.enabled_ && c.object_->activeInHierarchy_;
}

void World::servicesPhase(Phase phase) {
  // By index: a service may add another (reached with of()) while it runs.
  for (size_t i = 0; i < services_.size(); ++i) services_[i]->onPhase(phase, *this);
}

// Takes the list away first, so components woken by a start hook wait for the next frame. They
// start by order, then by age: order 0 with serial 9 comes before order 5 with serial 3.
void World::runStarts() {
  if (toStart_.empty()) return;
  std::vector<Behaviour*> starting;
  starting.swap(toStart_);
  std::stable_sort(starting.begin(), starting.end(), [](const Behaviour* a, const Behaviour* b) {
    if (a->type_->order != b->type_->order) return a->type_->order < b->type_->order;
    return a->serial_ < b->serial_;
  });
  for (Behaviour* c : starting) {
    // A component enabled, disabled and enabled again before its start is listed twice, and
    // started_ stops the second. One inactive now is dropped; being enabled later lists it again.
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    guarded(*c, "start", [&] { c->onStart(); });
  }
  giveBack(toStart_, starting);
}

// runs() is asked at each component's turn, so one disabled by an earlier hook in the same pass is
// already skipped.
void World::runPass(Pass& pass, const char* hook, void (Behaviour::*call)()) {
  ++walking_;
  // By index: hooks may add components (they start in a later frame).
  for (auto& [order, list] : pass)
    for (size_t i = 0; i < list.slots(); ++i)
      if (Behaviour* c = list.at(i); c && runs(*c)) guarded(*c, hook, [&] { (c->*call)(); });
  --walking_;
}

// The order is what hooks rely on. Starts come before updates, so a component has started before
// its first onUpdate; one added during the updates starts next frame. Sequences see the results of
// the updates, and the dead are removed before the EndOfFrame and Draw services run, so neither
// meets them.
void World::step(float unscaledSeconds) {
  time_.advance(unscaledSeconds);
  servicesPhase(Phase::Input);
  servicesPhase(Phase::Physics);
  servicesPhase(Phase::Navigation);
  runStarts();
  runPass(updates_, "update", &Behaviour::onUpdate);
  runSequences();
  runPass(interfaces_, "interface", &Behaviour::onInterface);
  servicesPhase(Phase::Animation);
  endOfFrame();
  servicesPhase(Phase::EndOfFrame);
  servicesPhase(Phase::Draw);
}

// Pending destructions go first, then the scene change.
void World::endOfFrame() {
  destroyPending();
  if (scenePending_) {
    // Cleared, and the name moved out, before loading: a scene requested by a hook during the load
    // stays pending for the next frame.
    scenePending_ = false;
    const std::string name = std::move(pendingScene_);
    try {
      loadSceneNow(name);
    } catch (const std::exception& e) {
      log(std::string("World#loadScene failed: ") + e.what());
    }
  }
}

}  // namespace eng
