#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/device.h"
#include "platform/input_event.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WindowSize {
  int width = 540;
  int height = 960;

  /// Reads "540x960". Empty for any other form, and for a size that no window could have.
  static std::optional<WindowSize> Parse(std::string_view text);
};

struct WindowOptions {
  std::string title = "Quietcraft 3D";
  WindowSize size;  ///< A visible window shrinks to fit the display, keeping its shape.
  bool fullscreen = false;
  /// For tools and tests: only the GL context matters, and no display is needed.
  bool hidden = false;
};

/// A resizable window with a current OpenGL ES 3 context. Its own buffer has depth and stencil and is not multisampled.
/// Alt+Enter switches full screen.
class Window {
 public:
  /// Sees each event first and returns true to keep it from the game.
  using EventHook = std::function<bool(const SDL_Event&)>;

  /// Throws `WindowError` if there is no display or no OpenGL ES 3.
  explicit Window(const WindowOptions& options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// What the player has done since the last call, in order. The left mouse button and the first finger are the
  /// pointer.
  std::vector<InputEvent> PollEvents();
  /// Sleeps until an event arrives or the time is up.
  void WaitForEvent(double seconds) const;
  void SetEventHook(EventHook hook) { _hook = std::move(hook); }

  bool CloseRequested() const { return _closeRequested; }
  bool Minimised() const { return _minimised; }
  WindowSize PixelSize() const;
  ScreenFacts Screen() const;

  /// Shows what was drawn.
  void Present();

  SDL_Window* Handle() const { return _window; }
  void* GlContext() const { return _context; }

 private:
  void Open(const WindowOptions& options);
  void Close();
  void Translate(const SDL_Event& event, std::vector<InputEvent>& events);
  void TranslateKey(const SDL_Event& event, std::vector<InputEvent>& events);
  void TranslateButton(const SDL_Event& event, std::vector<InputEvent>& events);
  void TranslateWindowChange(const SDL_Event& event, std::vector<InputEvent>& events);
  void MovePointer(InputEvent::Kind kind, int x, int y, std::vector<InputEvent>& events);
  void ReleasePointer(std::vector<InputEvent>& events);

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  EventHook _hook;
  InputEvent _pointer;
  bool _pointerHeld = false;
  bool _closeRequested = false;
  bool _minimised = false;
};

}  // namespace platform
