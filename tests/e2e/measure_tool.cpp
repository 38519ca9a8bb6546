// Helper of scripts/measure: starts a program, watches the X display and reads
// /proc. Times are milliseconds on the monotonic clock.
//
//   measure_tool game PROGRAM START_X START_Y
//     the options dialog's first painted frame after launch; after a click on
//     Start (at START_X, START_Y in the dialog window, sent with XTest) the
//     first frame of the card table; CPU while the first cards are dealt; then
//     it plays on to the human's first card and reads the resident memory and
//     the CPU time over 10 s of waiting, and again over 10 s paused with P;
//     Escape ends the game. While it waits, the last card of the human's hand
//     is cropped one to one from the screen for its sharpness.
//   measure_tool peer NAME PROGRAM [ARGUMENT...]
//     another program: launch to the first painted frame of its window (a
//     window whose name or class contains NAME), its resident memory and its
//     CPU over 10 s of standing idle; then it is ended.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <strings.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "support/sharpness.h"

namespace {

double NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void NapUs(long us) {
  timespec t{us / 1000000, (us % 1000000) * 1000};
  while (nanosleep(&t, &t) != 0) {
  }
}

bool Contains(const char* text, const char* part) {
  const size_t n = std::strlen(part);
  for (; text && *text; ++text)
    if (strncasecmp(text, part, n) == 0) return true;
  return false;
}

// Whether w is a viewable window named name (exact) or, when partial, whose
// name or class contains name.
bool Named(Display* d, Window w, const char* name, bool partial) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable) return false;
  bool found = false;
  XTextProperty tp;
  if (XGetWMName(d, w, &tp) && tp.value) {
    const auto* title = reinterpret_cast<const char*>(tp.value);
    found = partial ? Contains(title, name) : std::strcmp(title, name) == 0;
    XFree(tp.value);
  }
  XClassHint hint{};
  if (!found && partial && XGetClassHint(d, w, &hint)) {
    found = Contains(hint.res_name, name) || Contains(hint.res_class, name);
  }
  if (hint.res_name) XFree(hint.res_name);
  if (hint.res_class) XFree(hint.res_class);
  return found;
}

// The first matching window at most three levels under root (a window
// manager's frames put the program's windows one level down), or 0.
Window FindWindow(Display* d, Window parent, const char* name, bool partial, int depth = 3) {
  Window r, p, *kids = nullptr;
  unsigned n = 0;
  if (!XQueryTree(d, parent, &r, &p, &kids, &n)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < n && !found; ++i)
    if (Named(d, kids[i], name, partial)) found = kids[i];
  for (unsigned i = 0; i < n && !found && depth > 1; ++i)
    found = FindWindow(d, kids[i], name, partial, depth - 1);
  if (kids) XFree(kids);
  return found;
}

// The window shows something: its pixels are not all one colour.
bool Painted(Display* d, Window w) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, w, &a) || a.width < 8 || a.height < 8) return false;
  XImage* img = XGetImage(d, w, 0, 0, static_cast<unsigned>(a.width),
                          static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
  if (!img) return false;
  const unsigned long first = XGetPixel(img, 0, 0);
  bool different = false;
  for (int y = 0; y < a.height && !different; y += 3)
    for (int x = 0; x < a.width && !different; x += 3) different = XGetPixel(img, x, y) != first;
  XDestroyImage(img);
  return different;
}

// Where a point of the 800 x 600 table is on the screen: the full-screen game
// fits the table to the screen, centred (one to one on an 800 x 600 screen).
struct TableFit {
  explicit TableFit(Display* d)
      : Width(DisplayWidth(d, DefaultScreen(d))), Height(DisplayHeight(d, DefaultScreen(d))) {
    Scale = std::min(Width / 800.0, Height / 600.0);
    Left = static_cast<int>((Width - 800 * Scale) / 2);
    Top = static_cast<int>((Height - 600 * Scale) / 2);
  }
  // Where unit x (y) begins, halves rounded up as the game rounds.
  int X(int x) const { return Left + static_cast<int>(x * Scale + 0.5); }
  int Y(int y) const { return Top + static_cast<int>(y * Scale + 0.5); }

  int Width, Height, Left = 0, Top = 0;
  double Scale = 1;
};

// A screen pixel of the green baize.
bool Baize(unsigned long p) {
  const int r = static_cast<int>((p >> 16) & 255), g = static_cast<int>((p >> 8) & 255),
            b = static_cast<int>(p & 255);
  return g > r + 30 && g > b + 30;
}

// Green baize at spots of the table away from the cards.
bool TableShown(Display* d) {
  static const int spots[][2] = {{250, 330}, {400, 300}, {120, 420}, {680, 420}, {560, 300}};
  const TableFit fit(d);
  int green = 0;
  for (const auto& s : spots) {
    XImage* img =
        XGetImage(d, DefaultRootWindow(d), fit.X(s[0]), fit.Y(s[1]), 1, 1, AllPlanes, ZPixmap);
    if (!img) continue;
    green += Baize(XGetPixel(img, 0, 0));
    XDestroyImage(img);
  }
  return green == 5;
}

// The sharpness of the last card of the human's hand (the one shown whole),
// cropped one to one from the screen; -1 when no hand is found. The hand
// begins at unit 190 and its cards, 102 x 153 units from row 420, overlap
// without gaps: along rows near their bottom the hand ends where the baize
// begins (the farthest such end over the rows, past the rounded corner and
// any green of a face), short of the human's won pile at unit 655.
double HandCardSharpness(Display* d) {
  const TableFit fit(d);
  const int left = fit.X(190), top = fit.Y(420), bottom = fit.Y(573), width = fit.X(292) - left;
  XImage* img = XGetImage(d, DefaultRootWindow(d), 0, 0, static_cast<unsigned>(fit.Width),
                          static_cast<unsigned>(fit.Height), AllPlanes, ZPixmap);
  if (!img) return -1;
  const int farthest = fit.X(650);
  int right = left;
  for (int y = fit.Y(555); y < fit.Y(571); ++y) {
    int x = left;
    while (x < farthest && !(Baize(XGetPixel(img, x, y)) && Baize(XGetPixel(img, x + 1, y)) &&
                             Baize(XGetPixel(img, x + 2, y))))
      ++x;
    right = std::max(right, x);
  }
  double share = -1;
  if (right - width >= left && right < farthest) {
    std::vector<std::vector<double>> luma;
    for (int y = top; y < bottom; ++y) {
      std::vector<double>& line = luma.emplace_back();
      for (int x = right - width; x < right; ++x) {
        const unsigned long p = XGetPixel(img, x, y);
        line.push_back(0.299 * static_cast<double>((p >> 16) & 255) +
                       0.587 * static_cast<double>((p >> 8) & 255) +
                       0.114 * static_cast<double>(p & 255));
      }
    }
    share = zandivar::SteepStepShare(luma);
  }
  XDestroyImage(img);
  return share;
}

unsigned long long ScreenHash(Display* d) {
  const TableFit fit(d);
  XImage* img = XGetImage(d, DefaultRootWindow(d), 0, 0, static_cast<unsigned>(fit.Width),
                          static_cast<unsigned>(fit.Height), AllPlanes, ZPixmap);
  if (!img) return 0;
  unsigned long long h = 1469598103934665603ull;
  for (int y = 0; y < fit.Height; ++y)
    for (int x = 0; x < fit.Width; ++x) h = (h ^ XGetPixel(img, x, y)) * 1099511628211ull;
  XDestroyImage(img);
  return h;
}

void Press(Display* d, unsigned button, long holdUs) {
  XTestFakeButtonEvent(d, button, True, 0);
  XSync(d, False);
  NapUs(holdUs);
  XTestFakeButtonEvent(d, button, False, 0);
  XSync(d, False);
}

// A click at a point of the table.
void Click(Display* d, int x, int y, unsigned button) {
  const TableFit fit(d);
  XTestFakeMotionEvent(d, -1, fit.X(x), fit.Y(y), 0);
  XSync(d, False);
  NapUs(50000);
  Press(d, button, 120000);
}

void Key(Display* d, const char* name) {
  const KeyCode k = XKeysymToKeycode(d, XStringToKeysym(name));
  XTestFakeKeyEvent(d, k, True, 0);
  XSync(d, False);
  NapUs(150000);
  XTestFakeKeyEvent(d, k, False, 0);
  XSync(d, False);
}

// The screen stays the same for a second.
bool Still(Display* d, unsigned long long* hash) {
  const unsigned long long a = ScreenHash(d);
  NapUs(1000000);
  *hash = ScreenHash(d);
  return a == *hash;
}

// User plus system time of a process, in seconds.
double CpuSeconds(pid_t pid) {
  char path[64], buf[1024];
  std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
  FILE* f = std::fopen(path, "r");
  if (!f) return -1;
  const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  buf[n] = 0;
  const char* p = std::strrchr(buf, ')');
  if (!p) return -1;
  unsigned long utime = 0, stime = 0;
  // after ") ": state ppid pgrp session tty tpgid flags minflt cminflt majflt cmajflt utime stime
  if (std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) !=
      2)
    return -1;
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// CPU of pid over the next `seconds`, in % of one core.
double CpuPercent(pid_t pid, double seconds) {
  const double c0 = CpuSeconds(pid), t0 = NowMs();
  NapUs(static_cast<long>(seconds * 1e6));
  const double c1 = CpuSeconds(pid), t1 = NowMs();
  return 100.0 * (c1 - c0) / ((t1 - t0) / 1000.0);
}

long StatusKb(pid_t pid, const char* field) {
  char path[64], line[256];
  std::snprintf(path, sizeof path, "/proc/%d/status", static_cast<int>(pid));
  FILE* f = std::fopen(path, "r");
  if (!f) return -1;
  long kb = -1;
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, field, std::strlen(field)) == 0)
      kb = std::atol(line + std::strlen(field));
  std::fclose(f);
  return kb;
}

pid_t Launch(char** argv) {
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[0], argv);
    _exit(127);
  }
  return child;
}

int Fail(pid_t child, const char* what) {
  std::fprintf(stderr, "%s\n", what);
  if (child > 0) kill(child, SIGKILL);
  return 1;
}

// Launch to the first painted frame of the window; -1 when none comes in 30 s.
double PaintedAfter(Display* d, double launched, const char* name, bool partial, Window* w) {
  *w = 0;
  while (NowMs() - launched < 30000) {
    if (!*w) *w = FindWindow(d, DefaultRootWindow(d), name, partial);
    if (*w && Painted(d, *w)) return NowMs() - launched;
    NapUs(1000);
  }
  return -1;
}

int Game(Display* d, char** program, int startX, int startY) {
  const double launched = NowMs();
  const pid_t child = Launch(program);
  Window dialog = 0;
  const double dialogMs = PaintedAfter(d, launched, "Zandivar (Freeware)", false, &dialog);
  if (dialogMs < 0) return Fail(child, "the options dialog did not appear");
  std::printf("dialog_ms %.1f\n", dialogMs);
  std::fflush(stdout);

  NapUs(1500000);  // the dialog settles, as a person would look at it
  int ox = 0, oy = 0;
  Window child_window;
  XTranslateCoordinates(d, dialog, DefaultRootWindow(d), startX, startY, &ox, &oy, &child_window);
  XTestFakeMotionEvent(d, -1, ox, oy, 0);
  XSync(d, False);
  NapUs(100000);
  Press(d, 1, 60000);
  const double released = NowMs();  // Start acts on the button's release
  double tableAt = 0;
  while (NowMs() - released < 20000 && !tableAt) {
    if (TableShown(d)) tableAt = NowMs();
    NapUs(500);
  }
  if (!tableAt) return Fail(child, "the table did not appear");
  std::printf("table_ms %.1f\n", tableAt - released);
  std::fflush(stdout);

  // The first deal: once the first card moves, 3 s of dealing.
  const unsigned long long table = ScreenHash(d);
  while (ScreenHash(d) == table && NowMs() - tableAt < 20000) NapUs(20000);
  std::printf("dealing_cpu_percent %.2f\n", CpuPercent(child, 3.0));
  std::fflush(stdout);

  // Play on to the human's first card: a right click on the baize passes the
  // exchange when it is the human's turn; once the screen stands still and an
  // extra right click changes nothing, the game waits for a card.
  const double playing = NowMs();
  bool waiting = false;
  unsigned long long h1 = 0, h2 = 0;
  while (!waiting && NowMs() - playing < 120000) {
    Click(d, 250, 330, 3);
    NapUs(1500000);
    if (!Still(d, &h1)) continue;
    Click(d, 250, 330, 3);
    NapUs(1500000);
    waiting = Still(d, &h2) && h1 == h2;
  }
  if (!waiting) return Fail(child, "the game never waited for a card");
  std::printf("rss_kb %ld\n", StatusKb(child, "VmRSS:"));
  std::printf("peak_rss_kb %ld\n", StatusKb(child, "VmHWM:"));
  std::printf("waiting_cpu_percent %.2f\n", CpuPercent(child, 10.0));
  std::printf("hand_card_sharpness %.3f\n", HandCardSharpness(d));
  if (ScreenHash(d) != h2) std::fprintf(stderr, "note: the screen changed while waiting\n");
  std::fflush(stdout);

  const TableFit fit(d);
  XTestFakeMotionEvent(d, -1, fit.X(400), fit.Y(300), 0);
  Key(d, "p");
  NapUs(1000000);
  std::printf("paused_cpu_percent %.2f\n", CpuPercent(child, 10.0));
  Key(d, "p");
  std::fflush(stdout);

  Key(d, "Escape");
  int status = 0;
  for (int i = 0; i < 200; ++i) {
    if (waitpid(child, &status, WNOHANG) == child) {
      std::printf("exit_status %d\n",
                  WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
      return 0;
    }
    NapUs(50000);
  }
  return Fail(child, "the game did not end on Escape");
}

int Peer(Display* d, const char* name, char** program) {
  const double launched = NowMs();
  const pid_t child = Launch(program);
  Window w = 0;
  const double startup = PaintedAfter(d, launched, name, true, &w);
  if (startup < 0) return Fail(child, "the program's window did not appear");
  std::printf("startup_ms %.1f\n", startup);
  NapUs(3000000);  // done starting
  std::printf("rss_kb %ld\n", StatusKb(child, "VmRSS:"));
  std::printf("idle_cpu_percent %.2f\n", CpuPercent(child, 10.0));
  std::fflush(stdout);
  kill(child, SIGTERM);
  for (int i = 0; i < 60; ++i) {
    if (waitpid(child, nullptr, WNOHANG) == child) return 0;
    NapUs(50000);
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (!((mode == "game" && argc == 5) || (mode == "peer" && argc >= 4))) {
    std::fprintf(stderr,
                 "usage: measure_tool game PROGRAM START_X START_Y\n"
                 "       measure_tool peer NAME PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) return Fail(0, "no display");
  char* game[] = {argv[2], nullptr};
  const int status = mode == "game" ? Game(d, game, std::atoi(argv[3]), std::atoi(argv[4]))
                                    : Peer(d, argv[2], argv + 3);
  XCloseDisplay(d);
  return status;
}
