#pragma once
// Marks an object as a member of a scene group (no behaviour).
#include "engine/core/Behaviour.h"

class qb_Object : public eng::Behaviour {};
