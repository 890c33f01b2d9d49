/*
 * Runs an HTTP transfer with the browser's fetch and lets C++ poll for the outcome. The JavaScript
 * functions keep each transfer in a table on Module under a numeric id, and FetchRequest holds
 * that id, asks for the state and copies the result across once. Progress happens in promise
 * callbacks, so the caller has to return to the browser between polls; a loop that merely spins on
 * IsDone would block the transfer it waits for.
 */
#include "services/FetchRequest.h"

#include <emscripten.h>

#include <cstdlib>

// The transfers live on the page, keyed by id; C++ polls them.
// clang-format off
EM_JS(int, letterfall_fetch_start, (const char* url, double timeoutMs, double maxBytes), {
  var table = Module.letterfallFetches || (Module.letterfallFetches = {next: 1, items: {}});
  var id = table.next++;
  var item = {state: 0, body: null, error: ""};
  table.items[id] = item;
  var controller = new AbortController();
  item.abort = function() { controller.abort(); };
  var timer = setTimeout(function() { item.timedOut = true; controller.abort(); }, timeoutMs);
  var fail = function(message) {
    // The first outcome stands: a late error cannot overwrite a success or a dropped transfer.
    if (item.state) return;
    item.state = 2;
    item.error = message;
    clearTimeout(timer);
  };
  var received = 0, chunks = [];
  fetch(UTF8ToString(url), {signal: controller.signal, redirect: "follow", cache: "no-store"})
    .then(function(response) {
      // fetch rejects on network errors only, so an error status has to be turned into a failure
      // by hand.
      if (!response.ok) throw new Error("the server answered " + response.status);
      var length = Number(response.headers.get("Content-Length") || 0);
      // An early exit before any of the body is read. A missing header counts as 0 and passes, so
      // the running total below is what enforces the limit.
      if (length > maxBytes) throw new Error("answer larger than " + maxBytes + " bytes");
      var reader = response.body.getReader();
      // Reads one piece and returns the promise for the rest, so the next step in the chain starts
      // only after the last piece has arrived.
      var pump = function() {
        return reader.read().then(function(part) {
          if (part.done) return;
          received += part.value.length;
          if (received > maxBytes) {
            reader.cancel();
            throw new Error("answer larger than " + maxBytes + " bytes");
          }
          chunks.push(part.value);
          return pump();
        });
      };
      return pump();
    })
    .then(function() {
      // The request may have been dropped while the last piece was on its way.
      if (item.state) return;
      var body = new Uint8Array(received), at = 0;
      // Joins the pieces in order of arrival: pieces of 3 and 5 bytes go to offsets 0 and 3 of an
      // 8-byte array.
      chunks.forEach(function(c) { body.set(c, at); at += c.length; });
      item.body = body;
      item.state = 1;
      clearTimeout(timer);
    })
    .catch(function(error) {
      // An abort by the timer surfaces as a generic abort error, so the flag is what allows a
      // message naming the timeout.
      fail(item.timedOut ? "timed out after " + timeoutMs + " ms" : String(error && error.message || error));
    });
  return id;
});

// 0 running, 1 succeeded, 2 failed.
EM_JS(int, letterfall_fetch_state, (int id), {
  var item = Module.letterfallFetches && Module.letterfallFetches.items[id];
  return item ? item.state : 2;
});

EM_JS(int, letterfall_fetch_body_size, (int id), {
  var item = Module.letterfallFetches.items[id];
  return item && item.body ? item.body.length : 0;
});

// Writes the full body length, so `out` must have room for what letterfall_fetch_body_size
// returned.
EM_JS(void, letterfall_fetch_copy_body, (int id, char* out), {
  var item = Module.letterfallFetches.items[id];
  if (item && item.body) HEAPU8.set(item.body, out);
});

// A malloc'ed copy of the error text; the caller frees it.
EM_JS(char*, letterfall_fetch_error, (int id), {
  var item = Module.letterfallFetches.items[id];
  var text = item ? item.error : "no such transfer";
  var size = lengthBytesUTF8(text) + 1;
  var out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});

// Marks the transfer as ended before aborting, so the rejection that follows finds the state set
// and changes nothing. Deleting the entry lets the page free the body; an unknown id is ignored.
EM_JS(void, letterfall_fetch_drop, (int id), {
  var table = Module.letterfallFetches;
  var item = table && table.items[id];
  if (!item) return;
  if (!item.state) { item.state = 2; item.abort(); }
  delete table.items[id];
});
// clang-format on

namespace letterfall {

std::unique_ptr<HttpRequest> HttpRequest::Start(const std::string& url, double timeoutSeconds,
                                                size_t maxBytes) {
  return std::make_unique<FetchRequest>(url, timeoutSeconds, maxBytes);
}

FetchRequest::FetchRequest(const std::string& url, double timeoutSeconds, size_t maxBytes) {
  // A prefix test that is case-sensitive. A refused address is finished at once with an error and
  // starts no transfer; ids begin at 1, so an id of 0 stands for none.
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
    done_ = true;
    error_ = "only http and https addresses are fetched";
    return;
  }
  id_ = letterfall_fetch_start(url.c_str(), timeoutSeconds * 1000.0, static_cast<double>(maxBytes));
}

FetchRequest::~FetchRequest() {
  if (id_) letterfall_fetch_drop(id_);
}

// Each getter calls this first, so the result arrives on whichever is asked first. Once `done_` is
// set, later calls return immediately and the page is not asked again.
void FetchRequest::Collect() const {
  if (done_ || !id_) return;
  int state = letterfall_fetch_state(id_);
  if (state == 0) return;
  done_ = true;
  succeeded_ = state == 1;
  if (succeeded_) {
    // The string must have its full size before the copy, which writes straight into its memory.
    body_.resize(static_cast<size_t>(letterfall_fetch_body_size(id_)));
    if (!body_.empty()) letterfall_fetch_copy_body(id_, body_.data());
  } else {
    char* text = letterfall_fetch_error(id_);
    error_ = text ? text : "";
    // Pairs with the _malloc in letterfall_fetch_error; the text was copied into error_ just
    // before.
    std::free(text);
  }
}

bool FetchRequest::IsDone() const {
  Collect();
  return done_;
}

bool FetchRequest::Succeeded() const {
  Collect();
  return done_ && succeeded_;
}

std::string FetchRequest::Body() const {
  Collect();
  return body_;
}

std::string FetchRequest::Error() const {
  Collect();
  return error_;
}

}  // namespace letterfall
