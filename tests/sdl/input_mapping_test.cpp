#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl/mouse_mapping.h"
#include "platform/sdl/scancode_map.h"
#include "sdl_test_support.h"
#include "state/game_state.h"
#include "state/state_names.h"
#include "table/aid_hits.h"
#include "table/compute_layout.h"
#include "table/draw_fixture.h"
#include "table/draw_table.h"
#include "table/hand_hits.h"
#include "table/menu_layout.h"

namespace zandivar {
namespace {

using sdltest::TestOptions;
using sdltest::UseDummyDrivers;

TEST(ScanCodes, GameKeysLettersDigitsAndUnmappedKeys) {
  const struct {
    SDL_Scancode sdl;
    int code;
  } cases[] = {
      {SDL_SCANCODE_ESCAPE, 1},     {SDL_SCANCODE_R, 19},   {SDL_SCANCODE_P, 25},
      {SDL_SCANCODE_1, 2},          {SDL_SCANCODE_9, 10},   {SDL_SCANCODE_0, 11},
      {SDL_SCANCODE_Q, 16},         {SDL_SCANCODE_A, 30},   {SDL_SCANCODE_L, 38},
      {SDL_SCANCODE_Z, 44},         {SDL_SCANCODE_M, 50},   {SDL_SCANCODE_SPACE, 57},
      {SDL_SCANCODE_RETURN, 28},    {SDL_SCANCODE_F1, 59},  {SDL_SCANCODE_F12, 88},
      {SDL_SCANCODE_KP_ENTER, 156}, {SDL_SCANCODE_UP, 200}, {SDL_SCANCODE_DELETE, 211},
      {SDL_SCANCODE_UNKNOWN, 0},    {SDL_SCANCODE_F13, 0},  {SDL_SCANCODE_AUDIOPLAY, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ScanCodeFromSdl(c.sdl), c.code) << SDL_GetScancodeName(c.sdl);
  EXPECT_EQ(ScanCodeFromSdl(static_cast<SDL_Scancode>(SDL_NUM_SCANCODES + 5)), 0);
}

TEST(ScanCodes, NoTwoKeysShareACode) {
  int owner[256] = {};
  for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc) {
    const uint8_t code = ScanCodeFromSdl(static_cast<SDL_Scancode>(sc));
    if (code == 0) continue;
    EXPECT_EQ(owner[code], 0) << "code " << int(code) << " from scancodes " << owner[code]
                              << " and " << sc;
    owner[code] = sc;
  }
}

// Letters follow the layout: on Dvorak the key in the R position is marked P,
// on AZERTY the key in the Q position is marked A and M sits right of L.
// Keys without a letter, and letters of a layout in another script, keep
// their position.
TEST(KeyCodes, LettersByTheLayoutsLetterOtherKeysByPosition) {
  const struct {
    const char* name;
    SDL_Keycode key;
    SDL_Scancode position;
    uint8_t code;
  } cases[] = {
      {"US P", SDLK_p, SDL_SCANCODE_P, kKeyP},
      {"Dvorak P (US R position)", SDLK_p, SDL_SCANCODE_R, kKeyP},
      {"Dvorak R (US O position)", SDLK_r, SDL_SCANCODE_O, kKeyR},
      {"Dvorak L (US P position)", SDLK_l, SDL_SCANCODE_P, 0x26},
      {"AZERTY A (US Q position)", SDLK_a, SDL_SCANCODE_Q, 0x1E},
      {"AZERTY M (US ; position)", SDLK_m, SDL_SCANCODE_SEMICOLON, 0x32},
      {"AZERTY comma (US M position)", SDLK_COMMA, SDL_SCANCODE_M, 0},
      {"Russian ze (US P position)", 0x0437, SDL_SCANCODE_P, kKeyP},
      {"Escape", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, kKeyEscape},
      {"AZERTY 1 key", SDLK_AMPERSAND, SDL_SCANCODE_1, 0x02},
      {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, 0x1C},
      {"unknown", SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyCodeFromSdl(c.key, c.position), c.code) << c.name;
}

struct MappingCase {
  const char* name;
  int windowW, windowH;
  int x, y;
  LogicalPoint want;
};

// Window sizes and corner positions measured with SDL's renderer: full screen
// at 1280 x 1024 (bars above and below), a 1000 x 600 window (bars left and
// right), a 400 x 500 window (half scale).
const MappingCase kMappingCases[] = {
    {"identity", 800, 600, 123, 456, {123, 456}},
    {"identity far corner", 800, 600, 799, 599, {799, 599}},
    {"letterbox top left", 1280, 1024, 0, 0, {0, -20}},
    {"letterbox bottom right", 1280, 1024, 1279, 1023, {799, 619}},
    {"letterbox picture top", 1280, 1024, 640, 32, {400, 0}},
    {"pillarbox left bar", 1000, 600, 0, 0, {-100, 0}},
    {"pillarbox right corner", 1000, 600, 999, 599, {899, 599}},
    {"pillarbox picture left", 1000, 600, 100, 300, {0, 300}},
    {"small window", 400, 500, 399, 499, {798, 798}},
    {"small window top bar", 400, 500, 0, 0, {0, -200}},
    {"doubled", 1600, 1200, 1000, 500, {500, 250}},
    {"outside the window", 800, 600, 900, -5, {900, -5}},
    {"no area", 0, 0, 10, 10, {0, 0}},
};

TEST(MouseMapping, WindowPixelsToLogicalPixels) {
  for (const MappingCase& c : kMappingCases)
    EXPECT_EQ(WindowToLogical(c.x, c.y, c.windowW, c.windowH, 800, 600), c.want) << c.name;
}

// The mapping must agree with the picture the renderer actually draws, fitted
// or scaled by whole factors.
TEST(MouseMapping, AgreesWithTheRenderersLetterbox) {
  UseDummyDrivers();
  std::vector<sdltest::Captured> messages;
  SdlPlatform sys(TestOptions(&messages));
  sys.OpenDisplay(false);
  const int sizes[][2] = {{1280, 1024}, {1000, 600}, {400, 500},  {1366, 768},
                          {801, 599},   {333, 777},  {1921, 1083}};
  for (const bool whole : {false, true}) {
    SDL_RenderSetIntegerScale(sys.Renderer(), whole ? SDL_TRUE : SDL_FALSE);
    for (const auto& s : sizes) {
      SDL_SetWindowSize(sys.Window(), s[0], s[1]);
      sys.ProcessMessages();
      const int points[][2] = {{0, 0}, {s[0] - 1, s[1] - 1}, {s[0] / 2, s[1] / 3}, {17, s[1] - 5}};
      for (const auto& p : points) {
        float lx = 0, ly = 0;
        SDL_RenderWindowToLogical(sys.Renderer(), p[0], p[1], &lx, &ly);
        const LogicalPoint got = WindowToLogical(p[0], p[1], s[0], s[1], 800, 600, whole);
        EXPECT_EQ(got, (LogicalPoint{static_cast<int32_t>(std::floor(lx)),
                                     static_cast<int32_t>(std::floor(ly))}))
            << s[0] << "x" << s[1] << " at " << p[0] << "," << p[1] << (whole ? " whole" : "");
      }
    }
  }
}

// The sharp table at the scales fitted screens give, shown one to one between
// bars: the pointer at the middle pixel of what shows of each hand card, of
// each contract menu entry and of the SCORES tab, read by the real poll, hits
// that card, entry or tab. Each picture's colour names it.
TEST(SharpPicking, AClickAtTheCentreOfEachCardMenuEntryAndTheTabHitsIt) {
  using namespace drawtest;
  const struct {
    PixelScale Scale;
    int WindowW, WindowH;
  } screens[] = {{PixelScale::InSteps(270), 1083, 813},
                 {PixelScale::InSteps(360), 1920, 1080},
                 {PixelScale::InSteps(480), 2560, 1440},
                 {PixelScale::InSteps(720), 3840, 2160}};
  for (const auto& screen : screens) {
    const PixelScale s = screen.Scale;
    SCOPED_TRACE(s.Factor());
    UseDummyDrivers();
    std::vector<sdltest::Captured> messages;
    SdlPlatform sys(TestOptions(&messages));
    sys.OneToOne = true;
    sys.SetRenderScale(s);
    sys.OpenDisplay(false);
    SDL_SetWindowSize(sys.Window(), screen.WindowW, screen.WindowH);
    sys.ProcessMessages();
    sys.GiveMeInput();
    sys.Mouse();
    sys.Present();

    Game g(sys);
    g.ResolutionTag = "800x600";
    g.HandSize = 13;
    ComputeLayout(g);
    InitGameState(g);
    g.CardHeight = 153;
    g.GameState = kStateAnnounceContract;
    LoadSyntheticAssets(g, {s, false});
    for (int i = 0; i < 13; ++i) {
      Card& c = g.HandHuman[static_cast<size_t>(i)];
      c.CardIndex = 3 * i;
      c.XPos = static_cast<float>(g.HandX0 + i * g.HandStep0);
      c.YPos = static_cast<float>(g.HandY0);
      c.InUse = c.FaceUp = true;
      c.Width = 102;
      c.Height = 153;
    }
    g.ContractMenuOpen = true;
    for (int k = 0; k < 4; ++k) {
      MenuButton& b = g.MenuButtons[static_cast<size_t>(k)];
      b.Shown = true;
      b.Width = 270;
      b.Height = 60;
    }
    PlaceMenuButtons(g);
    DrawBackground(g);
    DrawScorePageTab(g);
    DrawTable(g);
    const Surface& frame = sys.BackBuffer();
    const int barX = (screen.WindowW - frame.Width()) / 2,
              barY = (screen.WindowH - frame.Height()) / 2;

    // Where a colour shows on the frame; the pointer at a pixel of the frame.
    auto shownAt = [&](Pixel colour) {
      Rect r{frame.Width(), frame.Height(), -1, -1};
      for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x)
          if (frame.Row(y)[x] == colour)
            r = {std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x + 1),
                 std::max(r.Bottom, y + 1)};
      return r;
    };
    auto pointAt = [&](int px, int py) {
      SDL_WarpMouseInWindow(sys.Window(), barX + px, barY + py);
      sys.PollMouse();
      return std::pair<int, int>{sys.Input().MouseX, sys.Input().MouseY};
    };
    for (int i = 0; i < 13; ++i) {
      const Pixel colour = FaceColour(3 * i);
      const Rect seen = shownAt(colour);
      const int px = (seen.Left + seen.Right) / 2, py = (seen.Top + seen.Bottom) / 2;
      ASSERT_EQ(frame.Row(py)[px], colour) << "card " << i;
      const auto [x, y] = pointAt(px, py);
      const HandHits hits = HandEntriesAt(g, x, y, HandPlace::Drawn);
      ASSERT_GT(hits.Count, 0) << "card " << i;
      EXPECT_EQ(hits.Entries[0], i) << "card " << i << " at " << x << "," << y;
    }
    for (int k = 0; k < 4; ++k) {
      const Rect seen = shownAt(MenuColour(k));
      const auto [x, y] = pointAt((seen.Left + seen.Right) / 2, (seen.Top + seen.Bottom) / 2);
      EXPECT_EQ(MenuEntryAt(g, x, y), k) << "entry " << k << " at " << x << "," << y;
    }
    // The tab takes clicks on the strip of the score page between its top
    // and bottom.
    const int tabX = (s.Pixel(kScoresTabLeft) + frame.Width()) / 2;
    const int tabY = (s.Pixel(kScoresTabTop) + s.Pixel(kScoresTabBottom)) / 2;
    ASSERT_EQ(frame.Row(tabY)[tabX], kPage);
    const auto [x, y] = pointAt(tabX, tabY);
    EXPECT_TRUE(ScoresTabAt(x, y)) << x << "," << y;
    EXPECT_TRUE(messages.empty());
  }
}

TEST(MouseMapping, PolledPositionIsLogicalAndClampedToTheScreen) {
  UseDummyDrivers();
  std::vector<sdltest::Captured> messages;
  SdlPlatform sys(TestOptions(&messages));
  sys.OpenDisplay(false);
  sys.GiveMeInput();
  sys.KeyBoard();
  sys.Mouse();
  // Where the pointer is from the start (the dummy driver's rests at the origin).
  EXPECT_EQ(sys.Input().MouseX, 0);
  EXPECT_EQ(sys.Input().MouseY, 0);

  const struct {
    int windowW, windowH, x, y, wantX, wantY;
  } cases[] = {
      {800, 600, 250, 125, 250, 125},  {1000, 600, 50, 10, 0, 10},  // over the left bar
      {1000, 600, 999, 599, 800, 599},  // past the right edge: one past the last column
      {400, 500, 399, 0, 798, 0},       // over the top bar
      {400, 500, 10, 499, 20, 600},
  };
  for (const auto& c : cases) {
    SDL_SetWindowSize(sys.Window(), c.windowW, c.windowH);
    sys.ProcessMessages();
    SDL_WarpMouseInWindow(sys.Window(), c.x, c.y);
    sys.PollMouse();
    EXPECT_EQ(sys.Input().MouseX, c.wantX)
        << c.windowW << "x" << c.windowH << " at " << c.x << "," << c.y;
    EXPECT_EQ(sys.Input().MouseY, c.wantY)
        << c.windowW << "x" << c.windowH << " at " << c.x << "," << c.y;
  }
  // No key is down on the dummy keyboard.
  sys.PollKeyboard();
  for (uint8_t v : sys.Input().Keys) EXPECT_EQ(v, 0);
  EXPECT_FALSE(sys.Input().Button(0));
}

// A key or button pressed and released between two polls (a quick tap, a
// touchpad click) reads as down in exactly one poll.
TEST(SdlInput, TapsBetweenTwoPollsReadAsDownOnceAndEachPressCounts) {
  UseDummyDrivers();
  std::vector<sdltest::Captured> messages;
  SdlPlatform sys(TestOptions(&messages));
  sys.OpenDisplay(false);
  sys.GiveMeInput();
  sys.KeyBoard();
  sys.Mouse();
  auto push = [](Uint32 type, auto fill) {
    SDL_Event e{};
    e.type = type;
    fill(e);
    SDL_PushEvent(&e);
  };
  for (SDL_Scancode sc :
       {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_P, SDL_SCANCODE_RIGHT, SDL_SCANCODE_RIGHT}) {
    const SDL_Keycode key = SDL_GetKeyFromScancode(sc);
    push(SDL_KEYDOWN, [&](SDL_Event& e) { e.key.keysym = {sc, key, 0, 0}; });
    push(SDL_KEYUP, [&](SDL_Event& e) { e.key.keysym = {sc, key, 0, 0}; });
  }
  // A key's own repeats are not presses.
  push(SDL_KEYDOWN, [&](SDL_Event& e) {
    e.key.keysym = {SDL_SCANCODE_RIGHT, SDLK_RIGHT, 0, 0};
    e.key.repeat = 1;
  });
  push(SDL_MOUSEBUTTONDOWN, [](SDL_Event& e) { e.button.button = SDL_BUTTON_RIGHT; });
  push(SDL_MOUSEBUTTONUP, [](SDL_Event& e) { e.button.button = SDL_BUTTON_RIGHT; });
  sys.ProcessMessages();  // the main loop's yield handles the events first

  sys.PollKeyboard();
  sys.PollMouse();
  EXPECT_TRUE(sys.Input().KeyDown(kKeyEscape));
  EXPECT_TRUE(sys.Input().KeyDown(kKeyP));
  EXPECT_FALSE(sys.Input().KeyDown(kKeyR));
  EXPECT_TRUE(sys.Input().Button(1));
  EXPECT_FALSE(sys.Input().Button(0));
  // Both presses of Right count.
  EXPECT_EQ(sys.Input().Presses[kKeyRight], 2);
  EXPECT_EQ(sys.Input().Presses[kKeyP], 1);
  sys.PollKeyboard();
  sys.PollMouse();
  EXPECT_EQ(sys.Input().Presses[kKeyRight], 0);
  EXPECT_FALSE(sys.Input().KeyDown(kKeyEscape));
  EXPECT_FALSE(sys.Input().KeyDown(kKeyP));
  EXPECT_FALSE(sys.Input().Button(1));
}

// F11 and Alt+Enter switch the display in the event pump; the game never
// sees them as keys, and the pointer mapping follows the window's new size.
TEST(SdlInput, F11AndAltEnterSwitchFullScreenWithoutReachingTheGame) {
  UseDummyDrivers();
  std::vector<sdltest::Captured> messages;
  SdlPlatform sys(TestOptions(&messages));
  sys.OpenDisplay(true);
  sys.GiveMeInput();
  sys.KeyBoard();
  sys.Mouse();
  ASSERT_TRUE(sys.FullScreenShown());
  auto press = [&](SDL_Keycode key, SDL_Scancode position, Uint16 mod) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event e{};
      e.type = type;
      e.key.keysym = {position, key, mod, 0};
      SDL_PushEvent(&e);
    }
    sys.ProcessMessages();
    sys.PollKeyboard();
  };
  press(SDLK_F11, SDL_SCANCODE_F11, 0);
  EXPECT_FALSE(sys.FullScreenShown());
  EXPECT_EQ(SDL_GetWindowFlags(sys.Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
  int w = 0, h = 0;
  SDL_GetWindowSize(sys.Window(), &w, &h);
  EXPECT_EQ(w * 3, h * 4) << w << "x" << h;  // a multiple of 800 x 600
  press(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT);
  EXPECT_TRUE(sys.FullScreenShown());
  EXPECT_FALSE(sys.Input().KeyDown(0x1C));     // Enter
  EXPECT_FALSE(sys.Input().KeyDown(0x57));     // F11
  press(SDLK_RETURN, SDL_SCANCODE_RETURN, 0);  // Enter alone is a key of the game
  EXPECT_TRUE(sys.FullScreenShown());
  EXPECT_TRUE(sys.Input().KeyDown(0x1C));
}

}  // namespace
}  // namespace zandivar
