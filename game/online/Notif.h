#pragma once
// Invites the player back: each start of its scene schedules one local
// notification for 24 hours later, in French on a French system and in
// English on any other. Earlier ones stay scheduled. Main thread only.
#include <chrono>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/notify/Notification.h"

class Notif : public eng::Behaviour {
 public:
  // The invitation for a system language (an ISO 639 code such as "fr"),
  // due at `fireTime`.
  static eng::Notification invitation(const std::string& languageCode,
                                      std::chrono::system_clock::time_point fireTime);

  void onStart() override;
};
