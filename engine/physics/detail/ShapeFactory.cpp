/*
 * Turns a shape description into a Bullet shape. Box, sphere and capsule are built outright; a
 * mesh shape is a thin scaled wrapper around a triangle tree that is looked up, or made, in a
 * cache of weak pointers. The colliders holding meshData keep that tree alive.
 */
#include "engine/physics/detail/ShapeFactory.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include "engine/physics/detail/Convert.h"

namespace eng::detail {

MeshShapeData::MeshShapeData(MeshPtr mesh) : mesh_(std::move(mesh)) {
  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(mesh_->triangleCount());
  // Bullet reads the arrays and never writes them; indices fit in an int.
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh_->indices.data());
  // Three packed indices make a triangle, so triangle 2 starts at index 6, byte 24.
  part.m_triangleIndexStride = 3 * sizeof(uint32_t);
  part.m_indexType = PHY_INTEGER;
  part.m_numVertices = static_cast<int>(mesh_->positions.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh_->positions.data());
  part.m_vertexStride = sizeof(glm::vec3);
  part.m_vertexType = PHY_FLOAT;
  triangles_ = std::make_unique<btTriangleIndexVertexArray>();
  triangles_->addIndexedMesh(part, PHY_INTEGER);
  // The flags ask for compressed bounds and for the tree to be built right away. The shape keeps a
  // plain pointer to triangles_, which must outlive its use.
  shape_ = std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), true, true);
}

MeshShapeData::~MeshShapeData() = default;

std::unique_ptr<btCollisionShape> ShapeFactory::build(const ShapeDesc& d, const MeshPtr& mesh,
                                                      std::shared_ptr<MeshShapeData>& meshData) {
  meshData.reset();
  switch (d.kind) {
    case ShapeDesc::Kind::None:
      return nullptr;
    case ShapeDesc::Kind::Box:
      return std::make_unique<btBoxShape>(bt(d.halfExtents));
    case ShapeDesc::Kind::Sphere:
      return std::make_unique<btSphereShape>(d.radius);
    case ShapeDesc::Kind::Capsule:
      if (d.axis == 0) return std::make_unique<btCapsuleShapeX>(d.radius, d.height);
      if (d.axis == 2) return std::make_unique<btCapsuleShapeZ>(d.radius, d.height);
      return std::make_unique<btCapsuleShape>(d.radius, d.height);
    case ShapeDesc::Kind::Mesh: {
      // The description holds just the mesh's address, so a missing or different mesh yields no
      // shape.
      if (!mesh || mesh.get() != d.mesh) return nullptr;
      auto& slot = meshes_[mesh.get()];
      // An absent or expired entry locks to null, and the tree is then built anew.
      meshData = slot.lock();
      if (!meshData) {
        meshData = std::make_shared<MeshShapeData>(mesh);
        slot = meshData;
      }
      // Forget meshes no collider uses any more (cheap: meshes are few).
      std::erase_if(meshes_, [](const auto& e) { return e.second.expired(); });
      // The wrapper points at the shared shape without owning it: the caller must hold meshData
      // for as long as it uses the result.
      return std::make_unique<btScaledBvhTriangleMeshShape>(&meshData->shape(), bt(d.scale));
    }
  }
  return nullptr;
}

}  // namespace eng::detail
