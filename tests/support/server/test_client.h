#pragma once

#include <string>
#include <vector>

#include "engine/platform/device.h"
#include "game/net/wire/message_handle_types.h"
#include "game/net/wire/proto_tool.h"
#include "game/net/wire/services.h"
#include "support/server/raw_socket.h"

namespace test {

// The messages of one type among the frames.
template <class T>
std::vector<T> MessagesOf(const std::vector<game::Message>& frames) {
  std::vector<T> messages;
  for (const game::Message& frame : frames) {
    if (frame.Flag != game::MessageHandleTypes::GetIndex<T>()) continue;
    messages.push_back(*game::ProtoTool::GetContentFromMessage<T>(frame));
  }
  return messages;
}

// By default from the client of this installation, as the game's own login is.
proto::C2S_Login LoginRequest(std::string account, std::string client_secret = engine::InstallId());
// Resumes the login whose session key it brings.
proto::C2S_ReLogin ReLoginRequest(std::string account, std::string session_key,
                                  std::string client_secret = engine::InstallId());

// A client with no game behind it, for testing the server's rules.
class TestClient {
 public:
  explicit TestClient(uint16_t port) : socket(RawSocket::ConnectTo(port)) {}

  // Sends a request and waits for its reply.
  template <class Request>
  game::ReplyTo<Request> Ask(const Request& request) {
    return game::ProtoTool::GetContentFromMessage<game::ReplyTo<Request>>(Exchange(FrameOf(request))).value();
  }

  // The pushes of one type so far.
  template <class Push>
  std::vector<Push> Pushes() {
    CatchUp();
    return MessagesOf<Push>(pushes);
  }

  // A Request frame with the next sequence index.
  game::Message FrameOf(const game::ProtoMessage& request);
  // Sends a frame, and gives the next one that is not a push. Throws if the connection ends first.
  game::Message Exchange(const game::Message& frame);
  // Receives all that the server has sent.
  void CatchUp() { Exchange(game::MakePing(0)); }

  RawSocket socket;
  std::vector<game::Message> pushes;

 private:
  int32_t next_seq_index_ = 0;
};

}  // namespace test
