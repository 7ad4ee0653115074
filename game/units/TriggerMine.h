#pragma once
// Marks a mine's trigger object, the one Peons are sent to and whose name,
// "TriggerMine", selection and the Peons look for.
#include "engine/core/Behaviour.h"

class TriggerMine : public eng::Behaviour {};
