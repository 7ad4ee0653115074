#pragma once
// The game server's client: one component for the whole process, which posts
// a user request or a score report to the server and logs the answer. The
// first one made survives every scene load; copies in later scenes remove
// themselves. Answers change nothing. Main thread only.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/web/WebForm.h"

class Internet : public eng::Behaviour {
 public:
  // The surviving client; empty before the first one and after it is removed.
  static inline eng::Ref<Internet> instance;

  // Becomes the instance and is kept across scene loads, or removes a later copy.
  void onCreate() override;
  // Loads the stored data, wherever the client is first made.
  void onStart() override;

  // Posts the user request.
  void GetUser();
  // Posts a score report; timePlayed in whole seconds.
  void SendScore(int32_t score, int32_t coin, int32_t timePlayed);

  eng::Sequence RoutineGetUser();
  eng::Sequence RoutineSendScore(int32_t score, int32_t coin, int32_t timePlayed);

  // The two forms, fields in the server's order.
  static eng::WebForm userForm();
  static eng::WebForm scoreForm(int32_t score, int32_t coin, int32_t timePlayed);
};
