// Small SDL2 programs that show what a window costs at best, measured beside
// the game by bench/idle_cpu.sh and bench/first_frame.sh:
//   sdl_reference wait    a 540 x 960 window that draws once and then waits
//                         for events (the floor of an idle screen);
//   sdl_reference vsync   the same window redrawn every frame with vsync;
//   sdl_reference first   opens the window, presents one frame and prints
//                         the milliseconds from process start to it
//                         (bench/first_frame.sh).
// Each runs until killed or closed (except `first`).
#include <SDL.h>
#include <stdio.h>
#include <string.h>

#include "app/hosts/ProcessStart.h"

static void DrawFrame(SDL_Renderer* renderer, int frame) {
  SDL_SetRenderDrawColor(renderer, 22, 30, 58, 255);
  SDL_RenderClear(renderer);
  SDL_SetRenderDrawColor(renderer, 240, 200, 80, 255);
  SDL_Rect box = {40 + frame % 200, 300, 200, 200};
  SDL_RenderFillRect(renderer, &box);
  SDL_RenderPresent(renderer);
}

int main(int argc, char** argv) {
  const char* mode = argc > 1 ? argv[1] : "wait";
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    fprintf(stderr, "sdl_reference: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        540, 960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
             : NULL;
  if (!renderer) {
    fprintf(stderr, "sdl_reference: %s\n", SDL_GetError());
    return 1;
  }
  DrawFrame(renderer, 0);
  if (strcmp(mode, "first") == 0) {
    printf("{\"first_frame_ms\":%.1f}\n", MsSinceProcessStart());
    SDL_Quit();
    return 0;
  }
  int frame = 0;
  for (;;) {
    SDL_Event event;
    if (strcmp(mode, "vsync") == 0) {
      while (SDL_PollEvent(&event))
        if (event.type == SDL_QUIT) goto done;
      DrawFrame(renderer, ++frame);
    } else {
      if (!SDL_WaitEvent(&event) || event.type == SDL_QUIT) break;
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
        DrawFrame(renderer, frame);
    }
  }
done:
  SDL_Quit();
  return 0;
}
