#include "game/match/Buildabled.h"

#include "engine/ui/UiSystem.h"

#include <optional>

#include "engine/core/Camera.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UiSystem.h"
#include "game/ExecutionOrder.h"
#include "game/match/MatchState.h"
#include "game/units/PhysicsLayers.h"

namespace {

constexpr glm::vec4 kRed{1, 0, 0, 0.5f};
constexpr glm::vec4 kGreen{0, 1, 0, 0.5f};

void paint(eng::Object& o, const eng::Material& mat) {
  // Each renderer keeps its own material, so other buildings of the model stay as they are.
  for (eng::MeshRenderer* r : o.getAll<eng::MeshRenderer>()) {
    r->material.color = mat.color;
    r->material.transparent = mat.transparent;
  }
  for (eng::Object* child : o.children()) paint(*child, mat);
}

}  // namespace

void Buildabled::tint(bool green) {
  mat.color = green ? kGreen : kRed;
  mat.transparent = true;
  paint(object(), mat);
}

void Buildabled::onStart() {
  tint(false);
}

void Buildabled::onUpdate() {
  const glm::vec2 pointer = eng::Input::mousePosition();
  mouvePos = glm::vec3(pointer, 0);
  if (initPos) {
    // A new order: what the ghost learnt at the last place says nothing of this one.
    initPos = false;
    colliderOK = 0;
    navmeshOK = false;
  }

  buildable = navmeshOK && colliderOK > 5;
  if (buildable != oldBuildable) {
    oldBuildable = buildable;
    tint(buildable);
  }

  // The top of the screen holds the buttons (the confirm among them): pressing
  // there, or on any button of the screen, leaves the ghost where it stands
  // and tells whether it may be built.
  if (mouvePos.y > topOfScreen * static_cast<float>(eng::screen().height) ||
      eng::UiSystem::of(world()).isPointerOverControl()) {
    MatchState::cleanArea = buildable;
  } else if (const eng::Camera* camera = eng::Camera::main()) {
    const std::optional<eng::RaycastHit> hit =
        eng::Physics::of(world()).raycastFromScreen(*camera, pointer, rayLength, layerMask);
    if (hit) {
      transform().setPosition(hit->point);
      MatchState::buildPos = {hit->point.x, hit->point.z};
      navmeshOK = eng::Navigation::of(world())
                      .samplePosition(transform().position(), navigationReach)
                      .has_value();
    }
  }

  // A desktop confirms with the mouse button that moves the ghost, so it may
  // confirm wherever the ghost stands.
  if (!eng::Input::hasOnScreenKeyboard()) MatchState::cleanArea = buildable;
}

void Buildabled::onTriggerStay(eng::Collider& other) {
  // Only an unbroken run of ground contacts makes the place buildable.
  if (other.object().layer() == layer::Ground)
    colliderOK += 1;
  else
    colliderOK = 0;
}

ENG_COMPONENT(Buildabled, order::Control) {
  t.field("layerMask", &Buildabled::layerMask, "layers the placement ray may hit (the ground)");
  t.field("oldBuildable", &Buildabled::oldBuildable, "buildable when the colour was last set");
  t.field("colliderOK", &Buildabled::colliderOK, "contact reports with the ground in a row");
  t.field("navmeshOK", &Buildabled::navmeshOK, "within 1 unit of the walkable surface");
  t.field("buildable", &Buildabled::buildable, "the ordered building may stand here");
}
