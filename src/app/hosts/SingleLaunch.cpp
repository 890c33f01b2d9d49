/*
 * Uses an abstract Unix socket both as a lock and as a doorbell. The constructor tries to bind a
 * name derived from the data folder. Success keeps a listener open until destruction; failure
 * leads to a connection to the holder, which picks it up in TakeRaiseRequest. Under Emscripten no
 * launch knows of another.
 */
#include "app/hosts/SingleLaunch.h"

#if !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/Log.h"

namespace letterfall::app {

#if !defined(__EMSCRIPTEN__)
namespace {

// "\0letterfall-<hash of the folder>": the abstract socket name of a folder.
sockaddr_un AddressOf(const std::filesystem::path& dataDir, socklen_t* length) {
  // Relative paths and symlinks to one folder must give one name; weakly_canonical also accepts a
  // folder that does not exist yet.
  std::error_code ec;
  std::filesystem::path canonical = std::filesystem::weakly_canonical(dataDir, ec);
  if (ec) canonical = dataDir;
  canonical = canonical.lexically_normal();
  if (!canonical.has_filename()) canonical = canonical.parent_path();  // "dir/" is "dir"
  std::string key = canonical.string();
  uint64_t hash = 14695981039346656037ull;  // FNV-1a: the same in every process
  for (unsigned char c : key) hash = (hash ^ c) * 1099511628211ull;
  // At most 31 bytes, 11 for the prefix and 20 for the largest 64-bit number, so it fits in
  // sun_path.
  std::string name = "letterfall-" + std::to_string(hash);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Byte 0 stays zero, which marks the abstract namespace. The length must stop at the name's end,
  // because there trailing zeros would count as part of the name.
  std::memcpy(address.sun_path + 1, name.data(), name.size());
  *length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  return address;
}

}  // namespace

SingleLaunch::SingleLaunch(const std::filesystem::path& dataDir) {
  socklen_t length = 0;
  sockaddr_un address = AddressOf(dataDir, &length);
  // Non-blocking, so that accept4 in TakeRaiseRequest returns at once when nobody is waiting.
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return;  // no sockets: every launch runs on its own
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(fd, 4) == 0) {
    listener_ = fd;
    return;
  }
  close(fd);
  int client = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (client < 0) return;
  if (connect(client, reinterpret_cast<sockaddr*>(&address), length) == 0) {
    another_ = true;
    const char request[] = "raise\n";
    // The connection itself is the request, as the running game closes it unread. MSG_NOSIGNAL
    // prevents a SIGPIPE if it has already done so.
    ssize_t sent = send(client, request, sizeof request - 1, MSG_NOSIGNAL);
    (void)sent;
  } else {
    engine::LogWarning("single launch: the data folder's name is taken but nobody answers");
  }
  close(client);
}

SingleLaunch::~SingleLaunch() {
  if (listener_ >= 0) close(listener_);
}

bool SingleLaunch::TakeRaiseRequest() {
  if (listener_ < 0) return false;
  bool asked = false;
  // Empties the queue, so several launches since the last call count as one request.
  for (;;) {
    int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) break;
    asked = true;
    close(client);
  }
  return asked;
}
#else
SingleLaunch::SingleLaunch(const std::filesystem::path&) {}
SingleLaunch::~SingleLaunch() = default;
bool SingleLaunch::TakeRaiseRequest() { return false; }
#endif

}  // namespace letterfall::app
