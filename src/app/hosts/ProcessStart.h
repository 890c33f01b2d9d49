// Milliseconds since this process was started, so the dynamic linker and
// static initialisers are counted. A launcher that measures several programs
// sets LETTERFALL_SPAWNED_AT_NS to the wall clock (CLOCK_REALTIME, `date
// +%s%N`) just before it starts one (precise); otherwise the kernel's start
// time in /proc/self/stat is used (clock ticks, usually 10 ms). -1 when
// unknown. Plain C: the small SDL2 reference program in bench/ includes it.
#pragma once
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static inline double MsSinceProcessStart(void) {
  struct timespec now;
  const char* spawned = getenv("LETTERFALL_SPAWNED_AT_NS");
  if (spawned && *spawned) {
    clock_gettime(CLOCK_REALTIME, &now);
    double ns = (double)now.tv_sec * 1e9 + (double)now.tv_nsec - strtod(spawned, NULL);
    return ns / 1e6;
  }
  FILE* f = fopen("/proc/self/stat", "r");
  if (!f) return -1;
  char line[1024];
  size_t n = fread(line, 1, sizeof line - 1, f);
  fclose(f);
  line[n] = 0;
  // Field 22 is the start time; the command name (field 2) may hold spaces.
  char* p = strrchr(line, ')');
  if (!p) return -1;
  unsigned long long start = 0;
  int field = 2;
  char* save = NULL;
  for (char* tok = strtok_r(p + 1, " ", &save); tok; tok = strtok_r(NULL, " ", &save)) {
    if (++field == 22) {
      sscanf(tok, "%llu", &start);
      break;
    }
  }
  if (field != 22) return -1;
  clock_gettime(CLOCK_BOOTTIME, &now);
  double ticks = (double)sysconf(_SC_CLK_TCK);
  return ((double)now.tv_sec + (double)now.tv_nsec / 1e9 - (double)start / ticks) * 1000.0;
}
