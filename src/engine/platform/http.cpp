/*
 * Sends HTTP requests through curl in two ways that share one setup. Fetch blocks until the answer
 * is there, while a Download advances a little in each input phase of the frame loop. Either way
 * the body gathers in the response as it arrives, and Conclude then adds the status and any error.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>

#include "engine/base/global.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kFirstErrorStatus = 400;
constexpr int kPollMilliseconds = 100;

// One request, set up for curl.
class Exchange {
 public:
  // The handle is made by its member initialiser, so it exists before this body runs, and Encode
  // can already use it.
  explicit Exchange(const HttpRequest& request) : size_limit_(request.size_limit) {
    curl_easy_setopt(handle_, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(request.time_limit.count()));
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
    // A server on this machine is reached directly, even if the environment names a proxy.
    if (IsLoopback(request.url)) curl_easy_setopt(handle_, CURLOPT_NOPROXY, "*");
    // Curl takes its own copy, as the encoded text is gone after this statement. Setting a body
    // also makes the request a POST.
    if (request.form) curl_easy_setopt(handle_, CURLOPT_COPYPOSTFIELDS, Encode(*request.form).c_str());
    for (const auto& [name, value] : request.headers) {
      // A line break in a header would start another header, so such a one is left out, as is one
      // whose name is empty or holds a colon.
      if ((name + value).find_first_of("\r\n") != std::string::npos || name.empty() ||
          name.find(':') != std::string::npos)
        continue;
      headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());
    }
    if (headers_) curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_);
  }
  // Curl holds a pointer to this object for Receive, so it must stay where it is.
  Exchange(const Exchange&) = delete;
  Exchange& operator=(const Exchange&) = delete;
  ~Exchange() {
    // The handle goes first, because it refers to the list of headers without owning it.
    curl_easy_cleanup(handle_);
    curl_slist_free_all(headers_);
  }

  CURL* Handle() const { return handle_; }

  void Conclude(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // Receive causes this error by refusing bytes beyond the limit. An error status such as 404 is
    // reported too, but the body that came with it is kept.
    if (result == CURLE_WRITE_ERROR) {
      response.error = "The response is too large";
    } else if (result != CURLE_OK) {
      response.error = curl_easy_strerror(result);
    } else if (status >= kFirstErrorStatus) {
      response.error = fmt::format("HTTP status {}", status);
    }
  }

  HttpResponse response;

 private:
  static bool IsLoopback(const std::string& url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* exchange) {
    auto& self = *static_cast<Exchange*>(exchange);
    // Taking fewer bytes than offered makes curl stop. With a limit of 1000 and 900 held, a piece
    // of 200 is refused whole, while one of 100 still fits.
    if (self.response.body.size() + count > self.size_limit_) return 0;
    self.response.body.append(bytes, count);
    return count;
  }

  std::string Escape(const std::string& text) const {
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(handle_, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped.get();
  }

  std::string Encode(const HttpRequest::Form& form) const {
    std::string body;
    for (const auto& [name, value] : form) body += (body.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
    return body;
  }

  CURL* handle_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
  size_t size_limit_;
};

}  // namespace

// Each has a curl driver of its own: there are never more than a few, and so none can outlive its driver.
class Download::Transfer : public Object {
 public:
  explicit Transfer(const HttpRequest& request) : exchange(request) {
    curl_multi_add_handle(driver_, exchange.Handle());
    OnPhase(Phase::kInput).Connect(*this, [this] { Poll(); });
    Global<Hurry>().Connect(*this, [this] { Finish(); });
  }
  ~Transfer() override {
    // Runs before the members are destroyed, so the request is detached while its handle still
    // exists.
    curl_multi_remove_handle(driver_, exchange.Handle());
    curl_multi_cleanup(driver_);
  }

  struct Hurry : Signal<> {};

  Exchange exchange;
  bool done = false;

 private:
  void Poll() {
    if (done) return;
    int count = 0;
    // Does only what is possible without waiting, so a frame is not held up by the network.
    curl_multi_perform(driver_, &count);
    if (const CURLMsg* message = curl_multi_info_read(driver_, &count)) {
      exchange.Conclude(message->data.result);
      done = true;
    }
  }

  void Finish() {
    // Sleeps until there is network activity, for at most kPollMilliseconds a round, rather than
    // spinning.
    for (Poll(); !done; Poll()) curl_multi_poll(driver_, nullptr, 0, kPollMilliseconds, nullptr);
  }

  CURLM* driver_ = curl_multi_init();
};

Download::Download(const HttpRequest& request) : transfer_(std::make_shared<Transfer>(request)) {}

bool Download::IsDone() const { return transfer_->done; }

// Until IsDone, the body may be partial and the status is not yet filled in.
const HttpResponse& Download::Response() const { return transfer_->exchange.response; }

void Download::FinishAll() { Global<Transfer::Hurry>().Emit(); }

HttpResponse Fetch(const HttpRequest& request) {
  Exchange exchange(request);
  exchange.Conclude(curl_easy_perform(exchange.Handle()));
  return std::move(exchange.response);
}

}  // namespace engine
