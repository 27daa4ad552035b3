// Receiving and dispatching pushes, against the least that could be done: reading the same bytes and parsing them.
#include <benchmark/benchmark.h>

#include <cstring>
#include <thread>

#include "bench/support/ratios.h"
#include "game/net/frame_handlers.h"
#include "game/net/wire/proto_tool.h"
#include "support/server/raw_socket.h"

namespace bench {
namespace {

using namespace game;

constexpr int kPushes = 100'000;

// Messages that the game takes no push of stand in for those that it does: one as small as a message gets, and one
// with a whole building in it.
using SmallPush = proto::C2S_BuildingInfo;
using BuildingPush = proto::S2C_ConstructBuilding;

// Both overloads must stand above PushBytes: the messages live in another namespace, so a Fill
// declared after the template would not be found when it is instantiated.
void Fill(SmallPush& push, int i) { push.set_id(i); }

void Fill(BuildingPush& push, int i) {
  proto::BuildingInfo& building = *push.mutable_building();
  building.set_id(i);
  building.set_config_id(1001);
  building.set_level(3);
  building.set_status(proto::UP);
  building.set_start_time(ManualClock::kDefaultStart);
  building.set_end_time(ManualClock::kDefaultStart + i);
  building.mutable_position()->set_rotation(proto::R90);
  building.mutable_position()->mutable_pos()->set_x(i % 100);
}

// Packs all the pushes into one string, each with its number as the sequence index. The last one
// carries 99999, which is how the client's loop knows that everything has arrived.
template <class Push>
std::string PushBytes() {
  std::string bytes;
  for (int i = 0; i < kPushes; ++i) {
    Push push;
    Fill(push, i);
    bytes += ProtoTool::Create(MessageClass::Task, i, ContentType::Protobuf, push).ToBytes();
  }
  return bytes;
}

// Does no work of its own; it only keeps the compiler from dropping the message, so the time
// measured is that of receiving, parsing and dispatching.
template <class Push>
class UsingHandler : public TaskHandler<Push> {
  void DoTask(const Push& push) override { benchmark::DoNotOptimize(&push); }
};
SERVER_TASK(UsingHandler<SmallPush>);
SERVER_TASK(UsingHandler<BuildingPush>);

struct LastTask : ITaskSeqHandler {
  void SetLastSeqIndex(int32_t value) override { index = value; }
  int32_t index = -1;
};

template <class Push>
void PushesThroughTheClient(benchmark::State& state) {
  const std::string bytes = PushBytes<Push>();
  const auto listener = test::RawSocket::Listen();
  // Declared ahead of the client, so that it outlives the handler that writes to it.
  LastTask last;
  USocketClient client("127.0.0.1", listener.Port());
  client.RegisterHandler(MessageClass::Task, MakeShared<TaskMessageHandler>(last));
  client.Connect();
  const auto peer = listener.Accept();
  for (auto _ : state) {
    // Writes from a thread of its own, since a write larger than the socket's buffers blocks until
    // this thread reads. The jthread joins at the end of the iteration, so two writers never
    // overlap.
    const std::jthread writer([&] { peer.Write(bytes); });
    // The index goes back to -1 first: the iteration before left it at 99999, and the loop would
    // end without a single Update.
    for (last.index = -1; last.index != kPushes - 1; std::this_thread::yield()) client.Update();
  }
}
BENCHMARK(PushesThroughTheClient<SmallPush>)->UseRealTime()->Unit(benchmark::kMillisecond)->Apply(AsRatio);
BENCHMARK(PushesThroughTheClient<BuildingPush>)->UseRealTime()->Unit(benchmark::kMillisecond)->Apply(AsRatio);

template <class Push>
void PushesFromABareSocket(benchmark::State& state) {
  const std::string bytes = PushBytes<Push>();
  const auto listener = test::RawSocket::Listen();
  const auto socket = test::RawSocket::ConnectTo(listener.Port());
  const auto peer = listener.Accept();
  for (auto _ : state) {
    const std::jthread writer([&] { peer.Write(bytes); });
    const std::string received = socket.Read(bytes.size());
    // The body's size is in the last four bytes of the header, and memcpy reads it at any
    // alignment. A body of 10 bytes puts the next frame HEAD_LENGTH + 10 further on. The walk ends
    // by landing exactly on the end, so the bytes must be whole frames.
    for (const char* frame = received.data(); frame != received.data() + received.size();) {
      const char* body = frame + Message::HEAD_LENGTH;
      int32_t size;
      std::memcpy(&size, body - sizeof size, sizeof size);
      Push push;
      benchmark::DoNotOptimize(push.ParseFromArray(body, size));
      frame = body + size;
    }
  }
}
BENCHMARK(PushesFromABareSocket<SmallPush>)->UseRealTime()->Unit(benchmark::kMillisecond)->Apply(AsRatio);
BENCHMARK(PushesFromABareSocket<BuildingPush>)->UseRealTime()->Unit(benchmark::kMillisecond)->Apply(AsRatio);

}  // namespace
}  // namespace bench
