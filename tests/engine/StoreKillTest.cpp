// Kills a writing process at random moments and checks that every write it had
// acknowledged is in the file afterwards, and that a batch in flight at the
// kill is in the file whole or not at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "TempDataFolder.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SqliteStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Value = std::variant<int, float, std::string>;
using State = std::map<std::string, std::optional<Value>>;

constexpr int kKeys = 37;
constexpr int kKills = 200;

// Write number n of the endless sequence the child performs: a set of one of
// the three kinds, or a delete, cycling over a few keys so kinds get replaced.
struct Op {
  std::string key;
  std::optional<Value> value;
};

Op OpAt(uint32_t n) {
  Op op{"key" + std::to_string(n % kKeys), std::nullopt};
  switch ((n / kKeys + n) % 4) {
    case 0:
      op.value = static_cast<int>(n);
      break;
    case 1:
      op.value = static_cast<float>(n) * 0.25f;
      break;
    case 2:
      op.value = "v'" + std::to_string(n);
      break;
    default:
      break;  // delete
  }
  return op;
}

void Apply(KeyValueStore& store, const Op& op) {
  if (!op.value) return store.DeleteKey(op.key);
  if (auto* i = std::get_if<int>(&*op.value)) return store.SetInt(op.key, *i);
  if (auto* f = std::get_if<float>(&*op.value)) return store.SetFloat(op.key, *f);
  store.SetString(op.key, std::get<std::string>(*op.value));
}

bool Holds(const KeyValueStore& store, const std::string& key, const std::optional<Value>& want) {
  if (!want) return !store.HasKey(key);
  if (auto* i = std::get_if<int>(&*want)) return store.GetInt(key, ~*i) == *i;
  if (auto* f = std::get_if<float>(&*want)) return store.GetFloat(key, *f + 1) == *f;
  const auto& s = std::get<std::string>(*want);
  return store.GetString(key, s + "?") == s;
}

// Step g of the child's sequence: writes [First(g), First(g + 1)), one to six of
// them; a step of several writes is one batch.
uint32_t First(uint32_t g) { return g / 6 * 21 + (g % 6) * (g % 6 + 1) / 2; }

void ApplyStep(KeyValueStore& store, uint32_t g) {
  KeyValueStore::Batch batch(store);
  for (uint32_t n = First(g); n < First(g + 1); ++n) Apply(store, OpAt(n));
}

// The child: opens the store and writes forever, reporting each step's number
// on the pipe once it has returned.
[[noreturn]] void WriteUntilKilled(const fs::path& folder, uint32_t first, int ackFd) {
  SqliteStore store(folder);
  for (uint32_t g = first;; ++g) {
    ApplyStep(store, g);
    if (write(ackFd, &g, sizeof g) != sizeof g) _exit(3);
  }
}

TEST(StoreKillTest, AcknowledgedWritesSurviveKillsAtRandomMoments) {
  testing::TempDataFolder folder;
  Random random(20261223);
  State model;
  uint32_t next = 0;

  for (int round = 0; round < kKills; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      WriteUntilKilled(folder.Path(), next, fds[1]);
    }
    close(fds[1]);

    // Kill after a random number of acknowledgements; zero kills it while opening.
    int acksBeforeKill = random.Range(0, 60);
    std::optional<uint32_t> lastAck;
    uint32_t n;
    for (int i = 0; i < acksBeforeKill && read(fds[0], &n, sizeof n) == sizeof n; ++i) lastAck = n;
    kill(child, SIGKILL);
    while (read(fds[0], &n, sizeof n) == sizeof n) lastAck = n;
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "round " << round << ": the writer ended on its own, status " << status;

    uint32_t end = lastAck ? *lastAck + 1 : next;
    for (uint32_t n = First(next); n < First(end); ++n) {
      Op op = OpAt(n);
      model[op.key] = op.value;
    }
    SqliteStore store(folder.Path());
    ASSERT_TRUE(store.IsPersistent());
    // The step in flight at the kill may or may not have committed, but not in part.
    int landed = 0, changes = 0;
    for (uint32_t n = First(end); n < First(end + 1); ++n) {
      Op op = OpAt(n);
      if (Holds(store, op.key, model[op.key]) && Holds(store, op.key, op.value)) continue;
      ++changes;
      landed += Holds(store, op.key, op.value);
    }
    ASSERT_TRUE(landed == 0 || landed == changes)
        << "round " << round << ": step " << end << " landed in part (" << landed << " of "
        << changes << ")";
    if (landed > 0)
      for (uint32_t n = First(end); n < First(end + 1); ++n) model[OpAt(n).key] = OpAt(n).value;
    for (const auto& [key, value] : model)
      ASSERT_TRUE(Holds(store, key, value))
          << "round " << round << ": " << key << " lost an acknowledged write";
    next = end + 1;
  }

  for (const auto& entry : fs::directory_iterator(folder.Path()))
    EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos)
        << "a killed writer left a file the store took for damaged";
  EXPECT_GT(next, static_cast<uint32_t>(kKills)) << "the writer hardly wrote anything";
}

}  // namespace
}  // namespace engine
