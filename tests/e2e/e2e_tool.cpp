// Helper of the end-to-end tests: where the options dialog's controls are,
// closing a window the way a window manager's close box does, and looking at
// screenshots for what a player would see.
#include <X11/Xlib.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/game_language.h"
#include "dialog/gtk/frm_startup.h"
#include "platform/decode/picture_decode.h"
#include "platform/surface.h"
#include "resources/pak_archive.h"
#include "resources/pak_checksums.h"
#include "support/pak_test_archives.h"

namespace {

using zandivar::Surface;

// The table as ComputeLayout places it on the 800 x 600 screen.
constexpr int kHandX = 190, kHandStep = 28, kHandY = 420;
constexpr int kCardWidth = 102, kCardHeight = 153;
constexpr int kWonPileX = 650;  // the human's won pile lies right of here

struct Rgb {
  int R, G, B;  // 8-bit, from the 5-6-5 screen
};

Rgb At(const Surface& s, int x, int y) {
  unsigned char r = 0, g = 0, b = 0;
  zandivar::ExpandRgb565(s.Row(y)[x], r, g, b);
  return {r, g, b};
}

bool Baize(Rgb c) {
  return c.G > c.R + 30 && c.G > c.B + 30;
}

// How far apart two colours may lie and still count as the same pixel: more
// for a screenshot shrunk from a scaled screen, whose filtering differs with
// where on the screen a picture lies.
int g_tolerance = 8;

bool SamePixel(Rgb a, Rgb b) {
  return std::abs(a.R - b.R) <= g_tolerance && std::abs(a.G - b.G) <= g_tolerance &&
         std::abs(a.B - b.B) <= g_tolerance;
}

std::unique_ptr<Surface> Load(const char* path) {
  std::string error;
  auto s = zandivar::DecodePictureFile(path, error);
  if (!s) std::fprintf(stderr, "cannot read %s: %s\n", path, error.c_str());
  return s;
}

// --- the dialog -----------------------------------------------------------

void PrintCentre(const char* name, GtkWidget* widget, GtkWidget* window) {
  GtkAllocation a;
  gtk_widget_get_allocation(widget, &a);
  int x = 0, y = 0;
  gtk_widget_translate_coordinates(widget, window, a.width / 2, a.height / 2, &x, &y);
  std::printf("%s %d %d\n", name, x, y);
}

void Settle() {
  for (int i = 0; i < 40; ++i) {
    zandivar::DrainDialogEvents();
    g_usleep(5000);
  }
}

// The same dialog the game builds, on the same display and fonts, so its
// controls lie at the same places relative to the window; offered is a deal when
// the game offers to resume a match left in that deal, or "elsewhere" when
// another copy of the game plays the match left.
int Layout(const std::string& offered) {
  // In the player's language when E2E_LOCALE names the catalogues' folder.
  if (const char* locale = std::getenv("E2E_LOCALE")) {
    zandivar::TakeLanguageFromEnvironment();
    zandivar::KeepCharacterTypeC();
    zandivar::BindCatalogues(locale);
  }
  if (!zandivar::InitDialogToolkit()) return 2;
  zandivar::FrmStartup d;
  zandivar::StartupOffer offer;
  offer.MatchPlayedElsewhere = offered == "elsewhere";
  offer.ResumeDeal = offer.MatchPlayedElsewhere ? 0 : std::atoi(offered.c_str());
  d.Prepare({}, offer);
  gtk_widget_show(d.Window);
  Settle();
  PrintCentre("Command1", d.Command1, d.Window);
  PrintCentre("Command2", d.Command2, d.Window);
  if (d.Command3) PrintCentre("Command3", d.Command3, d.Window);
  PrintCentre("Option4", d.Option4, d.Window);
  PrintCentre("Option2", d.Option2, d.Window);
  for (int i = 0; i < gtk_notebook_get_n_pages(GTK_NOTEBOOK(d.SSTab1)); ++i) {
    GtkWidget* page = gtk_notebook_get_nth_page(GTK_NOTEBOOK(d.SSTab1), i);
    const std::string name = "Tab" + std::to_string(i);
    PrintCentre(name.c_str(), gtk_notebook_get_tab_label(GTK_NOTEBOOK(d.SSTab1), page), d.Window);
  }
  gtk_notebook_set_current_page(GTK_NOTEBOOK(d.SSTab1), 5);
  Settle();
  PrintCentre("Check3", d.Check3, d.Window);
  PrintCentre("Check2", d.Check2, d.Window);
  PrintCentre("SharpTable", d.SharpTable, d.Window);
  PrintCentre("Check5", d.Check5, d.Window);
  return 0;
}

// WM_DELETE_WINDOW, as a window manager sends it for the close box.
int CloseWindow(const char* id) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 2;
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = static_cast<Window>(std::strtoul(id, nullptr, 0));
  e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, e.xclient.window, False, NoEventMask, &e);
  XCloseDisplay(display);
  return 0;
}

// --- screenshots ----------------------------------------------------------

// The options dialog is up: a large area of its grey and its green banner.
int LooksLikeDialog(const Surface& s) {
  int grey = 0, green = 0;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      const Rgb c = At(s, x, y);
      grey += SamePixel(c, {220, 220, 220});
      green += Baize(c);
    }
  std::printf("dialog grey %d, banner green %d\n", grey, green);
  return grey > 20000 && green > 10000 ? 0 : 1;
}

// The game table fills the screen: mostly green baize.
int LooksLikeTable(const Surface& s) {
  int green = 0;
  for (int y = 0; y < s.Height(); y += 2)
    for (int x = 0; x < s.Width(); x += 2) green += Baize(At(s, x, y));
  const double share = green / (s.Width() / 2.0 * s.Height() / 2.0);
  std::printf("table green %.2f\n", share);
  return share > 0.5 ? 0 : 1;
}

// How many cards the human's hand shows: the cards overlap by a fixed step,
// so the width they cover gives the count. The discard pile (left) and the
// won pile (right) lie apart from the hand, with baize between; the won pile
// is not looked at, so an empty hand counts 0.
int HandCount(const Surface& s) {
  int left = -1, right = -1;
  for (int x = kHandX - 40; x < kWonPileX; ++x) {
    int card = 0, total = 0;
    for (int y = kHandY + 10; y < kHandY + kCardHeight - 10; y += 2, ++total)
      card += !Baize(At(s, x, y));
    if (card * 10 >= total * 9) {
      if (left < 0) left = x;
      right = x;
    } else if (left >= 0) {
      break;
    }
  }
  const int width = left < 0 ? 0 : right - left + 1;
  const int count =
      width < kCardWidth - 4 ? 0 : (width - kCardWidth + kHandStep / 2) / kHandStep + 1;
  std::printf("%d\n", count);
  return 0;
}

// Anything but the white of a card face.
bool Ink(Rgb c) {
  return c.R < 200 || c.G < 200 || c.B < 200;
}

// What became of hand card k between two screenshots: Played when its visible
// strip in `before` (its index and pips, inside the border) has left the hand
// and now lies in the trick area of `after`; Left when most of its ink has
// left the hand but is not on the table. Only the ink is compared, so the
// white of other cards does not make them look alike.
enum class Move { Stayed, Played, Left };

Move MoveOf(const Surface& before, const Surface& after, int k) {
  const int sx = kHandX + kHandStep * k + 3, sy = kHandY + 3;
  constexpr int w = kHandStep - 5, h = kCardHeight - 6;
  int ink = 0;
  int left = 0;     // how much of the strip in the hand changed
  int inkGone = 0;  // how much of its ink (a selection frame leaves most of it)
  for (int dy = 0; dy < h; ++dy)
    for (int dx = 0; dx < w; ++dx) {
      const Rgb was = At(before, sx + dx, sy + dy);
      const bool changed = !SamePixel(was, At(after, sx + dx, sy + dy));
      ink += Ink(was);
      left += changed;
      inkGone += changed && Ink(was);
    }
  if (ink < 100 || left <= ink / 4) return Move::Stayed;
  const int allowed = ink / 10;
  for (int y = 90; y + h < 330; ++y)
    for (int x = 290; x + w < 590; ++x) {
      int errors = 0;
      for (int dy = 0; dy < h && errors <= allowed; ++dy)
        for (int dx = 0; dx < w; ++dx) {
          const Rgb t = At(before, sx + dx, sy + dy), c = At(after, x + dx, y + dy);
          if (Ink(t) ? !SamePixel(t, c) : Ink(c)) ++errors;
        }
      if (errors <= allowed) return Move::Played;
    }
  return inkGone > ink / 2 ? Move::Left : Move::Stayed;
}

// Which of the hand's cards (or card k alone) went to the table between the
// two screenshots. Exit status 3: card k left the hand but is not (yet) seen
// on the table, as while it flies there.
int PlayedCard(const Surface& before, const Surface& after, int only) {
  for (int k = 0; k < 13; ++k)
    if (only < 0 || k == only) {
      const Move move = MoveOf(before, after, k);
      if (move == Move::Played) {
        std::printf("%d\n", k);
        return 0;
      }
      if (only >= 0 && move == Move::Left) return 3;
    }
  return 1;
}

// The hand slot the keyboard's frame is on, printed. The frame's 3-pixel top
// bar lies along the top of what shows of its card: the one run of black as
// wide as most of a card's strip across the top of the hand. Exit status 1:
// no card is framed.
int FramedCard(const Surface& s) {
  constexpr int y = kHandY + 1;
  int run = 0;
  for (int x = kHandX - 10; x < kWonPileX; ++x) {
    const Rgb c = At(s, x, y);
    run = std::max({c.R, c.G, c.B}) < 60 ? run + 1 : 0;
    if (run == kHandStep * 3 / 4) {
      const int left = x - run + 1;
      std::printf("%d\n", (left - kHandX + kHandStep / 2) / kHandStep);
      return 0;
    }
  }
  return 1;
}

// The score page is up: the middle of the screen is its cream paper.
int LooksLikeScorePage(const Surface& s) {
  int paper = 0, total = 0;
  for (int y = 150; y < 500; y += 4)
    for (int x = 200; x < 550; x += 4, ++total) {
      const Rgb c = At(s, x, y);
      paper += c.R > 215 && c.G > 205 && c.B > 170 && c.R >= c.B + 8;
    }
  std::printf("score page paper %.2f\n", paper / static_cast<double>(total));
  return paper * 10 > total * 6 ? 0 : 1;
}

int Same(const Surface& a, const Surface& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return 1;
  int different = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) different += a.Row(y)[x] != b.Row(y)[x];
  std::printf("%d pixels differ\n", different);
  // GTK animates a radio button's ring after a click, so a few edge pixels may
  // still be on their way; another choice changes whole indicators and pictures.
  constexpr int kAnimationPixels = 20;
  return different <= kAnimationPixels ? 0 : 1;
}

// The game's cursor (a white arrow outlined in black) drawn with its tip at
// the pointer, (x, y) in screen pixels.
int CursorAt(const Surface& s, int x, int y, double scale) {
  int white = 0;
  const int w = static_cast<int>(14 * scale), h = static_cast<int>(20 * scale);
  for (int j = y; j < y + h && j < s.Height(); ++j)
    for (int i = x; i < x + w && i < s.Width(); ++i) {
      const Rgb c = At(s, i, j);
      white += c.R > 220 && c.G > 220 && c.B > 220;
    }
  std::printf("%d white pixels under the pointer\n", white);
  return white >= 12 ? 0 : 1;
}

// --- damaged archives --------------------------------------------------------

// A copy of the archive with one byte flipped in the middle of a member (its
// checksum list kept), or with the member's bytes replaced by text and the
// list left out (so the bad member reaches the loaders).
int DamageArchive(const char* in, const char* out, const std::string& member, const char* text) {
  zandivar::PakArchive pak;
  if (!pak.OpenQ2Pak(in)) {
    std::fprintf(stderr, "%s\n", pak.LastError().c_str());
    return 2;
  }
  std::vector<zandivar::pak_test::Member> members;
  bool found = false;
  for (int32_t i = 0; i <= pak.NumEntrys(); ++i) {
    zandivar::pak_test::Member m{pak.EntryName(i), pak.ReadMember(i)};
    if (m.Name == member) {
      found = true;
      if (text)
        m.Plain.assign(text, text + std::strlen(text));
      else if (!m.Plain.empty())
        m.Plain[m.Plain.size() / 2] ^= 0x5a;
    }
    if (!(text && m.Name == zandivar::kPakChecksumMember)) members.push_back(m);
  }
  if (!found) return 2;
  // Flipped, the member no longer matches the list computed over its good bytes.
  zandivar::pak_test::WriteBytes(out, zandivar::pak_test::BuildArchive(members));
  return 0;
}

// --- the table fitted to a larger screen -------------------------------------

bool Black(Rgb c) {
  return c.R < 16 && c.G < 16 && c.B < 16;
}

// Where the picture lies on the screen: the first and last pixels that are
// not the black of the bars, along the middle row and the middle column.
int Fitted(const Surface& s) {
  int left = -1, right = -1, top = -1, bottom = -1;
  for (int x = 0; x < s.Width(); ++x)
    if (!Black(At(s, x, s.Height() / 2))) {
      if (left < 0) left = x;
      right = x;
    }
  for (int y = 0; y < s.Height(); ++y)
    if (!Black(At(s, s.Width() / 2, y))) {
      if (top < 0) top = y;
      bottom = y;
    }
  std::printf("%d %d %d %d\n", left, top, right - left + 1, bottom - top + 1);
  return left < 0 ? 1 : 0;
}

// The screen's rectangle (x, y, w, h) shrunk to 800 x 600, each table pixel
// the area-weighted mean of the screen pixels it covers (so a picture comes
// out alike wherever it lies), and the checks made for an 800 x 600 screen
// apply to it.
int Shrink(const Surface& s, const char* out, int x0, int y0, int w, int h) {
  if (x0 < 0 || y0 < 0 || w < 800 || h < 600 || x0 + w > s.Width() || y0 + h > s.Height()) return 2;
  const double sx = w / 800.0, sy = h / 600.0;
  // The share of screen pixel p (from 0) inside [a, b).
  auto cover = [](int p, double a, double b) {
    return std::max(0.0, std::min(b, p + 1.0) - std::max(a, static_cast<double>(p)));
  };
  Surface small(800, 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      const double ax = x * sx, bx = ax + sx, ay = y * sy, by = ay + sy;
      double r = 0, g = 0, b = 0, n = 0;
      for (int py = static_cast<int>(ay); py < by; ++py)
        for (int px = static_cast<int>(ax); px < bx; ++px) {
          const double wgt = cover(px, ax, bx) * cover(py, ay, by);
          const Rgb c = At(s, x0 + px, y0 + py);
          r += c.R * wgt, g += c.G * wgt, b += c.B * wgt, n += wgt;
        }
      small.MutableRow(y)[x] =
          zandivar::Rgb565(static_cast<uint8_t>(r / n + 0.5), static_cast<uint8_t>(g / n + 0.5),
                           static_cast<uint8_t>(b / n + 0.5));
    }
  return zandivar::SaveSurfacePng(small, out) ? 0 : 2;
}

// Mean squared brightness step between neighbouring pixels of the screen's
// rectangle (x, y, w, h): a soft picture spreads each edge over more pixels.
double EdgeEnergy(const Surface& s, int x0, int y0, int w, int h) {
  auto luma = [&](int x, int y) {
    const Rgb c = At(s, x, y);
    return 0.299 * c.R + 0.587 * c.G + 0.114 * c.B;
  };
  double sum = 0;
  for (int y = y0; y + 1 < y0 + h; ++y)
    for (int x = x0; x + 1 < x0 + w; ++x) {
      const double dx = luma(x + 1, y) - luma(x, y), dy = luma(x, y + 1) - luma(x, y);
      sum += dx * dx + dy * dy;
    }
  return sum / ((w - 1.0) * (h - 1.0));
}

// The same rectangle of two screenshots: the second at least 1.5 times as
// sharp as the first.
int Sharper(const Surface& soft, const Surface& sharp, int x, int y, int w, int h) {
  if (x < 0 || y < 0 || x + w > soft.Width() || y + h > soft.Height() || x + w > sharp.Width() ||
      y + h > sharp.Height())
    return 2;
  const double a = EdgeEnergy(soft, x, y, w, h), b = EdgeEnergy(sharp, x, y, w, h);
  std::printf("edge energy %.1f stretched, %.1f sharp\n", a, b);
  return b >= 1.5 * a ? 0 : 1;
}

int Usage() {
  std::fprintf(
      stderr,
      "usage: e2e_tool layout [RESUME_DEAL | elsewhere] | close WINDOW | dialog PNG | table PNG |\n"
      "       hand PNG | scores PNG | framed PNG | played BEFORE AFTER [K] | same A B |\n"
      "       cursor PNG X Y [SCALE] | damage PAK OUT MEMBER [TEXT] | fitted PNG |\n"
      "       shrink PNG OUT X Y W H | sharper SOFT SHARP X Y W H\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  if (const char* t = std::getenv("E2E_TOLERANCE")) g_tolerance = std::atoi(t);
  if (command == "layout") return Layout(argc == 3 ? argv[2] : "");
  if (command == "close" && argc == 3) return CloseWindow(argv[2]);
  if (argc == 3 && (command == "dialog" || command == "table" || command == "hand" ||
                    command == "scores" || command == "framed")) {
    auto s = Load(argv[2]);
    if (!s) return 2;
    if (command == "dialog") return LooksLikeDialog(*s);
    if (command == "table") return LooksLikeTable(*s);
    if (command == "scores") return LooksLikeScorePage(*s);
    if (command == "framed") return FramedCard(*s);
    return HandCount(*s);
  }
  if (command == "damage" && (argc == 5 || argc == 6))
    return DamageArchive(argv[2], argv[3], argv[4], argc == 6 ? argv[5] : nullptr);
  if (command == "cursor" && (argc == 5 || argc == 6)) {
    auto s = Load(argv[2]);
    return s ? CursorAt(*s, std::atoi(argv[3]), std::atoi(argv[4]),
                        argc == 6 ? std::atof(argv[5]) : 1.0)
             : 2;
  }
  if (command == "fitted" && argc == 3) {
    auto s = Load(argv[2]);
    return s ? Fitted(*s) : 2;
  }
  if (command == "shrink" && argc == 8) {
    auto s = Load(argv[2]);
    return s ? Shrink(*s, argv[3], std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]),
                      std::atoi(argv[7]))
             : 2;
  }
  if (command == "sharper" && argc == 8) {
    auto a = Load(argv[2]), b = Load(argv[3]);
    return a && b ? Sharper(*a, *b, std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]),
                            std::atoi(argv[7]))
                  : 2;
  }
  if ((command == "same" && argc == 4) || (command == "played" && (argc == 4 || argc == 5))) {
    auto a = Load(argv[2]), b = Load(argv[3]);
    if (!a || !b) return 2;
    return command == "same" ? Same(*a, *b)
                             : PlayedCard(*a, *b, argc == 5 ? std::atoi(argv[4]) : -1);
  }
  return Usage();
}
