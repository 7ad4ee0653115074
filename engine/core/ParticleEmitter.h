#pragma once
// A simple particle effect (smoke, fire, dust of a falling building, an
// explosion): particles born at the object, moving and fading, drawn as
// soft squares facing the camera. Simulated in updates, so it runs headless.
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"

namespace eng {

class ParticleEmitter : public Behaviour {
 public:
  bool emitting = true;                 // keeps making particles at `rate`
  float rate = 20.0f;                   // particles a second while emitting
  int32_t burst = 0;                    // particles made at once when the emitter starts
  float lifetime = 1.5f;                // seconds a particle lives
  float speed = 2.0f;                   // initial speed, world units a second
  float spread = 25.0f;                 // degrees around the object's up axis
  glm::vec3 gravity{0.0f, 0.5f, 0.0f};  // acceleration, world units a second squared
  float startSize = 0.6f;               // world units
  float endSize = 1.6f;
  glm::vec4 startColor{0.5f, 0.5f, 0.5f, 0.7f};
  glm::vec4 endColor{0.3f, 0.3f, 0.3f, 0.0f};
  int32_t maxParticles = 200;    // never more alive at once
  bool additive = false;         // adds light (fire) rather than covering (smoke)
  bool destroyWhenDone = false;  // the object goes once a burst has died out

  struct Particle {
    glm::vec3 position, velocity;
    float age, life;
  };
  const std::vector<Particle>& particles() const { return particles_; }
  // Colour and size of a particle now.
  glm::vec4 colorOf(const Particle& p) const;
  float sizeOf(const Particle& p) const;

  void onStart() override;
  void onUpdate() override;

 private:
  void emit(int count);
  std::vector<Particle> particles_;
  float owed_ = 0.0f;  // fractional particles carried to the next frame
};

}  // namespace eng
