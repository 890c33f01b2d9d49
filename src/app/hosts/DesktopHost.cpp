#include "app/hosts/DesktopHost.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/Log.h"

namespace letterfall::app {

namespace {
constexpr const char* kWindowKey = "desktop_window";  // "x,y,width,height" when windowed
constexpr const char* kFullscreenKey = "desktop_fullscreen";
}  // namespace

DesktopHost::~DesktopHost() {
  ReleaseScene();
  if (renderer_) CloseRenderer();
}

bool DesktopHost::OpenRenderer(std::string* error) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Where there is no graphics driver (virtual machines, remote desktops)
  // OpenGL is Mesa's software rasterizer, which wakes a thread per core for
  // every flush. Our frames mostly redraw a few small boxes, so the waking
  // costs more than the drawing (the idle play screen took a fifth of a core
  // with fifteen threads, an eighth with three); three threads still fill a
  // whole frame in time. Read by that rasterizer alone; the user's own
  // setting wins.
  setenv("LP_NUM_THREADS", "3", 0);
  ScreenBox place = InitialPlace();
  bool fullscreen = config_.store && config_.store->GetInt(kFullscreenKey, 0) == 1;
  windowed_ = {place.x, place.y, place.w, place.h};
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow("Letterfall", place.x, place.y, place.w, place.h, flags);
  if (!window_) {
    *error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  const ScreenBox least = WindowPlacement::MinimumSize(UsableAreaAt(place));
  SDL_SetWindowMinimumSize(window_, least.w, least.h);
  if (!fullscreen) PlaceWhenFramed(place);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    *error = std::string("cannot create a renderer: ") + SDL_GetError();
    return false;
  }
  SetIcon();
  SDL_StartTextInput();
  return true;
}

std::vector<ScreenBox> DesktopHost::UsableAreas() {
  std::vector<ScreenBox> areas;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(i, &bounds) != 0 && SDL_GetDisplayBounds(i, &bounds) != 0)
      continue;
    if (bounds.w > 0 && bounds.h > 0) areas.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
  }
  return areas;
}

ScreenBox DesktopHost::UsableAreaAt(const ScreenBox& place) {
  std::vector<ScreenBox> areas = UsableAreas();
  if (areas.empty()) return {0, 0, place.w, place.h};
  const int cx = place.x + place.w / 2, cy = place.y + place.h / 2;
  for (const ScreenBox& area : areas)
    if (cx >= area.x && cx < area.x + area.w && cy >= area.y && cy < area.y + area.h) return area;
  return areas.front();
}

ScreenBox DesktopHost::InitialPlace() const {
  std::vector<ScreenBox> areas = UsableAreas();
  const ScreenBox primary = areas.empty() ? ScreenBox{0, 0, 1920, 1080} : areas.front();
  ScreenBox place = WindowPlacement::FirstStart(primary);
  if (config_.windowSizeGiven) {
    place.w = config_.windowWidth;
    place.h = config_.windowHeight;
    place.x = primary.x + (primary.w - place.w) / 2;
    place.y = primary.y + std::max(0, (primary.h - place.h) / 2);
  }
  if (!config_.store) return place;
  std::optional<ScreenBox> saved = WindowPlacement::Parse(config_.store->GetString(kWindowKey, ""));
  if (!saved) return place;
  if (config_.windowSizeGiven) {
    saved->w = place.w;
    saved->h = place.h;
  }
  // The frame is not known before the window is shown: checked again then.
  return WindowPlacement::BringBack(*saved, areas, {});
}

void DesktopHost::PlaceWhenFramed(const ScreenBox& place) {
  wanted_ = place;
  placeChecks_ = kPlaceCheckFrames;
}

void DesktopHost::KeepPlace() {
  if (placeChecks_ <= 0 || !window_) return;
  --placeChecks_;
  if (Fullscreen() || (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED)) {
    placeChecks_ = 0;
    return;
  }
  // Window managers place a new window by its outer corner, or apply the
  // frame after mapping it; SDL reports (and moves by) the inner corner. So
  // once the frame is known, the inner corner is put where it was asked.
  WindowFrame frame;
  SDL_GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom, &frame.right);
  const ScreenBox target = WindowPlacement::BringBack(wanted_, UsableAreas(), frame);
  int x = 0, y = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  if (x != target.x || y != target.y) {
    if (placeMoves_ >= kMaxPlaceMoves) return;
    ++placeMoves_;
    SDL_SetWindowPosition(window_, target.x, target.y);
  }
  // Shrunk to fit a smaller display than the one it was left on.
  if (target.w != wanted_.w || target.h != wanted_.h) {
    SDL_SetWindowSize(window_, target.w, target.h);
    wanted_ = target;
  }
}

void DesktopHost::RememberGeometry() {
  if (!config_.store || !window_ || Fullscreen()) return;
  Uint32 flags = SDL_GetWindowFlags(window_);
  if (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) return;
  ScreenBox place;
  SDL_GetWindowPosition(window_, &place.x, &place.y);
  SDL_GetWindowSize(window_, &place.w, &place.h);
  // Inner corner and size, as SDL reports and sets them.
  std::string value = WindowPlacement::Format(place);
  if (config_.store->GetString(kWindowKey, "") != value)
    config_.store->SetString(kWindowKey, value);
}

void DesktopHost::SetIcon() {
  std::string file = (GetResources().Root() / "icons" / "letterfall-128.png").string();
  SDL_Surface* icon = IMG_Load(file.c_str());
  if (!icon) {
    engine::LogWarning("window: no icon at " + file + ": " + IMG_GetError());
    return;
  }
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

void DesktopHost::SetFullscreen(bool on) {
  if (!window_ || on == Fullscreen()) return;
  if (on) {
    // The windowed place to come back to.
    RememberGeometry();
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
  }
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    engine::LogWarning(std::string("window: cannot change fullscreen: ") + SDL_GetError());
    return;
  }
  // Not every window manager (or none) gives the old size back by itself.
  if (!on && windowed_.w > 0) {
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    // The frame comes back after the size: the place is checked again.
    placeMoves_ = 0;
    PlaceWhenFramed({windowed_.x, windowed_.y, windowed_.w, windowed_.h});
  }
  if (config_.store) config_.store->SetInt(kFullscreenKey, on ? 1 : 0);
}

bool DesktopHost::Fullscreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                        SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void DesktopHost::OutputSize(int* width, int* height) const {
  if (SDL_GetRendererOutputSize(renderer_, width, height) != 0) {
    *width = config_.windowWidth;
    *height = config_.windowHeight;
  }
}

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
  KeepPlace();
  SDL_Event e;
  engine::InputDispatcher& input = Input();
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        Quit();
        break;
      case SDL_MOUSEBUTTONDOWN:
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
        engine::Vector2 p = ToCanvas(e.tfinger.x * width, e.tfinger.y * height);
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
      case SDL_KEYDOWN: {
        SDL_Keycode key = e.key.keysym.sym;
        bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
        // Held Backspace repeats, as in any text field; other keys act once.
        if (e.key.repeat && key != SDLK_BACKSPACE) break;
        if (enter && (e.key.keysym.mod & KMOD_ALT)) {
          SetFullscreen(!Fullscreen());
          break;
        }
        PressKey(SDL_GetKeyName(key));
        break;
      }
      case SDL_TEXTINPUT:
        // UTF-8 as typed or composed by the input method (kana, accents).
        TypeText(e.text.text);
        break;
      case SDL_WINDOWEVENT:
        // Shown, exposed, resized: the window's pixels must be drawn afresh.
        switch (e.window.event) {
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
            RequestRedraw();
            break;
          default:
            break;
        }
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetPaused(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetPaused(false);
        WindowEvent(e.window.event);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        SetPaused(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        RequestRedraw();
        SetPaused(false);
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        RenderTargetsLost();
        break;
      default:
        break;
    }
  }
}

namespace {
double Seconds() { return static_cast<double>(SDL_GetTicks64()) / 1000.0; }
}  // namespace

void DesktopHost::WindowEvent(unsigned char event) {
  switch (event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      rest_.SetMinimised(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      rest_.SetMinimised(false);
      break;
    case SDL_WINDOWEVENT_HIDDEN:
      rest_.SetHidden(true);
      break;
    case SDL_WINDOWEVENT_SHOWN:
      rest_.SetHidden(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      rest_.SetFocused(false, Seconds());
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      rest_.SetFocused(true, Seconds());
      break;
    default:
      return;
  }
  if (Audio().MusicPaused() != rest_.MusicPaused()) Audio().PauseMusic(rest_.MusicPaused());
}

void DesktopHost::Raise() {
  engine::LogInfo("window: another launch asked for this game; raising its window");
  SDL_ShowWindow(window_);
  SDL_RestoreWindow(window_);
  SDL_RaiseWindow(window_);
  rest_.SetHidden(false);
  rest_.SetMinimised(false);
  if (Audio().MusicPaused()) Audio().PauseMusic(false);
  RequestRedraw();
}

bool DesktopHost::AtRest() {
  if (launch_.TakeRaiseRequest()) Raise();
  bool resting = rest_.Resting(Seconds());
  if (resting != resting_) {
    resting_ = resting;
    engine::LogInfo(!resting              ? "window: back; the game runs"
                    : rest_.MusicPaused() ? "window: out of sight; the game rests, its music paused"
                                          : "window: long in the background; the game rests");
    if (!resting) RequestRedraw();
  }
  return resting;
}

void DesktopHost::WaitAtRest() {
  // Woken by the window's next event; a few times a second regardless, for a
  // later launch's request and the quit signal.
  SDL_WaitEventTimeout(nullptr, 250);
}

void DesktopHost::Present() { SDL_RenderPresent(renderer_); }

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
  RememberGeometry();
  SDL_StopTextInput();
  SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
}

}  // namespace letterfall::app
