/*
 * Listens from the constructor on, so BaseUrl can be used as soon as the object exists. A worker
 * thread then takes one connection at a time, notes the requested path and either replies and
 * closes or keeps the socket open. The destructor wakes that thread and joins it before it touches
 * the kept sockets.
 */
#pragma once
// A one-thread HTTP server on 127.0.0.1 for download tests: answers every
// GET with a fixed status and body, or accepts and never answers ("stall").
// Picks a free port; stops and joins in its destructor.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace letterfall::test {

class LocalHttpServer {
 public:
  enum class Mode { Answer, Stall };

  LocalHttpServer(int status, std::string body, Mode mode = Mode::Answer)
      : status_(status), body_(std::move(body)), mode_(mode) {
    listen_ = socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose; getsockname below reads back the number it picked.
    address.sin_port = 0;
    bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    listen(listen_, 8);
    thread_ = std::thread([this] { Serve(); });
  }

  ~LocalHttpServer() {
    stop_ = true;
    // Wakes the thread blocked in accept, which then returns a negative value and ends Serve.
    // Without it the join could hang.
    shutdown(listen_, SHUT_RDWR);
    close(listen_);
    thread_.join();
    for (int client : stalled_) close(client);
  }

  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
  int Requests() const { return requests_; }
  std::string LastPath() const { return lastPath_; }

 private:
  void Serve() {
    while (!stop_) {
      int client = accept(listen_, nullptr, nullptr);
      if (client < 0) return;
      char buffer[4096];
      ssize_t got = recv(client, buffer, sizeof buffer - 1, 0);
      std::string request(buffer, got > 0 ? static_cast<size_t>(got) : 0);
      size_t space = request.find(' ');
      if (space != std::string::npos)
        lastPath_ = request.substr(space + 1, request.find(' ', space + 1) - space - 1);
      ++requests_;
      if (mode_ == Mode::Stall) {
        // Kept open, because closing would end the client's wait instead of stalling it.
        stalled_.push_back(client);
        continue;
      }
      std::string answer = "HTTP/1.1 " + std::to_string(status_) +
                           " X\r\nContent-Length: " + std::to_string(body_.size()) +
                           "\r\nConnection: close\r\n\r\n" + body_;
      // MSG_NOSIGNAL keeps a client that hung up early from killing the test process with SIGPIPE.
      send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
      close(client);
    }
  }

  int status_;
  std::string body_;
  Mode mode_;
  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::string lastPath_;
  std::vector<int> stalled_;
  std::thread thread_;
};

}  // namespace letterfall::test
