/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into `InputEvent`s.
 * Construction starts video, sets the context attributes, then makes the window and its context,
 * in that order; a `WindowError` on the way releases what was made. `PollEvents` offers an event
 * to the hook first and then to `Translate`, which appends to the result or updates the window's
 * flags. The button and window handlers share `_pointerHeld`, so a press gets one release even if
 * focus is lost before the button comes up.
 */
#include "platform/window.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

#include <SDL.h>
#include <fmt/core.h>

namespace platform {
namespace {

using Kind = InputEvent::Kind;

constexpr int kDepthBits = 24;
constexpr int kStencilBits = 8;
constexpr int kColorBits = 8;
constexpr int kMinimumSide = 90;
constexpr int kMaximumSide = 8192;
constexpr float kUsableDisplayShare = 0.92F;  // Leaves room for the title bar.
constexpr float kDefaultDpi = 96;
constexpr double kMillisecondsPerSecond = 1000;

void StartVideo(bool hidden) {
  // Video outlives a window, so a later one keeps the driver chosen for the first, whatever its
  // own `hidden` says.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return;
  // The hints are set before video starts. This one stops SDL from turning SIGINT and SIGTERM into
  // `SDL_QUIT` events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Touches arrive as mouse events, which is why `Translate` has no case for fingers.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  // The click that gives the window focus also reaches the game as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Named outright because SDL, left to choose, falls back to "offscreen" and the game would run unseen. The
  // SDL_VIDEODRIVER variable still overrides this.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, hidden ? "offscreen" : "x11,wayland,kmsdrm");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw WindowError(fmt::format("no display to open a window on ({})", SDL_GetError()));
  }
}

// Must run before the window is made, because SDL reads these attributes when it creates the
// window and the context.
void AskForGles3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, kColorBits);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
}

WindowSize FitToDisplay(WindowSize size) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
  const auto width = static_cast<float>(size.width);
  const auto height = static_cast<float>(size.height);
  // One scale for both sides keeps the shape, and the 1.0 stops a small window from growing. With
  // 1280x720 usable, 540x960 gets 0.92 * 720 / 960 = 0.69 and becomes 372x662.
  const float scale = std::min(
      {1.0F, static_cast<float>(usable.w) / width, kUsableDisplayShare * static_cast<float>(usable.h) / height});
  return {static_cast<int>(width * scale), static_cast<int>(height * scale)};
}

/// 0 for a key that the game has no use for.
char GameKey(SDL_Keycode key) {
  // SDL's letter codes are those of lower-case ASCII, so the game gets 'A' for the A key with or
  // without Shift.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<char>('A' + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<char>('0' + (key - SDLK_0));
  return 0;
}

std::optional<int> ParseSide(std::string_view text) {
  int side = 0;
  const char* end = std::to_address(text.end());
  // Parsing stops at the first character that is not part of the number, so "540px" does not reach
  // the end. Empty or overflowing text does, but leaves `side` at 0, which the range check
  // refuses.
  const bool whole = std::from_chars(std::to_address(text.begin()), end, side).ptr == end;
  return whole && side >= kMinimumSide && side <= kMaximumSide ? std::optional(side) : std::nullopt;
}

}  // namespace

std::optional<WindowSize> WindowSize::Parse(std::string_view text) {
  // The text is split at the first 'x', so "540x960x2" leaves "960x2" as the height, which
  // `ParseSide` refuses.
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const std::optional<int> width = ParseSide(text.substr(0, cross));
  const std::optional<int> height = ParseSide(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return WindowSize{*width, *height};
}

Window::Window(const WindowOptions& options) {
  StartVideo(options.hidden);
  try {
    Open(options);
  } catch (const WindowError&) {
    // No destructor runs for an object whose constructor throws, so a half-opened window has to be
    // closed here.
    Close();
    throw;
  }
}

Window::~Window() {
  Close();
}

std::vector<InputEvent> Window::PollEvents() {
  std::vector<InputEvent> events;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    // A press that the game saw is always followed by its release, wherever that happens.
    const bool kept = _hook && _hook(event);
    // A release passes even when the hook kept it; `TranslateButton` drops it if the game never
    // saw the press.
    if (!kept || event.type == SDL_MOUSEBUTTONUP) Translate(event, events);
  }
  return events;
}

void Window::WaitForEvent(double seconds) const {
  // Rounding up turns 0.0004 seconds into 1 ms instead of 0, which would not wait. The null
  // pointer leaves the event in the queue for `PollEvents`.
  SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * kMillisecondsPerSecond)));
}

WindowSize Window::PixelSize() const {
  WindowSize size;
  // These are pixels, which can outnumber the window's own units on a dense display. `MovePointer`
  // asks for the units instead, since mouse positions are given in them.
  SDL_GL_GetDrawableSize(_window, &size.width, &size.height);
  return size;
}

ScreenFacts Window::Screen() const {
  const int display = SDL_GetWindowDisplayIndex(_window);
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(display, &mode);
  float dpi = 0;
  SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr);
  return {mode.w, mode.h, dpi > 0 ? dpi : kDefaultDpi};
}

void Window::Present() {
  SDL_GL_SwapWindow(_window);
}

void Window::Open(const WindowOptions& options) {
  AskForGles3();
  // The driver stays loaded, and video started, until the process ends: unloading Mesa leaks its caches, which the
  // leak checker would hold against the game. A failure here shows again when the window is made.
  SDL_GL_LoadLibrary(nullptr);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const WindowSize size = options.hidden ? options.size : FitToDisplay(options.size);

  _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                             size.height, flags);
  // Without a window `_context` stays null, so the single check below covers both failures.
  if (_window != nullptr) _context = SDL_GL_CreateContext(_window);
  if (_context == nullptr) {
    throw WindowError(fmt::format("the graphics driver does not offer OpenGL ES 3.0 ({})", SDL_GetError()));
  }
  if (options.hidden) return;
  SDL_SetWindowMinimumSize(_window, kMinimumSide, kMinimumSide);
  // Needs a current context, which `SDL_GL_CreateContext` has just provided. `Present` then waits
  // for the display's refresh where the driver supports it.
  SDL_GL_SetSwapInterval(1);
  // Held keys would otherwise bring up an input method or an on-screen keyboard.
  SDL_StopTextInput();
}

// Either pointer may be null after a failed `Open`. They are not cleared here, so this must run
// once per object: from the constructor on failure, otherwise from the destructor.
void Window::Close() {
  if (_context != nullptr) SDL_GL_DeleteContext(_context);
  if (_window != nullptr) SDL_DestroyWindow(_window);
}

void Window::Translate(const SDL_Event& event, std::vector<InputEvent>& events) {
  switch (event.type) {
    case SDL_QUIT: _closeRequested = true; break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: TranslateKey(event, events); break;
    case SDL_MOUSEMOTION: MovePointer(Kind::kPointerMove, event.motion.x, event.motion.y, events); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: TranslateButton(event, events); break;
    case SDL_WINDOWEVENT: TranslateWindowChange(event, events); break;
    default: break;
  }
}

void Window::TranslateKey(const SDL_Event& event, std::vector<InputEvent>& events) {
  // A held key gives one down and one up; the system's repeats in between are dropped.
  if (event.key.repeat != 0) return;
  const bool down = event.type == SDL_KEYDOWN;
  const SDL_Keysym& key = event.key.keysym;
  if (down && key.sym == SDLK_RETURN && (key.mod & KMOD_ALT) != 0) {
    // `SDL_WINDOW_FULLSCREEN_DESKTOP` contains this bit, so the test also recognises the mode that
    // `Open` and the next line set.
    const bool fullscreen = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(_window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else if (const char gameKey = GameKey(key.sym)) {
    events.push_back({.kind = down ? Kind::kKeyDown : Kind::kKeyUp, .key = gameKey});
  }
}

void Window::TranslateButton(const SDL_Event& event, std::vector<InputEvent>& events) {
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  // Comparing with `_pointerHeld` drops a release whose press was already ended by
  // `ReleasePointer` or was kept by the hook.
  if (event.button.button != SDL_BUTTON_LEFT || down == _pointerHeld) return;
  _pointerHeld = down;
  MovePointer(down ? Kind::kPointerDown : Kind::kPointerUp, event.button.x, event.button.y, events);
}

void Window::TranslateWindowChange(const SDL_Event& event, std::vector<InputEvent>& events) {
  switch (event.window.event) {
    // Minimising also has to end a held press, so it falls through to the focus case.
    case SDL_WINDOWEVENT_MINIMIZED: _minimised = true; [[fallthrough]];
    case SDL_WINDOWEVENT_FOCUS_LOST: ReleasePointer(events); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: _minimised = false; break;
    default: break;
  }
}

// Positions become shares of the window with y counted from the bottom: (270, 240) in a 540x960
// window gives x 0.5 and y 0.75. Clamping holds a drag that leaves the window at its edge. The
// event is kept in `_pointer` so that `ReleasePointer` can end a press at the last known place.
void Window::MovePointer(Kind kind, int x, int y, std::vector<InputEvent>& events) {
  WindowSize size;
  SDL_GetWindowSize(_window, &size.width, &size.height);
  const auto share = [](int position, int length) {
    return std::clamp(static_cast<float>(position) / static_cast<float>(length), 0.0F, 1.0F);
  };
  _pointer = {.kind = kind, .x = share(x, size.width), .y = 1 - share(y, size.height)};
  events.push_back(_pointer);
}

void Window::ReleasePointer(std::vector<InputEvent>& events) {
  // The exchange tests and clears the flag in one step, so the real button release, if it still
  // comes, is ignored.
  if (!std::exchange(_pointerHeld, false)) return;
  _pointer.kind = Kind::kPointerUp;
  events.push_back(_pointer);
}

}  // namespace platform
