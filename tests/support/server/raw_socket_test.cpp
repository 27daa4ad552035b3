/*
 * Checks both limits of YieldUntil against a thread whose number of steps and pause between them
 * are chosen for each case. Every case has its own Crawler, which is joined at the end of its
 * block, so a case lasts as long as the crawl even when the wait gives up early.
 */
#include "support/server/raw_socket.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace test {
namespace {

using namespace std::chrono_literals;

// Long enough for a loaded machine to wake a sleeping thread.
constexpr Patience kShort{.still = 300ms, .longest = 5s};

// A thread that takes a step every so often, several times the patience in all, and is then done.
class Crawler {
 public:
  // The thread starts in the constructor's body, when the counters that it writes are already
  // initialised.
  explicit Crawler(int steps, std::chrono::milliseconds between) {
    thread_ = std::thread([=, this] {
      for (int step = 0; step < steps; ++step) {
        std::this_thread::sleep_for(between);
        ++steps_;
      }
      done_ = true;
    });
  }
  ~Crawler() { thread_.join(); }

  std::function<bool()> Done() {
    return [this] { return done_.load(); };
  }
  std::function<uint64_t()> Steps() {
    return [this] { return steps_.load(); };
  }

 private:
  std::atomic<uint64_t> steps_ = 0;
  std::atomic<bool> done_ = false;
  std::thread thread_;
};

TEST(YieldUntil, WaitsForAThreadThatCrawlsButFailsOneThatStandsStillOrNeverGetsThere) {
  {
    // The crawl takes at least 600 ms, twice what `still` allows, so the wait succeeds only
    // because each step renews it.
    Crawler crawler(60, 10ms);
    EXPECT_NO_THROW(YieldUntil(crawler.Done(), crawler.Steps(), kShort)) << "it moved every 10 ms";
  }
  {
    Crawler crawler(60, 10ms);
    EXPECT_THROW(YieldUntil(crawler.Done(), {}, kShort), std::runtime_error) << "without progress, the patience is all";
  }
  {
    // The count stays at 0 for a whole second, well past 300 ms.
    Crawler crawler(1, 1s);
    EXPECT_THROW(YieldUntil(crawler.Done(), crawler.Steps(), kShort), std::runtime_error) << "it stood still";
  }
  {
    Crawler crawler(60, 10ms);
    try {
      // With `longest` below `still`, only the overall limit can end this wait, and the message
      // confirms which one did.
      YieldUntil(crawler.Done(), crawler.Steps(), {.still = 300ms, .longest = 100ms});
      ADD_FAILURE() << "it kept on past the longest wait";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "another thread kept on and never got there");
    }
  }
}

}  // namespace
}  // namespace test
