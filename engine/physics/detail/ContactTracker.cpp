/*
 * Turns the contact points of one physics step into enter, stay and exit calls on components.
 * add() collects points in raw_ under an ordered pair key; report() groups them, compares the
 * groups with pairs_ from the step before and queues events. pairs_ is brought up to date before
 * any event is delivered, because a hook may end pairs through remove(). Between reports pairs_
 * stays sorted by key, and each record's touching count follows the number of pairs it is in.
 */
#include "engine/physics/detail/ContactTracker.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/Records.h"

namespace eng::detail {
namespace {

bool gone(const Object& o) {
  return o.destroyPending() || !o.activeInHierarchy();
}

// Contact hooks are game code: a failure is logged and the others still run.
// Disabled components hear of contacts too (one may switch itself on).
template <class F>
void tellObject(Object& o, const char* hook, F&& f) {
  if (gone(o)) return;
  const auto& components = o.components();
  const size_t n = components.size();  // components added by a hook wait for the next report
  // The size is read again each time because a hook may also shrink the list.
  for (size_t i = 0; i < n && i < components.size(); ++i) {
    Behaviour* c = components[i].get();
    if (c->destroyPending()) continue;
    try {
      f(*c);
    } catch (const std::exception& e) {
      log(c->type().name + "#" + hook + " failed: " + e.what());
    } catch (...) {
      log(c->type().name + "#" + hook + " failed");
    }
    if (gone(o)) return;
  }
}

template <class F>
void tellSide(const ContactTracker::Side& s, const char* hook, F&& f) {
  Collider* c = s.collider.get();
  if (!c) return;
  Object& own = c->object();
  tellObject(own, hook, f);
  // A body on the collider's own object is skipped, or its components would hear the same contact
  // twice.
  if (Object* body = s.bodyObject.get(); body && body != &own) tellObject(*body, hook, f);
}

// Still the same switched-on collider as when the event was made.
bool live(const ContactTracker::Side& s) {
  const Collider* c = s.collider.get();
  return c && c->registration() == s.serial && s.serial != 0;
}

bool pendingSide(const ContactTracker::Side& s) {
  const Collider* c = s.collider.get();
  return !c || c->object().destroyPending();
}

glm::vec3 velocityOf(const ColliderRec& r) {
  return r.body ? toGlm(r.body->stepVelocity) : glm::vec3(0.0f);
}

}  // namespace

ContactTracker::Side ContactTracker::sideOf(const ColliderRec& r) {
  Side s;
  s.collider = r.collider;
  s.serial = r.serial;
  if (r.body && r.body->object != r.object) s.bodyObject = r.body->object;
  return s;
}

void ContactTracker::add(ColliderRec* x, ColliderRec* y, glm::vec3 point, glm::vec3 normal,
                         float distance) {
  // Equal ids mean one collider, even if the two records differ.
  if (x == y || x->id == y->id) return;
  Raw r;
  r.key.trigger = x->trigger || y->trigger;
  if (x->id < y->id) {
    r.key.a = x->id, r.key.b = y->id, r.ra = x, r.rb = y, r.normal = normal;
  } else {
    // The normal passed in points from y toward x. Swapping the sides flips it, so the stored one
    // points from b toward a.
    r.key.a = y->id, r.key.b = x->id, r.ra = y, r.rb = x, r.normal = -normal;
  }
  r.point = point;
  r.distance = distance;
  raw_.push_back(r);
}

ContactTracker::Pair* ContactTracker::find(const PairKey& key) {
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                             [](const Pair& p, const PairKey& k) { return p.key < k; });
  return it != pairs_.end() && it->key == key ? &*it : nullptr;
}

void ContactTracker::report() {
  // Group this step's points by pair, deepest first.
  std::sort(raw_.begin(), raw_.end(), [](const Raw& x, const Raw& y) {
    // Sorting by key puts a pair's points side by side and leaves next_ in the order that the
    // merge below and find() rely on.
    if (x.key != y.key) return x.key < y.key;
    return x.distance < y.distance;
  });
  next_.clear();
  for (size_t i = 0; i < raw_.size();) {
    size_t j = i;
    while (j < raw_.size() && raw_[j].key == raw_[i].key) ++j;
    // Touching means a point at distance 0 or less (Bullet also keeps points
    // a little apart, and bounding boxes overlap long before).
    if (raw_[i].distance <= 0.0f) {
      Pair p;
      p.key = raw_[i].key, p.ra = raw_[i].ra, p.rb = raw_[i].rb;
      p.first = i, p.count = j - i;
      next_.push_back(p);
    }
    i = j;
  }
  // Compare with the last step.
  events_.clear();
  // Both lists are walked in key order. With old pairs 1, 2 and new pairs 2, 3, pair 1 has ended,
  // 2 goes on and 3 begins.
  size_t o = 0, n = 0;
  while (o < pairs_.size() || n < next_.size()) {
    const bool takeOld = n == next_.size() || (o < pairs_.size() && pairs_[o].key < next_[n].key);
    const bool takeNew = o == pairs_.size() || (n < next_.size() && next_[n].key < pairs_[o].key);
    if (takeOld) {
      const Pair& p = pairs_[o++];
      // Only sides that were told of the enter get an exit.
      if (p.key.trigger && (p.toldA || p.toldB)) {
        Event e{Kind::Exit, p.key, sideOf(*p.ra), sideOf(*p.rb), p.toldA, p.toldB, {}, {}};
        events_.push_back(std::move(e));
      }
    } else {
      Pair& p = next_[n++];
      if (!takeNew) {  // in both
        // The told flags move to the new entry; otherwise triggerEnter would be sent again on
        // every step.
        p.toldA = pairs_[o].toldA, p.toldB = pairs_[o].toldB;
        ++o;
        // A lasting collision makes no event, so collisionEnter comes once per contact, while a
        // lasting trigger goes on to its stay.
        if (!p.key.trigger) continue;
      }
      const Kind kind = p.key.trigger ? Kind::Touch : Kind::Collide;
      Event e{kind, p.key, sideOf(*p.ra), sideOf(*p.rb), false, false, {}, {}};
      // Contact data is copied into the event now, since p.first points into raw_, which is
      // emptied before delivery.
      if (kind == Kind::Collide) collide(e, p);
      events_.push_back(std::move(e));
    }
  }
  for (const Pair& p : pairs_) --p.ra->touching, --p.rb->touching;
  for (const Pair& p : next_) ++p.ra->touching, ++p.rb->touching;
  pairs_.swap(next_);
  raw_.clear();

  for (size_t i = 0; i < events_.size(); ++i) deliver(events_[i]);
}

void ContactTracker::collide(Event& e, const Pair& p) {
  const glm::vec3 va = velocityOf(*p.ra), vb = velocityOf(*p.rb);
  auto fill = [&](Collision& c, const ColliderRec& other, float sign) {
    c.collider = other.collider;
    c.object = other.body ? other.body->object : other.object;
    if (other.body) c.rigidbody = other.body->rb;
    // If A moves at 3 toward a resting B, A is told -3 and B is told 3.
    c.relativeVelocity = sign > 0 ? vb - va : va - vb;
    // Five points are cut to the four deepest, thanks to the sort in report().
    c.contactCount = static_cast<int>(std::min<size_t>(p.count, c.contacts.size()));
    for (int k = 0; k < c.contactCount; ++k) {
      const Raw& r = raw_[p.first + static_cast<size_t>(k)];
      c.contacts[static_cast<size_t>(k)] = {r.point, r.normal * sign, r.distance};
    }
  };
  fill(e.forA, *p.rb, 1.0f);
  fill(e.forB, *p.ra, -1.0f);
}

void ContactTracker::exit(const Side& self, const Side& other) {
  Collider* o = other.collider.get();
  if (!o) return;
  tellSide(self, "triggerExit", [o](Behaviour& c) { c.onTriggerExit(*o); });
}

void ContactTracker::deliver(Event& e) {
  if (e.kind == Kind::Exit) {
    // Exits skip the live() check, so a collider switched off since then can still take part;
    // exit() needs both colliders to exist.
    if (e.toldA) exit(e.a, e.b);
    if (e.toldB) exit(e.b, e.a);
    return;
  }
  // A pair with a side on its way out is not reported at all.
  if (!live(e.a) || !live(e.b) || pendingSide(e.a) || pendingSide(e.b)) return;
  if (e.kind == Kind::Collide) {
    tellSide(e.a, "collisionEnter", [&e](Behaviour& c) { c.onCollisionEnter(e.forA); });
    // A's hooks may have switched off either collider, and then B is not told.
    if (!live(e.a) || !live(e.b)) return;
    tellSide(e.b, "collisionEnter", [&e](Behaviour& c) { c.onCollisionEnter(e.forB); });
    return;
  }
  // The enter (first time only), then the stay, to each side in turn. The pair
  // is looked up again after every hook: a hook may have ended it.
  auto touch = [this, &e](const Side& self, const Side& other, bool Pair::*told) {
    Pair* p = find(e.key);
    if (!p || !live(self) || !live(other)) return false;
    Collider& o = *other.collider;
    if (!(p->*told)) {
      // Set before the hook runs, so that if the hook ends the pair, remove() sees the flag and
      // returns the matching exit.
      p->*told = true;
      tellSide(self, "triggerEnter", [&o](Behaviour& c) { c.onTriggerEnter(o); });
      // The old pointer may be stale, since erasing shifts the entries of pairs_.
      p = find(e.key);
      if (!p || !live(self) || !live(other)) return false;
    }
    tellSide(self, "triggerStay", [&o](Behaviour& c) { c.onTriggerStay(o); });
    return true;
  };
  // B has its turn only if A's went through; touch() checks the pair afresh at its start.
  if (touch(e.a, e.b, &Pair::toldA)) touch(e.b, e.a, &Pair::toldB);
}

// Ends the pairs of one record and returns the exits owed instead of calling hooks, which could
// change pairs_ while it is being walked. The sides are copies with handles and serials, so
// deliver() does not need the record any more.
std::vector<ContactTracker::Exit> ContactTracker::remove(ColliderRec& rec) {
  std::vector<Exit> out;
  if (rec.touching == 0) return out;
  // erase_if keeps the order of the remaining pairs, so the binary search in find() still works.
  std::erase_if(pairs_, [&](const Pair& p) {
    if (p.ra != &rec && p.rb != &rec) return false;
    if (p.key.trigger && (p.toldA || p.toldB))
      out.push_back({sideOf(*p.ra), sideOf(*p.rb), p.toldA, p.toldB});
    --p.ra->touching, --p.rb->touching;
    return true;
  });
  return out;
}

void ContactTracker::deliver(const std::vector<Exit>& exits) {
  for (const Exit& x : exits) {
    if (x.toldA) exit(x.a, x.b);
    if (x.toldB) exit(x.b, x.a);
  }
}

void ContactTracker::clear() {
  // The counts go down with the pairs, or remove() would later search for pairs that no longer
  // exist. No exits are told here.
  for (const Pair& p : pairs_) --p.ra->touching, --p.rb->touching;
  pairs_.clear();
  next_.clear();
  raw_.clear();
  events_.clear();
}

}  // namespace eng::detail
