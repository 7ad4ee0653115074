#pragma once
// The 32x32 layer matrix and the broadphase filter that decides which pairs of
// collision objects Bullet tests at all. A pair is tested when its layers are
// not ignored, its objects have different owners, and one side is a trigger or
// a dynamic body: triggers meet static scenery too (Bullet's own filter would
// drop those pairs), while two static or kinematic solids never need a test.
#include <btBulletCollisionCommon.h>

#include <array>
#include <cstdint>

namespace eng::detail {

struct Participant;

class LayerFilter : public btOverlapFilterCallback {
 public:
  LayerFilter();
  void ignore(int a, int b, bool ignored);
  bool ignored(int a, int b) const { return !((collides_[a] >> b) & 1u); }
  // Grows on every change of the matrix.
  uint64_t revision() const { return revision_; }

  static bool meet(const Participant& a, const Participant& b, const LayerFilter& layers);
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

 private:
  std::array<uint32_t, 32> collides_;  // bit b of row a: layers a and b meet
  uint64_t revision_ = 0;
};

}  // namespace eng::detail
