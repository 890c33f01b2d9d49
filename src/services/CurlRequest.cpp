/*
 * Runs one HTTP transfer through libcurl on its own thread and lets the owner poll for the
 * outcome. The constructor starts the worker, the libcurl callbacks collect bytes and watch the
 * abort flag, and the end of Run publishes the result under the mutex that the getters also take.
 * Request and worker each hold a shared_ptr to the same State, so the memory lasts until the later
 * of the two is finished.
 */
#include "services/CurlRequest.h"

#include <curl/curl.h>

#include <mutex>

namespace letterfall {

namespace {

// libcurl's global set-up is not thread-safe; run it once, before any worker.
void EnsureCurlGlobal() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// FetchRequest.cpp defines this same function for the browser, so a build links one of the two
// files, not both.
std::unique_ptr<HttpRequest> HttpRequest::Start(const std::string& url, double timeoutSeconds,
                                                size_t maxBytes) {
  return std::make_unique<CurlRequest>(url, timeoutSeconds, maxBytes);
}

CurlRequest::CurlRequest(std::string url, double timeoutSeconds, size_t maxBytes)
    : state_(std::make_shared<State>()) {
  EnsureCurlGlobal();
  // Has to be set before the thread starts, because the worker reads it without the lock.
  state_->maxBytes = maxBytes;
  worker_ = std::thread(&CurlRequest::Run, state_, std::move(url), timeoutSeconds);
}

// A std::thread that is still joinable when destroyed terminates the program, so each path must
// either join or detach. Detaching works because Run is static and uses its own shared_ptr, never
// this object.
CurlRequest::~CurlRequest() {
  state_->abort = true;
  bool done;
  {
    std::lock_guard lock(state_->mutex);
    done = state_->done;
  }
  // A finished worker is about to return; a running one is left to notice
  // the abort flag, so a dropped request never stalls a frame.
  if (done)
    worker_.join();
  else
    worker_.detach();
}

bool CurlRequest::IsDone() const {
  std::lock_guard lock(state_->mutex);
  return state_->done;
}

bool CurlRequest::Succeeded() const {
  std::lock_guard lock(state_->mutex);
  return state_->done && state_->succeeded;
}

// Returns a copy, which stays empty while the transfer runs and after a failed one.
std::string CurlRequest::Body() const {
  std::lock_guard lock(state_->mutex);
  return state_->body;
}

std::string CurlRequest::Error() const {
  std::lock_guard lock(state_->mutex);
  return state_->error;
}

void CurlRequest::WaitUntilDone() const {
  std::unique_lock lock(state_->mutex);
  // The predicate covers a transfer that ended before the call as well as spurious wake-ups.
  state_->doneChanged.wait(lock, [this] { return state_->done; });
}

size_t CurlRequest::OnData(char* data, size_t size, size_t count, void* raw) {
  auto* state = static_cast<State*>(raw);
  size_t bytes = size * count;
  // A body of exactly maxBytes is accepted: with a limit of 1000 and 900 bytes held, a piece of
  // 100 fits and one of 101 is refused.
  if (state->incoming.size() + bytes > state->maxBytes) {
    state->tooLarge = true;
    return 0;  // makes libcurl stop with a write error
  }
  state->incoming.append(data, bytes);
  return bytes;
}

// A non-zero result makes libcurl end the transfer with an error.
int CurlRequest::OnProgress(void* raw, long long, long long, long long, long long) {
  return static_cast<State*>(raw)->abort.load() ? 1 : 0;
}

void CurlRequest::Run(std::shared_ptr<State> state, std::string url, double timeoutSeconds) {
  std::string error;
  bool ok = false;
  CURL* curl = curl_easy_init();
  if (!curl) {
    error = "libcurl could not start a transfer";
  } else {
    char message[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // no SIGALRM from a worker thread
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Statuses of 400 and above become failures instead of delivering the error page as a body.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Fractions of a second count: 2.5 becomes 2500 ms. A result of 0 means no limit to libcurl.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &CurlRequest::OnData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, state.get());
    // libcurl skips the progress callback by default; without this line the abort flag would go
    // unnoticed.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &CurlRequest::OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, state.get());
    CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK) {
      // Checked before libcurl's own message, which would only report a write error.
      ok = true;
    } else if (state->tooLarge) {
      error = "answer larger than " + std::to_string(state->maxBytes) + " bytes";
    } else {
      error = message[0] ? message : curl_easy_strerror(code);
    }
    curl_easy_cleanup(curl);
  }
  // Everything up to here ran without the lock. Setting all results in one locked step means that
  // whoever sees `done` also sees the matching body and error.
  std::lock_guard lock(state->mutex);
  state->done = true;
  state->succeeded = ok;
  // Bytes received before a failure are dropped with the State, so a partial body is never handed
  // out.
  if (ok) state->body = std::move(state->incoming);
  state->error = std::move(error);
  state->doneChanged.notify_all();
}

}  // namespace letterfall
