// Helper of scripts/measure: starts a program, watches the X display and reads
// /proc. Times are milliseconds on the monotonic clock; CPU is the time the
// process's threads ran (schedstat, in ns), wakeups are the times they went to
// sleep (voluntary context switches), both over all its threads.
//
//   measure_tool game PROGRAM START_X START_Y
//     the options dialog's first painted frame after launch; after a click on
//     Start (at START_X, START_Y in the dialog window, sent with XTest) the
//     first frame of the card table; CPU while the first cards are dealt; then
//     it plays on to the human's first card and reads the resident and
//     proportional memory and the libraries mapped, the CPU and the wakeups
//     over 10 s of waiting, and again over 10 s paused with P; Escape ends the
//     game. While it waits, the last card of the human's hand is cropped one
//     to one from the screen for its sharpness.
//   measure_tool floor PROGRAM [ARGUMENT...]
//     tools/floor, the least an SDL program on the game's display path costs:
//     a line on its standard input (its "Start") to its first frame, then the
//     same readings as the game's over 10 s and 10 s more of standing idle;
//     then it is ended.
//   measure_tool peer NAME PROGRAM [ARGUMENT...]
//     another program: launch to the first painted frame of its window (a
//     window whose name or class contains NAME), its memory as the game's, its
//     CPU and wakeups over 10 s of standing idle; then it is ended.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <dirent.h>
#include <signal.h>
#include <strings.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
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

// A number after "name" in a /proc file (the first when several), -1 when missing.
long long ProcNumber(const std::string& path, const char* name) {
  FILE* f = std::fopen(path.c_str(), "r");
  if (!f) return -1;
  char line[512];
  long long v = -1;
  const size_t n = std::strlen(name);
  while (v < 0 && std::fgets(line, sizeof line, f))
    if (std::strncmp(line, name, n) == 0) v = std::atoll(line + n);
  std::fclose(f);
  return v;
}

// What a thread has done so far.
struct ThreadCount {
  long long RunNs = 0, Sleeps = 0;
  std::string Name;
};

// Every thread of a process, by thread id.
std::map<std::string, ThreadCount> CountThreads(pid_t pid) {
  std::map<std::string, ThreadCount> threads;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* dir = opendir(tasks.c_str());
  if (!dir) return threads;
  while (const dirent* e = readdir(dir)) {
    if (e->d_name[0] == '.') continue;
    const std::string task = tasks + "/" + e->d_name;
    ThreadCount c;
    c.RunNs = ProcNumber(task + "/schedstat", "");  // the time on a CPU in ns, first
    c.Sleeps = ProcNumber(task + "/status", "voluntary_ctxt_switches:");
    if (c.RunNs < 0 || c.Sleeps < 0) continue;  // ended as it was read
    char name[64] = {};
    if (FILE* f = std::fopen((task + "/comm").c_str(), "r")) {
      if (std::fgets(name, sizeof name, f)) name[std::strcspn(name, "\n")] = 0;
      std::fclose(f);
    }
    c.Name = name;
    threads[e->d_name] = c;
  }
  closedir(dir);
  return threads;
}

// The process over the next `seconds`: CPU in % of one core, wakeups a
// second, and the threads that woke (name:count).
struct Idle {
  double CpuPercent = 0, WakeupsPerSecond = 0;
  std::string Woken;
};

Idle Sample(pid_t pid, double seconds) {
  const auto before = CountThreads(pid);
  const double t0 = NowMs();
  NapUs(static_cast<long>(seconds * 1e6));
  const auto after = CountThreads(pid);
  const double s = (NowMs() - t0) / 1000.0;
  long long ns = 0, sleeps = 0;
  Idle idle;
  for (const auto& [tid, now] : after) {
    const auto was = before.find(tid);  // a thread started meanwhile counts from nothing
    const ThreadCount then = was == before.end() ? ThreadCount{} : was->second;
    ns += now.RunNs - then.RunNs;
    const long long woke = now.Sleeps - then.Sleeps;
    sleeps += woke;
    if (woke > 0)
      idle.Woken += (idle.Woken.empty() ? "" : ",") + now.Name + ":" + std::to_string(woke);
  }
  idle.CpuPercent = 100.0 * static_cast<double>(ns) / 1e9 / s;
  idle.WakeupsPerSecond = static_cast<double>(sleeps) / s;
  return idle;
}

void PrintIdle(const char* what, const Idle& idle) {
  std::printf("%s_cpu_percent %.4f\n", what, idle.CpuPercent);
  std::printf("%s_wakeups_per_s %.2f\n", what, idle.WakeupsPerSecond);
  std::printf("%s_woken %s\n", what, idle.Woken.empty() ? "-" : idle.Woken.c_str());
  std::fflush(stdout);
}

// Resident, proportional and private memory, and the shared libraries mapped.
void PrintMemory(pid_t pid) {
  const std::string proc = "/proc/" + std::to_string(pid);
  std::printf("rss_kb %lld\n", ProcNumber(proc + "/status", "VmRSS:"));
  std::printf("peak_rss_kb %lld\n", ProcNumber(proc + "/status", "VmHWM:"));
  std::printf("pss_kb %lld\n", ProcNumber(proc + "/smaps_rollup", "Pss:"));
  // Its own pages alone: the proportional share also depends on what else runs.
  std::printf("private_kb %lld\n", ProcNumber(proc + "/smaps_rollup", "Private_Clean:") +
                                       ProcNumber(proc + "/smaps_rollup", "Private_Dirty:"));
  std::set<std::string> libraries;
  if (FILE* f = std::fopen((proc + "/maps").c_str(), "r")) {
    char line[1024];
    while (std::fgets(line, sizeof line, f)) {
      const char* path = std::strchr(line, '/');
      if (path && std::strstr(path, ".so")) libraries.insert(path);
    }
    std::fclose(f);
  }
  std::printf("libraries %zu\n", libraries.size());
  std::fflush(stdout);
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

// When the table (green baize) shows, from `from` on; -1 when not within 20 s.
double TableAfter(Display* d, double from) {
  while (NowMs() - from < 20000) {
    if (TableShown(d)) return NowMs();
    NapUs(500);
  }
  return -1;
}

// Asks the program to end, and ends it when it does not within 3 s.
void End(pid_t child) {
  kill(child, SIGTERM);
  for (int i = 0; i < 60; ++i) {
    if (waitpid(child, nullptr, WNOHANG) == child) return;
    NapUs(50000);
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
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
  const double tableAt = TableAfter(d, released);
  if (tableAt < 0) return Fail(child, "the table did not appear");
  std::printf("table_ms %.1f\n", tableAt - released);
  std::fflush(stdout);

  // The first deal: once the first card moves, 3 s of dealing.
  const unsigned long long table = ScreenHash(d);
  while (ScreenHash(d) == table && NowMs() - tableAt < 20000) NapUs(20000);
  std::printf("dealing_cpu_percent %.2f\n", Sample(child, 3.0).CpuPercent);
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
  PrintMemory(child);
  PrintIdle("waiting", Sample(child, 10.0));
  std::printf("hand_card_sharpness %.3f\n", HandCardSharpness(d));
  std::fflush(stdout);
  if (ScreenHash(d) != h2) std::fprintf(stderr, "note: the screen changed while waiting\n");

  const TableFit fit(d);
  XTestFakeMotionEvent(d, -1, fit.X(400), fit.Y(300), 0);
  Key(d, "p");
  NapUs(1000000);
  PrintIdle("paused", Sample(child, 10.0));
  Key(d, "p");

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
  PrintMemory(child);
  PrintIdle("waiting", Sample(child, 10.0));
  End(child);
  return 0;
}

int Floor(Display* d, char** program) {
  int to[2];
  if (pipe(to) != 0) return Fail(0, "no pipe");
  const pid_t child = fork();
  if (child == 0) {
    dup2(to[0], 0);
    close(to[0]);
    close(to[1]);
    execvp(program[0], program);
    _exit(127);
  }
  close(to[0]);
  NapUs(1500000);  // its hidden window is made, as the game's is behind the dialog
  if (write(to[1], "\n", 1) != 1) return Fail(child, "the floor program did not read its start");
  const double started = NowMs();
  const double tableAt = TableAfter(d, started);
  if (tableAt < 0) return Fail(child, "the floor program showed no frame");
  std::printf("table_ms %.1f\n", tableAt - started);
  NapUs(3000000);
  PrintMemory(child);
  PrintIdle("waiting", Sample(child, 10.0));
  PrintIdle("paused", Sample(child, 10.0));  // nothing to pause: standing idle again
  End(child);
  close(to[1]);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (!((mode == "game" && argc == 5) || (mode == "floor" && argc >= 3) ||
        (mode == "peer" && argc >= 4))) {
    std::fprintf(stderr,
                 "usage: measure_tool game PROGRAM START_X START_Y\n"
                 "       measure_tool floor PROGRAM [ARGUMENT...]\n"
                 "       measure_tool peer NAME PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) return Fail(0, "no display");
  // A window may go between finding it and looking at it (the dialog as it
  // closes): that look fails and the search goes on.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  char* game[] = {argv[2], nullptr};
  const int status = mode == "game"    ? Game(d, game, std::atoi(argv[3]), std::atoi(argv[4]))
                     : mode == "floor" ? Floor(d, argv + 2)
                                       : Peer(d, argv[2], argv + 3);
  XCloseDisplay(d);
  return status;
}
