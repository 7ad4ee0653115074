/*
 * Simulates particles in world space: births append to one list, and an update moves, ages and
 * removes the old ones before making new ones. The burst at start and the steady rate share one
 * birth step and its cap. Colour and size are not stored but worked out from a particle's age when
 * asked.
 */
#include "engine/core/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/EngineOrder.h"
#include "engine/core/Graphics.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace eng {

glm::vec4 ParticleEmitter::colorOf(const Particle& p) const {
  // A life of zero or less counts as fully aged, which avoids dividing by it. Halfway through life
  // the default alpha of 0.7 has dropped to 0.35.
  const float t = p.life > 0.0f ? std::clamp(p.age / p.life, 0.0f, 1.0f) : 1.0f;
  return startColor + (endColor - startColor) * t;
}

float ParticleEmitter::sizeOf(const Particle& p) const {
  const float t = p.life > 0.0f ? std::clamp(p.age / p.life, 0.0f, 1.0f) : 1.0f;
  return startSize + (endSize - startSize) * t;
}

void ParticleEmitter::onStart() {
  if (burst > 0) emit(burst);
}

void ParticleEmitter::emit(int count) {
  // The lowest quality level keeps half of them.
  const int cap = Graphics::qualityLevel() <= 1 ? maxParticles / 2 : maxParticles;
  const Transform& t = transform();
  const glm::vec3 origin = t.position();
  const glm::quat rotation = t.rotation();
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < cap; ++i) {
    Random& r = random();
    const float tilt = glm::radians(r.range(0.0f, spread));
    const float turn = r.range(0.0f, glm::two_pi<float>());
    // A unit vector tilted from +y by up to `spread` degrees, then turned about y; the object's
    // rotation is applied below, so a spread of 0 follows its up axis.
    const glm::vec3 dir(std::sin(tilt) * std::cos(turn), std::cos(tilt),
                        std::sin(tilt) * std::sin(turn));
    // The default lifetime of 1.5 gives 1.125 to 1.875 seconds, so a burst does not vanish all at
    // once.
    const float life = lifetime * r.range(0.75f, 1.25f);
    particles_.push_back({origin, rotation * dir * speed * r.range(0.7f, 1.3f), 0.0f, life});
  }
}

void ParticleEmitter::onUpdate() {
  const float dt = world().time().deltaTime();
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  if (emitting) {
    // At rate 20 and steps of 0.016 s this grows by 0.32: the fourth update reaches 1.28, makes
    // one particle and carries 0.28. Whole particles refused by the cap are dropped, not owed.
    owed_ += rate * dt;
    const int n = static_cast<int>(owed_);
    owed_ -= static_cast<float>(n);
    emit(n);
  }
  if (destroyWhenDone && !emitting && particles_.empty()) world().destroy(object());
}

ENG_COMPONENT(ParticleEmitter, order::Late) {
  t.field("emitting", &ParticleEmitter::emitting, "keeps making particles at `rate`");
  t.field("rate", &ParticleEmitter::rate, "particles a second while emitting");
  t.field("burst", &ParticleEmitter::burst, "particles made at once at start");
  t.field("lifetime", &ParticleEmitter::lifetime, "seconds a particle lives");
  t.field("speed", &ParticleEmitter::speed, "initial speed, world units a second");
  t.field("spread", &ParticleEmitter::spread, "degrees around the object's up axis");
  t.field("gravity", &ParticleEmitter::gravity, "acceleration, world units a second squared");
  t.field("startSize", &ParticleEmitter::startSize, "world units");
  t.field("endSize", &ParticleEmitter::endSize, "world units");
  t.field("startColor", &ParticleEmitter::startColor, "r g b a at birth");
  t.field("endColor", &ParticleEmitter::endColor, "r g b a at death");
  t.field("maxParticles", &ParticleEmitter::maxParticles, "most alive at once");
  t.field("additive", &ParticleEmitter::additive, "adds light (fire) instead of covering");
  t.field("destroyWhenDone", &ParticleEmitter::destroyWhenDone, "the object goes after its burst");
}

}  // namespace eng
