#pragma once
// A rising building: climbs out of the ground over its build time, then is
// replaced by the finished building.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

class GestionBatiment : public eng::Behaviour {
 public:
  float time4Build = 0;        // seconds left (template)
  float profondeur = 0;        // height of the base below the ground; starts negative (template)
  int32_t numeroBatiment = 0;  // handed on to the finished building (template)
  float hauteur = 0;           // distance to climb
  float timeTmp = 0;           // total rise time
  eng::Template prefab4End;    // the finished building (template)
  eng::Ref<eng::Object> myTransform;

  void onStart() override;
  void onUpdate() override;

  // The kind a finished template stands for: its name, the last part of its
  // resource path, without surrounding blanks ("BatimentPrefab/SawHill" is "SawHill").
  static std::string nameOf(const eng::Template& tmpl);

 private:
  void finish();
  bool finished_ = false;  // the finished building has taken its place
};
