#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Only http and https are spoken, and certificates are checked.
struct HttpRequest {
  using Form = std::vector<std::pair<std::string, std::string>>;

  std::string url;
  // With a form it is a POST, and otherwise a GET.
  std::optional<Form> form;
  // Sent as "name: value"; one whose name or value holds a line break is left out.
  std::vector<std::pair<std::string, std::string>> headers;
  std::chrono::milliseconds time_limit = std::chrono::seconds(20);
  size_t size_limit = 16 << 20;
};

struct HttpResponse {
  // Empty on success. A status of 400 or more is an error too.
  std::string error;
  int status = 0;
  std::string body;
};

// A request that is worked on at the start of each frame. Can be awaited. Dropping the last copy cancels it.
class Download {
 public:
  explicit Download(const HttpRequest& request);

  bool IsDone() const;
  const HttpResponse& Response() const;

  // Blocks until no download is under way. For tests, whose frames are quicker than any network.
  static void FinishAll();

 private:
  class Transfer;
  std::shared_ptr<Transfer> transfer_;
};

// Blocks until the response is there. For threads other than the main one.
HttpResponse Fetch(const HttpRequest& request);

}  // namespace engine
