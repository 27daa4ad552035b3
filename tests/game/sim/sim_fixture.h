/*
 * Gives simulation tests their tables, castle and perception, declared in that order because per
 * comes from castle.
 */
#pragma once

#include "support/engine/engine_harness.h"
#include "support/game/fake_castle.h"
#include "support/game/test_tables.h"

namespace test {

class SimTest : public EngineTest {
 protected:
  TestTables tables;
  FakeCastle castle{*clock};
  sim::CastlePerception& per = castle.Per();
};

}  // namespace test
