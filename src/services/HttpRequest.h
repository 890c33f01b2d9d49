#pragma once
// One HTTP GET whose completion the frame loop polls. The start-up
// controller asks IsDone() once per frame and gives up on its own clock, so
// a request never blocks a frame. CurlRequest is the real one; tests supply
// their own. Owned by whoever started it; dropping it abandons the transfer.
#include <cstddef>
#include <memory>
#include <string>

namespace letterfall {

class HttpRequest {
 public:
  static constexpr size_t kDefaultMaxBytes = 1 << 20;

  // The platform's GET, started at once: CurlRequest on the desktop,
  // FetchRequest in the browser. Same limits on both: http and https only,
  // 2xx answers only, at most `maxBytes` of body, the whole transfer within
  // `timeoutSeconds`.
  static std::unique_ptr<HttpRequest> Start(const std::string& url, double timeoutSeconds,
                                            size_t maxBytes = kDefaultMaxBytes);

  virtual ~HttpRequest() = default;
  virtual bool IsDone() const = 0;
  // Done with a 2xx answer and a body within the size limit.
  virtual bool Succeeded() const = 0;
  // The answer's body (meaningful once IsDone()).
  virtual std::string Body() const = 0;
  // Why it failed ("" while running or after success).
  virtual std::string Error() const = 0;
};

}  // namespace letterfall
