#pragma once
// SIGTERM, SIGINT and SIGHUP ask the game to quit: the frame loop and the
// script driver stop at the next frame and the game closes as on a normal
// quit (the store is closed cleanly). Blocking calls are not restarted after
// the signal, so a wait on a file or socket gives way to the quit.
namespace letterfall::app {

void InstallQuitSignalHandlers();
bool QuitSignalReceived();

}  // namespace letterfall::app
