#include "launcher/command_line.h"

#include <glib.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/translation.h"

namespace zandivar {
namespace {

constexpr int kUsageError = 2;

struct Flags {
  gboolean Help = FALSE;
  gboolean Version = FALSE;
  gboolean Play = FALSE;
  gchar** Rest = nullptr;
  ~Flags() { g_strfreev(Rest); }
};

// What the options of one setting (SettingsTable) found.
struct GivenSetting {
  gboolean On = FALSE;
  gboolean Off = FALSE;
  gchar* Word = nullptr;  // a choice's
  std::string Words;      // the choice's words, as --help shows them
  ~GivenSetting() { g_free(Word); }
};

// The words of a choice's values: "standard|french" with "|".
std::string JoinWords(const SettingRow& row, const char* separator) {
  std::string out;
  for (const SettingValue& v : row.Values)
    if (v.Word) out += (out.empty() ? "" : separator) + std::string(v.Word);
  return out;
}

using GivenSettings = std::array<GivenSetting, std::size(SettingsTable)>;

// The options of every setting that has some, in the table's order.
void AddSettingOptions(GivenSettings& given, std::vector<GOptionEntry>& entries) {
  for (size_t i = 0; i < std::size(SettingsTable); ++i) {
    const SettingRow& row = SettingsTable[i];
    const SettingOption& o = row.Option;
    GivenSetting& g = given[i];
    if (!o.On) continue;
    if (row.Switch) {
      entries.push_back({o.On, 0, 0, G_OPTION_ARG_NONE, &g.On, o.OnHelp, nullptr});
    } else {
      g.Words = JoinWords(row, "|");
      entries.push_back({o.On, 0, 0, G_OPTION_ARG_STRING, &g.Word, o.OnHelp, g.Words.c_str()});
    }
    if (o.Off) entries.push_back({o.Off, 0, 0, G_OPTION_ARG_NONE, &g.Off, o.OffHelp, nullptr});
  }
}

// The settings given, into overrides; what is wrong with them, or empty.
std::string TakeGivenSettings(const GivenSettings& given, StartOverrides& overrides) {
  for (size_t i = 0; i < std::size(SettingsTable); ++i) {
    const SettingOption& o = SettingsTable[i].Option;
    if (given[i].On && given[i].Off)
      return Format(Tr("--%s and --%s exclude each other"), o.On, o.Off);
  }
  for (size_t i = 0; i < std::size(SettingsTable); ++i) {
    const SettingRow& row = SettingsTable[i];
    const GivenSetting& g = given[i];
    if (row.Switch && (g.On || g.Off)) {
      overrides.Values.*row.Switch = g.On != FALSE;
      overrides.Given.push_back(row.Name);
    }
    if (row.Choice && g.Word) {
      const std::string word = g.Word;
      const auto value =
          std::find_if(row.Values.begin(), row.Values.end(),
                       [&](const SettingValue& v) { return v.Word && word == v.Word; });
      if (value == row.Values.end())
        // TRANSLATORS: the words a setting takes are "standard or french"; the
        // last %s is the word given.
        return Format(Tr("--%s takes %s, not \"%s\""), row.Option.On,
                      // TRANSLATORS: between the words a setting takes.
                      JoinWords(row, Tr(" or ")), word);
      overrides.Values.*row.Choice = value->Value;
      overrides.Given.push_back(row.Name);
    }
  }
  return "";
}

struct ContextDeleter {
  void operator()(GOptionContext* c) const { g_option_context_free(c); }
};

// What --help shows, in the player's language: GLib passes every text it
// prints through this.
const gchar* TranslateHelp(const gchar* text, gpointer) {
  return Tr(text);
}

std::string Take(gchar* text) {
  std::string s = text ? text : "";
  g_free(text);
  return s;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args, const std::string& version) {
  Flags f;
  GivenSettings given;
  // GLib's own --help would print and exit inside the parser: ours reports back instead.
  // The texts are translated as --help shows them (TranslateHelp).
  std::vector<GOptionEntry> entries = {
      {"help", 'h', 0, G_OPTION_ARG_NONE, &f.Help, TrNoop("Show this help and exit"), nullptr},
      {"version", 0, 0, G_OPTION_ARG_NONE, &f.Version, TrNoop("Show the version and exit"),
       nullptr},
  };
  AddSettingOptions(given, entries);
  entries.push_back({"play", 0, 0, G_OPTION_ARG_NONE, &f.Play,
                     TrNoop("Start at once, without the options dialog"), nullptr});
  entries.push_back(
      {G_OPTION_REMAINING, 0, 0, G_OPTION_ARG_STRING_ARRAY, &f.Rest, nullptr, nullptr});
  entries.push_back({nullptr, 0, 0, G_OPTION_ARG_NONE, nullptr, nullptr, nullptr});
  std::unique_ptr<GOptionContext, ContextDeleter> context(
      g_option_context_new(TrNoop("- a trick-taking card game against two computer opponents")));
  g_option_context_set_translate_func(context.get(), &TranslateHelp, nullptr, nullptr);
  g_option_context_set_help_enabled(context.get(), FALSE);
  g_option_context_add_main_entries(context.get(), entries.data(), nullptr);
  g_option_group_set_translate_func(g_option_context_get_main_group(context.get()), &TranslateHelp,
                                    nullptr, nullptr);
  g_option_context_set_description(
      context.get(),
      TrNoop("Options given here win over the choices of the options dialog for this run.\n"
             "The game speaks the language LANGUAGE, LC_ALL, LC_MESSAGES or LANG names, as\n"
             "other programs do, and English where it has no translation.\n"
             "See zandivar(6) for the keys and the files the game writes."));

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
    const std::string message = error ? error->message : Tr("the arguments cannot be read");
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
  if (f.Rest && f.Rest[0]) return usage(Format(Tr("unexpected argument %s"), f.Rest[0]));
  StartOverrides& overrides = result.Overrides;
  if (const std::string problem = TakeGivenSettings(given, overrides); !problem.empty())
    return usage(problem);
  overrides.Play = f.Play != FALSE;
  return result;
}

}  // namespace zandivar
