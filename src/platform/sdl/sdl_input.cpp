#include <SDL.h>

#include "platform/rounding.h"
#include "platform/sdl/mouse_mapping.h"
#include "platform/sdl/scancode_map.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/translation.h"

namespace zandivar {
namespace {

constexpr const char* kInputAdvice =
    TrNoop("Please restart the game; if this keeps happening, restart the desktop session.");
constexpr uint8_t kDown = 0x80;

}  // namespace

bool IsFullScreenSwitch(const SDL_KeyboardEvent& key) {
  if (key.keysym.sym == SDLK_F11) return true;
  const bool enter = key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER;
  return enter && (key.keysym.mod & KMOD_ALT) != 0;
}

void SdlPlatform::GiveMeInput() {
  if (!events_started_) {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0)
      Fail("GiveMeInput", 1, SDL_GetError(), kInputAdvice);
    events_started_ = true;
  }
  if (!input_watched_) SDL_AddEventWatch(&SdlPlatform::WatchInput, this);
  input_watched_ = true;
}

int SdlPlatform::WatchInput(void* self, SDL_Event* event) {
  auto& sys = *static_cast<SdlPlatform*>(self);
  // SDL keeps the pointer's place from the last motion over the window; a
  // window that moves or resizes under a pointer at rest (a window manager
  // making it full-screen) leaves that place stale until the next motion.
  if (event->type == SDL_MOUSEMOTION) sys.pointer_moved_ = true;
  if (event->type == SDL_WINDOWEVENT && (event->window.event == SDL_WINDOWEVENT_MOVED ||
                                         event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
    sys.pointer_moved_ = false;
  if (event->type == SDL_KEYDOWN) {
    // The full-screen switch belongs to the window, not to the game.
    if (IsFullScreenSwitch(event->key)) return 0;
    const SDL_Keysym& key = event->key.keysym;
    if (const uint8_t code = KeyCodeFromSdl(key.sym, key.scancode); code != 0) {
      sys.pressed_keys_[code] = true;
      uint8_t& count = sys.press_counts_[code];
      if (event->key.repeat == 0 && count < 255) ++count;
    }
  } else if (event->type == SDL_MOUSEBUTTONDOWN) {
    const int index = event->button.button == SDL_BUTTON_LEFT     ? 0
                      : event->button.button == SDL_BUTTON_RIGHT  ? 1
                      : event->button.button == SDL_BUTTON_MIDDLE ? 2
                      : event->button.button == SDL_BUTTON_X1     ? 3
                                                                  : -1;
    if (index >= 0) sys.pressed_buttons_[static_cast<size_t>(index)] = true;
  }
  return 0;
}

void SdlPlatform::KeyBoard() {
  if (!events_started_) Fail("KeyBoard", 1, Tr("The input system is not open."), kInputAdvice);
  keyboard_acquired_ = true;
}

void SdlPlatform::Mouse() {
  if (!events_started_) Fail("Mouse", 1, Tr("The input system is not open."), kInputAdvice);
  SetMouseLimits(0, 0, ScreenWidth(), ScreenHeight());
  input_.MouseX = RoundHalfEven(ScreenWidth() / 2.0);
  input_.MouseY = RoundHalfEven(ScreenHeight() / 2.0);
  mouse_acquired_ = true;
  PollMouse();  // the cursor starts where the pointer is
}

void SdlPlatform::UnAcquireKeyBoard() {
  keyboard_acquired_ = false;
  input_.Keys.fill(0);
  input_.Presses.fill(0);
}

void SdlPlatform::UnAcquireMouse() {
  mouse_acquired_ = false;
  input_.Buttons.fill(0);
}

void SdlPlatform::PollKeyboard() {
  if (!keyboard_acquired_) return;
  SDL_PumpEvents();
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  // Held keys, and keys pressed and released again since the last poll.
  for (size_t code = 0; code < input_.Keys.size(); ++code)
    input_.Keys[code] = pressed_keys_[code] ? kDown : 0;
  pressed_keys_.fill(false);
  input_.Presses = press_counts_;
  press_counts_.fill(0);
  const bool altHeld = (SDL_GetModState() & KMOD_ALT) != 0;
  for (int i = 0; i < count; ++i) {
    if (state[i] == 0) continue;
    const auto scancode = static_cast<SDL_Scancode>(i);
    const bool enter = scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
    if (altHeld && enter) continue;  // Alt+Enter switches full screen
    if (const uint8_t code = KeyCodeFromSdl(SDL_GetKeyFromScancode(scancode), scancode); code != 0)
      input_.Keys[code] = kDown;
  }
}

void SdlPlatform::PollMouse() {
  if (!mouse_acquired_) return;
  SDL_PumpEvents();
  int x = 0, y = 0;
  // Window pixels (the renderer rewrites only event coordinates), mapped here
  // onto the letterboxed logical display.
  const Uint32 buttons = SDL_GetMouseState(&x, &y);
  if (window_ && !pointer_moved_) {
    // Until SDL has seen the pointer move over the window where it now is,
    // ask the display server, so the cursor is drawn at the real pointer from
    // the first frame.
    int gx = 0, gy = 0, wx = 0, wy = 0;
    SDL_GetGlobalMouseState(&gx, &gy);
    SDL_GetWindowPosition(window_, &wx, &wy);
    x = gx - wx;
    y = gy - wy;
  }
  if (window_) {
    // Onto the back buffer's pixels as the renderer shows them, then through
    // the render scale's rule to the unit that pixel belongs to.
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (renderer_) FitToOutput();
    const LogicalPoint p =
        WindowToLogical(x, y, w, h, BackBuffer().Width(), BackBuffer().Height(), whole_scale_);
    input_.MouseX = RenderScale().Unit(p.X);
    input_.MouseY = RenderScale().Unit(p.Y);
    ClampMouse();
  }
  // Held buttons, and a click that was over before this poll (a touchpad tap).
  const Uint32 masks[4] = {SDL_BUTTON_LMASK, SDL_BUTTON_RMASK, SDL_BUTTON_MMASK, SDL_BUTTON_X1MASK};
  for (size_t i = 0; i < input_.Buttons.size(); ++i)
    input_.Buttons[i] = ((buttons & masks[i]) != 0 || pressed_buttons_[i]) ? kDown : 0;
  pressed_buttons_.fill(false);
}

void SdlPlatform::SetSystemCursor(bool show) {
  // SDL hides the cursor only while it is over our window.
  if (video_started_) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
  CursorVisible = show;
}

}  // namespace zandivar
