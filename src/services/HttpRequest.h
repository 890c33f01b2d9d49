#pragma once
// One HTTP GET whose completion the frame loop polls. The start-up
// controller asks IsDone() once per frame and gives up on its own clock, so
// a request never blocks a frame. CurlRequest is the real one; tests supply
// their own. Owned by whoever started it; dropping it abandons the transfer.
#include <memory>
#include <string>

namespace letterfall {

class HttpRequest {
 public:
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
