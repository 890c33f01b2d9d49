#include "app/hosts/HeadlessHost.h"

#include <SDL.h>

namespace letterfall::app {

HeadlessHost::~HeadlessHost() {
  ReleaseScene();
  if (renderer_) CloseRenderer();
}

bool HeadlessHost::OpenRenderer(std::string* error) {
  // The design canvas, unless --window asks for a screen of another size
  // (to see and test the fitting of tablets and tall phones without a display).
  const bool given = config_.windowSizeGiven && config_.windowWidth > 0 && config_.windowHeight > 0;
  const int width = given ? config_.windowWidth : 1080;
  const int height = given ? config_.windowHeight : 1920;
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    *error = std::string("cannot create the software renderer: ") + SDL_GetError();
    return false;
  }
  return true;
}

void HeadlessHost::PumpEvents() {
  // Nothing reaches a headless run from outside; drop what SDL queues itself.
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) Quit();
  }
}

void HeadlessHost::OutputSize(int* width, int* height) const {
  *width = surface_ ? surface_->w : 1080;
  *height = surface_ ? surface_->h : 1920;
}

SDL_Surface* HeadlessHost::ReadFrame() {
  if (!surface_) return nullptr;
  SDL_RenderFlush(renderer_);
  return SDL_DuplicateSurface(surface_);
}

void HeadlessHost::CloseRenderer() {
  SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  SDL_FreeSurface(surface_);
  surface_ = nullptr;
}

}  // namespace letterfall::app
