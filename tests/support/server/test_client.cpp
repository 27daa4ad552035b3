/*
 * Builds the login requests and carries frames over the blocking socket, sorting pushes from
 * replies.
 */
#include "support/server/test_client.h"

namespace test {

using namespace game;

proto::C2S_Login LoginRequest(std::string account, std::string client_secret) {
  proto::C2S_Login request;
  request.set_msg_version(MessageHandleTypes::GetVersion());
  request.set_token(std::move(account));
  request.set_device_id(std::move(client_secret));
  return request;
}

proto::C2S_ReLogin ReLoginRequest(std::string account, std::string session_key, std::string client_secret) {
  proto::C2S_ReLogin request;
  request.set_token(std::move(account));
  request.set_session(std::move(session_key));
  request.set_device_id(std::move(client_secret));
  return request;
}

Message TestClient::FrameOf(const ProtoMessage& request) {
  return ProtoTool::Create(MessageClass::Request, next_seq_index_++, ContentType::Protobuf, request);
}

// The first frame that is neither a Task nor a Notify is taken as the answer, without comparing
// sequence indices, so requests go one at a time. Pushes met on the way are kept in the order of
// arrival for Pushes to pick from.
Message TestClient::Exchange(const Message& frame) {
  socket.Write(frame.ToBytes());
  while (std::optional<Message> received = socket.ReadFrame()) {
    if (received->Class != MessageClass::Task && received->Class != MessageClass::Notify) return *received;
    pushes.push_back(*received);
  }
  throw std::runtime_error("the server has ended the connection");
}

}  // namespace test
