#pragma once
// SIGTERM, SIGINT and SIGHUP ask the game to quit: the frame loop and the
// script driver stop at the next frame and the game closes as on a normal
// quit (the store is closed cleanly). A second signal of the same kind while
// the first is pending ends the process at once, for a game stuck outside
// its frame loop.
namespace letterfall::app {

void InstallQuitSignalHandlers();
bool QuitSignalReceived();

}  // namespace letterfall::app
