/*
 * Hooks a callback into the host's frames that watches a real start and prints each milestone once
 * with its time. Home readiness is judged by hit-testing the PlayButton node, loading progress by
 * asking the startup for its bootstrap on each frame. Once the home screen and both tables have
 * been seen, or the frame limit is passed, it flushes the output and quits the host.
 */
#include "app/tools/StartupMilestones.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/hosts/GameHost.h"
#include "app/hosts/ProcessStart.h"
#include "app/wiring/GameBootstrap.h"
#include "app/wiring/GameStartup.h"
#include "content/ContentStores.h"

namespace letterfall::app {

namespace {

// The home screen is interactive when a tap on PLAY reaches PLAY (no
// loading screen, curtain or popup in front of it).
bool HomeTakesTaps(GameHost& host) {
  engine::Node* play = host.GetWorld().Root().FindDescendant("PlayButton");
  if (!play || !play->ActiveInHierarchy() || !play->touchable) return false;
  // Being active is not enough, since a node in front would take the hit. A hit on a child of the
  // button counts as the button.
  engine::Node* hit = host.Input().HitTest(play->WorldPosition());
  return hit && (hit == play || hit->IsDescendantOf(play));
}

}  // namespace

void StartupMilestones::InstallIfAsked(GameHost& host, GameStartup& game) {
  if (!std::getenv(kVariable)) return;
  host.DrawEveryFrame(true);
  struct Seen {
    bool first = false, content = false, tables = false, home = false;
    int frames = 0;
    double lastFrameMs = -1, longestFrameMs = 0;  // frame to frame, until home
  };
  // The hook keeps its own Seen between frames, hence mutable, and holds host and game by
  // reference, so both must outlive it.
  host.afterFrame = [&host, &game, seen = Seen{}](bool drawn) mutable {
    ++seen.frames;
    const double now = MsSinceProcessStart();
    // The first frame has no predecessor (-1) and is skipped. The gap that ends at the home frame
    // still counts, because home is set further down.
    if (!seen.home && seen.lastFrameMs >= 0)
      seen.longestFrameMs = std::max(seen.longestFrameMs, now - seen.lastFrameMs);
    seen.lastFrameMs = now;
    GameBootstrap* bootstrap = game.Game();
    if (bootstrap && !seen.content) {
      seen.content = true;
      std::printf("content_ready_ms %.1f\n", MsSinceProcessStart());
    }
    if (bootstrap && !seen.tables && bootstrap->Content().Dictionary().BonusTable() &&
        bootstrap->Content().Dictionary().MeaningsTable()) {
      seen.tables = true;
      std::printf("tables_published_ms %.1f\n", MsSinceProcessStart());
    }
    if (drawn && !seen.first) {
      seen.first = true;
      std::printf("first_frame_ms %.1f\n", MsSinceProcessStart());
    }
    if (drawn && !seen.home && HomeTakesTaps(host)) {
      seen.home = true;
      std::printf("home_frame_ms %.1f\nhome_frames %d\nloading_longest_frame_ms %.1f\n",
                  MsSinceProcessStart(), seen.frames, seen.longestFrameMs);
    }
    // A start that never gets there ends after a minute of frames.
    if ((seen.home && seen.tables) || seen.frames > 3600) {
      std::fflush(stdout);
      host.Quit();
    }
  };
}

}  // namespace letterfall::app
