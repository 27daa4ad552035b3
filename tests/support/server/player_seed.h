#pragma once

#include <functional>

#include "server/rule.h"
#include "support/server/starter_ids.h"

namespace test {

class TestServer;

// Sets a player up, beginning with what any new one has: `server.Seed("ada").Gold(500).Building(kFountain)`.
// Each step is saved at once, and its pushes go out.
class PlayerSeed {
 public:
  PlayerSeed(TestServer& server, int64_t id) : server_(server), id_(id) {}

  PlayerSeed& With(const std::function<void(server::Context&)>& change);

  // Afterwards the player has exactly that many.
  PlayerSeed& Item(int32_t item, int64_t count);
  PlayerSeed& Gold(int64_t count) { return Item(kGold, count); }
  PlayerSeed& Diamonds(int64_t count) { return Item(kDiamond, count); }
  // One piece of gear of that kind, made with one property.
  PlayerSeed& Gear(int32_t item, proto::RiskerPropertyType property, int32_t value);
  // Raises the city, which brings the levels' rewards and features.
  PlayerSeed& Level(int32_t level);
  PlayerSeed& Feature(int32_t open_id);
  // A finished one, on the next free plot south of the village; the first plots are in the camera's view.
  PlayerSeed& Building(int32_t kind, int32_t level = 1);
  PlayerSeed& BuildingAt(int32_t kind, int32_t x, int32_t y, int32_t level = 1, proto::Rotation rotation = proto::R0);
  PlayerSeed& Risker(int32_t preset);
  // The adventurer sells in that shop, with `gold` made so far and the sale full `left_ms` from now.
  PlayerSeed& Selling(int64_t shop, int64_t risker, int64_t gold, int64_t left_ms);
  // The building's line `index` has made `item` with that adventurer, done 5 s ago and waiting to be collected.
  PlayerSeed& Made(int64_t building, int32_t index, int32_t item, int64_t risker);

  int64_t Id() const { return id_; }
  // Of the newest of that kind, or 0.
  int64_t BuildingId(int32_t kind);
  int64_t RiskerId(int32_t preset);

 private:
  TestServer& server_;
  int64_t id_;
};

}  // namespace test
