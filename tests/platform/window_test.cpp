/*
 * Feeds made-up SDL events to a hidden window and checks the input events that PollEvents() makes
 * of them. Positions come out as fractions of the 200 by 400 window, with y counted upwards.
 * Events wait in SDL's queue until the next PollEvents(), which also brings the window's own state
 * up to date.
 */
#include "platform/window.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

using enum InputEvent::Kind;
using testing::ElementsAre;
using testing::FieldsAre;

class WindowTest : public testing::Test {
 protected:
  // Takes away the events that opening the window has queued, which would otherwise turn up in the
  // first test's list.
  WindowTest() { _window.PollEvents(); }

  static void Push(SDL_Event event) { SDL_PushEvent(&event); }
  static void Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    Push({.button = {.type = type, .button = button, .x = x, .y = y}});
  }
  static void Change(Uint8 change) { Push({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }

  Window _window{{.size = {200, 400}, .hidden = true}};
};

TEST_F(WindowTest, TheLeftButtonIsThePointerMeasuredFromTheBottomLeft) {
  Button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);
  Button(SDL_MOUSEBUTTONDOWN, 50, 100);
  Button(SDL_MOUSEBUTTONUP, 900, 900);
  Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_h}}});
  // 50 / 200 = 0.25 and 1 - 100 / 400 = 0.75. The release at 900, 900 lies outside and is held to
  // the edge at 1, 0. The right button gives nothing.
  EXPECT_THAT(_window.PollEvents(), ElementsAre(FieldsAre(kPointerDown, 0.25F, 0.75F, 0),
                                                FieldsAre(kPointerUp, 1, 0, 0), FieldsAre(kKeyDown, 0, 0, 'H')));
}

TEST_F(WindowTest, MinimisingLetsGoOfThePointer) {
  Button(SDL_MOUSEBUTTONDOWN, 100, 200);
  Change(SDL_WINDOWEVENT_MINIMIZED);
  Button(SDL_MOUSEBUTTONUP, 0, 0);
  EXPECT_THAT(_window.PollEvents(),
              ElementsAre(FieldsAre(kPointerDown, 0.5F, 0.5F, 0), FieldsAre(kPointerUp, 0.5F, 0.5F, 0)));
  EXPECT_TRUE(_window.Minimised());

  Change(SDL_WINDOWEVENT_RESTORED);
  _window.PollEvents();
  EXPECT_FALSE(_window.Minimised());
}

TEST_F(WindowTest, AHookKeepsPressesFromTheGameButNeverLeavesOneHeld) {
  Button(SDL_MOUSEBUTTONDOWN, 0, 0);
  _window.PollEvents();
  _window.SetEventHook([](const SDL_Event&) { return true; });
  // The hook claims this release too, but its press had already reached the game, so it must get
  // through. The next press and release both stay with the hook.
  Button(SDL_MOUSEBUTTONUP, 0, 0);
  Button(SDL_MOUSEBUTTONDOWN, 0, 0);
  Button(SDL_MOUSEBUTTONUP, 0, 0);
  EXPECT_THAT(_window.PollEvents(), ElementsAre(FieldsAre(kPointerUp, 0, 1, 0)));
}

}  // namespace
}  // namespace platform
