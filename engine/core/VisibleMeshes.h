#pragma once
// What a camera sees of the world's meshes: the active, enabled mesh
// renderers whose mesh's bounding sphere meets the camera's view, in creation
// order, each with the mesh to draw (the filter's distant mesh from its
// `distantFrom` on). The drawing back end draws exactly these, so a frame
// costs what is on screen.
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Bounds.h"
#include "engine/core/Mesh.h"

namespace eng {

class Camera;
class MeshRenderer;
class World;

struct VisibleMesh {
  const MeshRenderer* renderer = nullptr;
  const MeshPtr* mesh = nullptr;            // held by the renderer's MeshFilter
  const glm::mat4* localToWorld = nullptr;  // of the renderer's object
  float depth = 0.0f;  // the object's origin along the camera's forward, world units
};

class VisibleMeshes {
 public:
  // The renderers seen now; valid until the next call or until an object
  // changes or goes (collect and draw in the same phase).
  const std::vector<VisibleMesh>& collect(const World& world, const Camera& camera);

 private:
  struct Bounds {
    std::weak_ptr<const Mesh> mesh;  // whose entry this is (keeps its address from reuse)
    Sphere sphere;                   // in the mesh's own space
    bool drawable = false;           // it has triangles
  };
  // Measured on first sight; read without touching the mesh itself, since
  // a frame goes through thousands of renderers.
  const Bounds& boundsOf(const MeshPtr& mesh);

  std::unordered_map<const Mesh*, Bounds> bounds_;  // measured once per mesh
  std::vector<VisibleMesh> visible_;
  unsigned calls_ = 0;
};

}  // namespace eng
