#pragma once
// Touching pairs from one physics step to the next, and the contact hooks they
// call: trigger enter, stay and exit, and collision enter. The simulation feeds
// it the touching manifold points of each step; it compares them with the pairs
// of the step before and tells both sides, pair by pair in the order of their
// colliders' identifiers. It keeps no pointer to a collider that is switched off.
#include <compare>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/physics/Collision.h"

namespace eng::detail {

struct ColliderRec;

struct PairKey {
  int32_t a = 0, b = 0;  // collider identifiers, a < b
  bool trigger = false;  // either collider is a trigger
  auto operator<=>(const PairKey&) const = default;
};

class ContactTracker {
 public:
  // A manifold point of this step between x and y; normal points from y toward x.
  void add(ColliderRec* x, ColliderRec* y, glm::vec3 point, glm::vec3 normal, float distance);
  // Ends the step: compares with the last step and calls the hooks.
  void report();
  // The collider is being switched off: its pairs end now. Returns the exits
  // owed to sides that had their enter; deliver them once the record is gone.
  struct Side {
    Ref<Collider> collider;
    uint32_t serial = 0;     // registration serial when the event was made
    Ref<Object> bodyObject;  // the body's object when not the collider's own
  };
  struct Exit {
    Side a, b;
    bool toldA = false, toldB = false;
  };
  std::vector<Exit> remove(ColliderRec& rec);
  static void deliver(const std::vector<Exit>& exits);
  // Forgets every pair without telling anyone (the world is going away).
  void clear();
  size_t pairCount() const { return pairs_.size(); }

 private:
  struct Raw {
    PairKey key;
    ColliderRec* ra;
    ColliderRec* rb;
    glm::vec3 point;
    glm::vec3 normal;  // from b toward a
    float distance;
  };
  struct Pair {
    PairKey key;
    ColliderRec* ra;
    ColliderRec* rb;
    bool toldA = false, toldB = false;
    size_t first = 0, count = 0;  // its points in raw_, this step only
  };
  enum class Kind { Exit, Touch, Collide };
  struct Event {
    Kind kind;
    PairKey key;
    Side a, b;
    bool toldA = false, toldB = false;
    Collision forA, forB;  // Collide only
  };

  static Side sideOf(const ColliderRec& r);
  Pair* find(const PairKey& key);
  void collide(Event& e, const Pair& p);
  void deliver(Event& e);
  static void exit(const Side& self, const Side& other);

  std::vector<Raw> raw_;
  std::vector<Pair> pairs_;  // touching after the last step, by key
  std::vector<Pair> next_;
  std::vector<Event> events_;
};

}  // namespace eng::detail
