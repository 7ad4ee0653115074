#pragma once
// Reports one usage record to the statistics server each time its scene
// starts: the player's random identifier, platform, graphics device, level,
// version and language. Fire and forget: the answer is dropped. Main thread only.
#include "engine/core/Behaviour.h"
#include "engine/core/Sequence.h"
#include "engine/web/WebForm.h"

class SendStats : public eng::Behaviour {
 public:
  // Starts playVaskor.
  void onStart() override;

  // Posts the report and waits for its end; a failure is dropped.
  eng::Sequence playVaskor();

  // The report's form, fields in the server's order, from the state of now.
  static eng::WebForm statsForm();
};
