// The vocabulary that all game code is written in.
#pragma once

#include "engine/base/checked.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/base/records/fields.h"
#include "engine/base/signal.h"

namespace game {
using namespace engine;
}
