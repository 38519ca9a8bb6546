#include "launcher/command_line.h"

#include <glib.h>

#include <memory>

namespace zandivar {
namespace {

constexpr int kUsageError = 2;

struct Flags {
  gboolean Help = FALSE;
  gboolean Version = FALSE;
  gchar* Deck = nullptr;
  gboolean Slow = FALSE;
  gboolean Windowed = FALSE;
  gboolean FullScreen = FALSE;
  gboolean Play = FALSE;
  gchar** Rest = nullptr;
  ~Flags() {
    g_free(Deck);
    g_strfreev(Rest);
  }
};

struct ContextDeleter {
  void operator()(GOptionContext* c) const { g_option_context_free(c); }
};

std::string Take(gchar* text) {
  std::string s = text ? text : "";
  g_free(text);
  return s;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args, const std::string& version) {
  Flags f;
  // GLib's own --help would print and exit inside the parser: ours reports back instead.
  const GOptionEntry entries[] = {
      {"help", 'h', 0, G_OPTION_ARG_NONE, &f.Help, "Show this help and exit", nullptr},
      {"version", 0, 0, G_OPTION_ARG_NONE, &f.Version, "Show the version and exit", nullptr},
      {"deck", 0, 0, G_OPTION_ARG_STRING, &f.Deck,
       "Play with the standard or the French pattern deck", "standard|french"},
      {"slow", 0, 0, G_OPTION_ARG_NONE, &f.Slow, "Slow and finer card animation", nullptr},
      {"windowed", 0, 0, G_OPTION_ARG_NONE, &f.Windowed, "Play in a window", nullptr},
      {"fullscreen", 0, 0, G_OPTION_ARG_NONE, &f.FullScreen, "Play on the full screen", nullptr},
      {"play", 0, 0, G_OPTION_ARG_NONE, &f.Play, "Start at once, without the options dialog",
       nullptr},
      {G_OPTION_REMAINING, 0, 0, G_OPTION_ARG_STRING_ARRAY, &f.Rest, nullptr, nullptr},
      {nullptr, 0, 0, G_OPTION_ARG_NONE, nullptr, nullptr, nullptr},
  };
  std::unique_ptr<GOptionContext, ContextDeleter> context(
      g_option_context_new("- a trick-taking card game against two computer opponents"));
  g_option_context_set_help_enabled(context.get(), FALSE);
  g_option_context_add_main_entries(context.get(), entries, nullptr);
  g_option_context_set_description(
      context.get(),
      "Options given here win over the choices of the options dialog for this run.\n"
      "See zandivar(6) for the keys and the files the game writes.");

  CommandLine result;
  auto usage = [&](const std::string& problem) {
    result.ExitStatus = kUsageError;
    result.StandardError = "zandivar: " + problem + "\n" +
                           Take(g_option_context_get_help(context.get(), TRUE, nullptr));
    return result;
  };

  // The parser frees what it removes from the array: the rest is freed here.
  gchar** argv = g_new0(gchar*, args.size() + 1);
  for (size_t i = 0; i < args.size(); ++i) argv[i] = g_strdup(args[i].c_str());
  GError* error = nullptr;
  const bool parsed = g_option_context_parse_strv(context.get(), &argv, &error) != FALSE;
  g_strfreev(argv);
  if (!parsed) {
    const std::string message = error ? error->message : "the arguments cannot be read";
    g_clear_error(&error);
    return usage(message);
  }

  if (f.Help) {
    result.ExitStatus = 0;
    result.StandardOutput = Take(g_option_context_get_help(context.get(), TRUE, nullptr));
    return result;
  }
  if (f.Version) {
    result.ExitStatus = 0;
    result.StandardOutput = "zandivar " + version + "\n";
    return result;
  }
  if (f.Rest && f.Rest[0]) return usage(std::string("unexpected argument ") + f.Rest[0]);
  if (f.Windowed && f.FullScreen) return usage("--windowed and --fullscreen exclude each other");
  StartOverrides& o = result.Overrides;
  if (f.Deck) {
    const std::string deck = f.Deck;
    if (deck != "standard" && deck != "french")
      return usage("--deck takes standard or french, not \"" + deck + "\"");
    o.FrenchDeck = deck == "french";
  }
  if (f.Slow) o.Slow = true;
  if (f.Windowed) o.Windowed = true;
  if (f.FullScreen) o.Windowed = false;
  o.Play = f.Play != FALSE;
  return result;
}

}  // namespace zandivar
