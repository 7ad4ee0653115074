#pragma once
// A body moved by the simulation. Its colliders are those on its object and on
// its descendants (down to another rigid body); the object follows the body
// after every physics step. A kinematic body is moved by its transform instead
// and pushes dynamic bodies without being pushed. Writing the transform of a
// dynamic body moves it there at the next step, keeping its velocity.
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

namespace eng {

namespace detail {
struct BodyRec;
class Simulation;
}  // namespace detail

enum class ForceMode {
  Force,           // newtons, spread over the next step: velocity += force / mass * 0.02
  Acceleration,    // units/s^2 over the next step, whatever the mass
  Impulse,         // newton-seconds, at once: velocity += impulse / mass
  VelocityChange,  // units/s, at once, whatever the mass
};

class Rigidbody : public Behaviour {
 public:
  float mass = 1.0f;          // kilograms, > 0 (smaller values count as 0.0001)
  float drag = 0.0f;          // per second, >= 0: each step velocity is divided by 1 + drag * 0.02
  float angularDrag = 0.05f;  // likewise for the spin
  bool useGravity = true;     // the world's gravity acts on it
  bool isKinematic = false;   // moved by its transform, not by forces
  bool freezeRotation = false;  // the simulation never turns it

  ~Rigidbody() override;

  // Linear velocity, units per second (kept while the body is switched off).
  glm::vec3 velocity() const;
  void setVelocity(glm::vec3 v);
  // Spin, radians per second about each world axis.
  glm::vec3 angularVelocity() const;
  void setAngularVelocity(glm::vec3 w);
  // Forces and accelerations act on the next step only; impulses and velocity changes at once.
  // Ignored while the body is kinematic or switched off.
  void addForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
  // Torque about the body's centre (its object's origin), same modes.
  void addTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
  // A resting body falls asleep after a while; forces and velocity writes wake it.
  bool isSleeping() const;
  void wakeUp();

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class detail::Simulation;
  detail::BodyRec* rec_ = nullptr;  // owned by the physics service, cleared in onDisable
  glm::vec3 velocity_{0.0f};        // while switched off
  glm::vec3 angularVelocity_{0.0f};
};

}  // namespace eng
