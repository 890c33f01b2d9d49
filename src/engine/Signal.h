#pragma once
// Typed multicast signals.
//
// Signal<void(Args...)> is held by the object that raises it. Handlers run
// synchronously in subscription order; raising with no handler does nothing.
// During a raise a handler may disconnect itself or any other handler: one
// disconnected before its turn does not run, and one connected during the raise
// first runs on the next raise. The signal may even be destroyed by a handler.
//
// Connect() returns a move-only Connection that disconnects when dropped, so an
// object that holds its connections as members can never be called after it
// dies. Keep several in a ScopedConnections bag. An owner that wants others to
// subscribe but not raise exposes a Sink (connect-only view) of its signal.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

// Shared between a signal and its connections, so either may die first.
class SignalCore {
 public:
  virtual ~SignalCore() = default;
  virtual void Disconnect(uint64_t id) = 0;
};

}  // namespace detail

// Token of one subscription; disconnects on destruction unless Release()d.
class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<detail::SignalCore> core, uint64_t id)
      : core_(std::move(core)), id_(id) {}
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  Connection(Connection&& other) noexcept : core_(std::move(other.core_)), id_(other.id_) {
    other.id_ = 0;
  }
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      core_ = std::move(other.core_);
      id_ = other.id_;
      other.id_ = 0;
    }
    return *this;
  }
  ~Connection() { Disconnect(); }

  void Disconnect() {
    if (id_ == 0) return;
    if (auto core = core_.lock()) core->Disconnect(id_);
    core_.reset();
    id_ = 0;
  }
  // Forget the token and keep the subscription for the signal's whole life.
  void Release() {
    core_.reset();
    id_ = 0;
  }
  // True while the subscription exists (the signal may have died since).
  bool Connected() const { return id_ != 0 && !core_.expired(); }

 private:
  std::weak_ptr<detail::SignalCore> core_;
  uint64_t id_ = 0;
};

// A bag of connections dropped together (typically a member of the subscriber).
class ScopedConnections {
 public:
  void Add(Connection connection) { connections_.push_back(std::move(connection)); }
  ScopedConnections& operator+=(Connection connection) {
    Add(std::move(connection));
    return *this;
  }
  void Clear() { connections_.clear(); }
  bool Empty() const { return connections_.empty(); }
  size_t Size() const { return connections_.size(); }

 private:
  std::vector<Connection> connections_;
};

template <typename Signature>
class Signal;
template <typename Signature>
class Sink;

template <typename... Args>
class Signal<void(Args...)> {
 public:
  using Handler = std::function<void(Args...)>;

  Signal() = default;  // the shared state is made on first Connect
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  [[nodiscard]] Connection Connect(Handler handler) {
    if (!core_) core_ = std::make_shared<Core>();
    uint64_t id = core_->nextId++;
    core_->slots.push_back(std::make_shared<Slot>(Slot{id, std::move(handler), true}));
    return Connection(core_, id);
  }

  // Calls every handler connected before this call, in order.
  void Raise(Args... args) const {
    if (!core_) return;
    std::shared_ptr<Core> core = core_;  // survives a handler destroying the signal
    const size_t count = core->slots.size();
    ++core->raising;
    for (size_t i = 0; i < count && i < core->slots.size(); ++i) {
      std::shared_ptr<Slot> slot = core->slots[i];
      if (slot->alive) slot->handler(args...);
    }
    if (--core->raising == 0) core->Compact();
  }
  void operator()(Args... args) const { Raise(args...); }

  void DisconnectAll() {
    if (!core_) return;
    for (auto& slot : core_->slots) slot->alive = false;
    if (core_->raising == 0) core_->Compact();
  }
  size_t HandlerCount() const {
    if (!core_) return 0;
    size_t count = 0;
    for (auto& slot : core_->slots) count += slot->alive ? 1 : 0;
    return count;
  }
  bool Empty() const { return HandlerCount() == 0; }

  Sink<void(Args...)> AsSink() { return Sink<void(Args...)>(*this); }

 private:
  struct Slot {
    uint64_t id;
    Handler handler;
    bool alive;
  };
  struct Core : detail::SignalCore {
    std::vector<std::shared_ptr<Slot>> slots;
    uint64_t nextId = 1;
    int raising = 0;
    void Disconnect(uint64_t id) override {
      for (auto& slot : slots) {
        if (slot->id == id) slot->alive = false;
      }
      if (raising == 0) Compact();
    }
    void Compact() {
      std::erase_if(slots, [](const std::shared_ptr<Slot>& slot) { return !slot->alive; });
    }
  };
  std::shared_ptr<Core> core_;
};

// Connect-only view of a signal, handed out by the signal's owner.
template <typename... Args>
class Sink<void(Args...)> {
 public:
  explicit Sink(Signal<void(Args...)>& signal) : signal_(&signal) {}
  [[nodiscard]] Connection Connect(typename Signal<void(Args...)>::Handler handler) {
    return signal_->Connect(std::move(handler));
  }

 private:
  Signal<void(Args...)>* signal_;
};

}  // namespace engine
