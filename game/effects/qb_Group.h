#pragma once
// A named group of scene objects under this object. The flags are kept for
// whoever reads them; they change nothing by themselves.
#include <string>

#include "engine/core/Behaviour.h"

class qb_Group : public eng::Behaviour {
 public:
  std::string groupName;
  bool visible = true;
  bool frozen = false;

  // Makes the object a child of the group's object, where it stands in the world.
  void AddObject(eng::Object& newObject);
  void Hide() { visible = false; }
  void Show() { visible = true; }
  void Freeze() { frozen = true; }
  void UnFreeze() { frozen = false; }
  // Destroys the group's object (and so its members) at the end of this frame.
  void CleanUp();
};
