#pragma once
// An HTTP GET run by libcurl on a worker thread of its own. The main thread
// only polls IsDone(); the body is handed over under a lock once the
// transfer ends. Dropping the request aborts a transfer still running (the
// worker checks an abort flag in libcurl's progress callback) and waits for
// the worker, which then returns within a fraction of a second. Bodies
// larger than `maxBytes` are refused, so a hostile server cannot fill memory.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "services/HttpRequest.h"

namespace letterfall {

class CurlRequest : public HttpRequest {
 public:
  // Starts at once. `timeoutSeconds` bounds the whole transfer inside libcurl
  // (a safety net: the game's own clock normally gives up first).
  CurlRequest(std::string url, double timeoutSeconds, size_t maxBytes = kDefaultMaxBytes);
  ~CurlRequest() override;
  CurlRequest(const CurlRequest&) = delete;
  CurlRequest& operator=(const CurlRequest&) = delete;

  bool IsDone() const override;
  bool Succeeded() const override;
  std::string Body() const override;
  std::string Error() const override;

  // Blocks until the transfer ends (tools and tests; the game polls instead).
  void WaitUntilDone() const;

 private:
  // Shared by the request and its worker, so either may end first.
  struct State {
    size_t maxBytes = 0;
    std::atomic<bool> abort{false};
    std::mutex mutex;
    std::condition_variable doneChanged;
    bool done = false;
    bool succeeded = false;
    std::string body;
    std::string error;
    std::string incoming;   // worker only
    bool tooLarge = false;  // worker only
  };
  static void Run(std::shared_ptr<State> state, std::string url, double timeoutSeconds);
  static size_t OnData(char* data, size_t size, size_t count, void* state);
  static int OnProgress(void* state, long long, long long, long long, long long);

  std::shared_ptr<State> state_;
  std::thread worker_;
};

}  // namespace letterfall
