#include "app/hosts/QuitSignal.h"

#include <signal.h>

#include <csignal>
#include <initializer_list>

namespace letterfall::app {

namespace {

volatile std::sig_atomic_t quitSignal = 0;

// Repeats change nothing: `timeout` and service managers send the signal to
// the process and to its group, so one request often arrives twice.
void OnQuitSignal(int number) { quitSignal = number; }

}  // namespace

void InstallQuitSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a blocking call returns with EINTR instead of holding the quit back.
  action.sa_flags = 0;
  for (int number : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(number, &action, nullptr);
}

bool QuitSignalReceived() { return quitSignal != 0; }

}  // namespace letterfall::app
