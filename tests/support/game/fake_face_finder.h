// A face finder for a test, in place of a device's.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "game/avatar/face/face_detection.h"

namespace test {

// It keeps what it was asked, and answers when the test says so. It is the game's until the test takes it back.
class FakeFinder : public game::FaceDetector {
 public:
  struct Request {
    int type;
    std::string path, object, method;
  };
  using Requests = std::vector<Request>;

  // Installs one, whose requests the result collects.
  static std::shared_ptr<Requests> Install() {
    auto requests = std::make_shared<Requests>();
    game::DetectFaceIosCppBridge::SetDetector(std::make_unique<FakeFinder>(requests));
    return requests;
  }
  static void Uninstall() { game::DetectFaceIosCppBridge::SetDetector(nullptr); }

  explicit FakeFinder(std::shared_ptr<Requests> requests) : requests_(std::move(requests)) {}
  void Detect(int type, const std::string& path, std::string_view object, std::string_view method) override {
    requests_->push_back({type, path, std::string(object), std::string(method)});
  }
  // As a device does: the named message to the named object.
  static void Answer(const Request& request, std::string_view landmarks) {
    const engine::Ref<engine::Node> receiver = engine::FindNode(request.object);
    ASSERT_TRUE(receiver) << request.object;
    receiver->Send(request.method, landmarks);
  }

 private:
  std::shared_ptr<Requests> requests_;
};

}  // namespace test
