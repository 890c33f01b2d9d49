/*
 * Opens the SDL window and renderer, turns SDL events into calls on the input dispatcher, and
 * presents or reads back frames. Pointer positions go through ToCanvas, which scales window points
 * to output pixels before the canvas mapping is applied. OpenRenderer has to succeed first, since
 * event handling and drawing use window_ and renderer_ unchecked. CloseRenderer clears both
 * pointers, and the destructor tests renderer_ so that it doesn't close twice.
 */
#include "app/DesktopHost.h"

#include <SDL.h>

#include "engine/Log.h"

namespace letterfall::app {

// Closing happens here because, once this destructor has ended, a virtual CloseRenderer call no
// longer reaches this class. The scene is released while the renderer still exists.
DesktopHost::~DesktopHost() {
  ReleaseScene();
  if (renderer_) CloseRenderer();
}

bool DesktopHost::OpenRenderer(std::string* error) {
  // SDL reads this hint when a texture is created, so it is set before the renderer has any.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  window_ = SDL_CreateWindow("Letterfall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             config_.windowWidth, config_.windowHeight,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    *error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Falls back to software rendering, without the vsync flag, when the accelerated renderer can't
  // be made.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    *error = std::string("cannot create a renderer: ") + SDL_GetError();
    return false;
  }
  SDL_StartTextInput();
  return true;
}

void DesktopHost::OutputSize(int* width, int* height) const {
  if (SDL_GetRendererOutputSize(renderer_, width, height) != 0) {
    *width = config_.windowWidth;
    *height = config_.windowHeight;
  }
}

// With a window 800 points wide and an output of 1600 pixels, sx is 2 and x = 100 becomes pixel
// 200 before the mapping. std::max keeps a zero-sized window from causing a division by zero.
engine::Vector2 DesktopHost::ToCanvas(float windowX, float windowY) const {
  int windowWidth = 1, windowHeight = 1, outputWidth = 1, outputHeight = 1;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  OutputSize(&outputWidth, &outputHeight);
  // High-DPI: events come in window points, drawing is in output pixels.
  float sx = static_cast<float>(outputWidth) / static_cast<float>(std::max(1, windowWidth));
  float sy = static_cast<float>(outputHeight) / static_cast<float>(std::max(1, windowHeight));
  return mapping_.ToCanvas({windowX * sx, windowY * sy});
}

void DesktopHost::PumpEvents() {
  SDL_Event e;
  engine::InputDispatcher& input = Input();
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        Quit();
        break;
      case SDL_MOUSEBUTTONDOWN:
        // SDL also reports touches as mouse events under this id. The finger cases below handle
        // touches, so without the test one tap would press twice.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          input.PointerDown(
              ToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          input.PointerMove(
              ToCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          input.PointerUp(ToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        int width = 1, height = 1;
        SDL_GetWindowSize(window_, &width, &height);
        // Finger positions are fractions of the window: 0.5 in a window 800 points wide gives 400,
        // which ToCanvas can take like a mouse position.
        engine::Vector2 p = ToCanvas(e.tfinger.x * width, e.tfinger.y * height);
        // The first finger down holds the pointer until it lifts; events of further fingers match
        // neither branch and are dropped.
        if (e.type == SDL_FINGERDOWN && finger_ < 0) {
          finger_ = e.tfinger.fingerId;
          input.PointerDown(p);
        } else if (e.tfinger.fingerId == finger_) {
          if (e.type == SDL_FINGERMOTION) {
            input.PointerMove(p);
          } else if (e.type == SDL_FINGERUP) {
            input.PointerUp(p);
            finger_ = -1;
          }
        }
        break;
      }
      case SDL_KEYDOWN:
        // A held key counts once, as its auto-repeats stop here.
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) input.BackKey();
        if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) input.EnterKey();
        // F12: a screenshot into the data folder, for bug reports and checks.
        if (e.key.keysym.sym == SDLK_F12) {
          auto file = config_.dataDir / ("screenshot-" + std::to_string(++screenshots_) + ".png");
          CaptureScreen(file, [file](bool ok) {
            if (ok) engine::LogInfo("screenshot: saved " + file.string());
          });
        }
        break;
      case SDL_TEXTINPUT: {
        // Letters only, upper-cased for ASCII; other scripts pass as typed.
        std::string text = e.text.text;
        // isalpha and toupper are undefined for negative char values, hence the unsigned char.
        unsigned char c = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
        if (text.size() == 1 && std::isalpha(c))
          input.LetterKey(static_cast<char32_t>(std::toupper(c)));
        break;
      }
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetPaused(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetPaused(false);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        SetPaused(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(false);
        break;
      default:
        break;
    }
  }
}

void DesktopHost::Present() { SDL_RenderPresent(renderer_); }

// The caller owns the returned surface and has to free it. Null means that the surface couldn't be
// created or the pixels couldn't be read.
SDL_Surface* DesktopHost::ReadFrame() {
  int width = 0, height = 0;
  OutputSize(&width, &height);
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                           surface->pitch) != 0) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

void DesktopHost::CloseRenderer() {
  SDL_StopTextInput();
  // The renderer belongs to the window, so it is destroyed first.
  SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
}

}  // namespace letterfall::app
