#pragma once
// Marks an object that holds scene groups (no behaviour).
#include "engine/core/Behaviour.h"

class qb_ObjectContainer : public eng::Behaviour {};
