#pragma once
// Builds Bullet shapes from shape descriptions. Triangle meshes are expensive
// to prepare, so colliders of the same mesh share one tree of triangles and
// differ only by their scale.
#include <btBulletCollisionCommon.h>

#include <memory>
#include <unordered_map>

#include "engine/core/Mesh.h"
#include "engine/physics/detail/ShapeDesc.h"

namespace eng::detail {

// The triangles of one mesh, shared by every collider that uses it.
class MeshShapeData {
 public:
  explicit MeshShapeData(MeshPtr mesh);
  ~MeshShapeData();
  MeshShapeData(const MeshShapeData&) = delete;
  MeshShapeData& operator=(const MeshShapeData&) = delete;
  btBvhTriangleMeshShape& shape() { return *shape_; }

 private:
  MeshPtr mesh_;  // the arrays below point into it
  std::unique_ptr<btTriangleIndexVertexArray> triangles_;
  std::unique_ptr<btBvhTriangleMeshShape> shape_;
};

class ShapeFactory {
 public:
  // A shape for desc (nullptr for Kind::None); a mesh shape also sets meshData.
  std::unique_ptr<btCollisionShape> build(const ShapeDesc& desc, const MeshPtr& mesh,
                                          std::shared_ptr<MeshShapeData>& meshData);

 private:
  std::unordered_map<const Mesh*, std::weak_ptr<MeshShapeData>> meshes_;
};

}  // namespace eng::detail
