// Any bytes, into the receiving ends of the client and of the server.
#include <fuzzer/FuzzedDataProvider.h>
#include <google/protobuf/stubs/logging.h>

#include <cstdlib>

#include "engine/base/log.h"
#include "game/net/wire/message_json.h"
#include "game/net/wire/proto_tool.h"
#include "server/realm.h"
#include "server/server.h"

namespace {

using namespace game;

constexpr int32_t kFirstId = 10001;
constexpr int32_t kLastId = 10409;

// What decodes can be logged and sent on.
void Decode(const Message& frame) {
  std::unique_ptr<ProtoMessage> message;
  try {
    message = ProtoTool::GetMessage(frame);
  } catch (const ProtocolError&) {
    return;
  }
  MessageToLogText(*message);
  // This second decoding stands outside the try, so a message that was read once but cannot be
  // read again from its own Protobuf form ends the run as a crash.
  ProtoTool::GetMessage(ProtoTool::Create(frame.Class, frame.SeqIndex, ContentType::Protobuf, *message));
}

void ReceiveAsClient(std::string_view bytes, size_t piece) {
  MessageStream stream;
  // A piece must be at least 1, or the loop would never advance. With 7 bytes and a piece of 3 the
  // stream gets 3, 3 and 1, since substr stops at the end.
  for (size_t at = 0; at < bytes.size(); at += piece) {
    stream.Write(bytes.substr(at, piece));
    // One piece may complete several frames, so the stream is emptied before the next piece is
    // written.
    while (true) {
      std::optional<Message> frame;
      try {
        frame = stream.Read();
      } catch (const ProtocolError&) {
        return;
      }
      if (!frame) break;
      TicksOfPing(*frame);
      Decode(*frame);
    }
  }
}

class MuteSession : public server::Session {
  void HangUp() override {}
  void Write(std::string_view) override {}
};

// The server may refuse anything, but no rule may fail, and a bystander keeps the connection.
void ReceiveAsServer(std::string_view bytes, bool log_in) {
  // Declared first and so destroyed last: an error logged while the realm and the sessions are
  // torn down aborts as well.
  const engine::LogListener watch([](engine::LogLevel level, std::string_view) {
    if (level >= engine::LogLevel::kError) std::abort();
  });
  static const server::ServerOptions kOptions{.clock = std::make_shared<engine::ManualClock>()};
  server::Realm realm(kOptions);
  const auto session = std::make_shared<MuteSession>();
  const auto bystander = std::make_shared<MuteSession>();
  realm.Join(session);
  realm.Join(bystander);
  if (log_in) session->player_id = realm.FoundPlayer("ada");
  realm.Receive(*session, bytes);
  if (!bystander->is_open) std::abort();
}

// Sound headers, which chance seldom makes, round bodies of any bytes.
std::string WellFramed(FuzzedDataProvider& data) {
  std::string bytes;
  while (data.remaining_bytes() > 0) {
    // The braces make the fields take their bytes in order from left to right, so a saved input
    // builds the same frames again.
    bytes += Message{MessageClass::Request, data.ConsumeBool() ? ContentType::Json : ContentType::Protobuf,
                     data.ConsumeIntegralInRange(kFirstId, kLastId), data.ConsumeIntegral<int8_t>(),
                     data.ConsumeRandomLengthString()}
                 .ToBytes();
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  const google::protobuf::LogSilencer silence;
  engine::SetConsoleLogLevel(engine::LogLevel::kError);
  FuzzedDataProvider data(input, size);
  const bool log_in = data.ConsumeBool();
  // The sum is an int, so a byte of 255 gives 256 and a byte of 0 gives 1.
  const size_t piece = data.ConsumeIntegral<uint8_t>() + 1;
  const std::string bytes = data.ConsumeBool() ? WellFramed(data) : data.ConsumeRemainingBytesAsString();
  ReceiveAsClient(bytes, piece);
  ReceiveAsServer(bytes, log_in);
  return 0;
}
