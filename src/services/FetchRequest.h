#pragma once
// An HTTP GET run by the browser's fetch, for the browser build. The frame
// loop polls IsDone() as with CurlRequest, and the same limits hold: only
// http and https, a 2xx answer, a body of at most `maxBytes` (counted while
// it streams in; a larger one is cancelled), the whole transfer within
// `timeoutSeconds` (aborted then). Dropping the request aborts the transfer.
#include <cstddef>
#include <string>

#include "services/HttpRequest.h"

namespace letterfall {

class FetchRequest : public HttpRequest {
 public:
  FetchRequest(const std::string& url, double timeoutSeconds, size_t maxBytes = kDefaultMaxBytes);
  ~FetchRequest() override;
  FetchRequest(const FetchRequest&) = delete;
  FetchRequest& operator=(const FetchRequest&) = delete;

  bool IsDone() const override;
  bool Succeeded() const override;
  std::string Body() const override;
  std::string Error() const override;

 private:
  // Takes the page's result once it is there.
  void Collect() const;

  int id_ = 0;  // the page's transfer, 0 when none was started
  mutable bool done_ = false;
  mutable bool succeeded_ = false;
  mutable std::string body_;
  mutable std::string error_;
};

}  // namespace letterfall
