#include "table/load_assets.h"

#include <filesystem>
#include <system_error>

#include "platform/bitmap_font.h"
#include "platform/platform.h"
#include "state/card_tables.h"

namespace zandivar {

namespace {

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; };
    if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// The on-disk spelling of name inside dir, or name itself when there is none.
std::string MatchEntry(const std::filesystem::path& dir, const std::string& name) {
  std::error_code ec;
  if (std::filesystem::exists(dir / name, ec)) return name;
  std::filesystem::directory_iterator it(dir, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const std::string candidate = it->path().filename().string();
    if (SameNameIgnoringCase(candidate, name)) return candidate;
  }
  return name;
}

void LoadPicture(Game& g, std::unique_ptr<Surface>& var, const std::string& rel, bool keyed) {
  g.Sys->CreateSurfaceFromFile(var, AssetPath(g, rel), g.UseVideoMemory);
  var->SetScale(g.RenderScale);
  if (keyed) SetSurfaceColorKey(*var, 2);
}

void LoadFont(Game& g, std::unique_ptr<clsDXBitmapFont>& font, const std::string& rel) {
  if (!font) font = std::make_unique<clsDXBitmapFont>();
  font->CreateSpriteFromFile(*g.Sys, AssetPath(g, rel), 19, 27, 20, g.UseVideoMemory);
  font->dds->SetScale(g.RenderScale);
  font->SetTransColor(2);
}

}  // namespace

std::string ResourceRoot(const Game& g) {
  std::string root = g.ResourcePath.empty() ? g.AppPath : g.ResourcePath;
  if (!root.empty() && root.back() != '/') root += '/';
  return root;
}

std::string AssetPath(const Game& g, const std::string& rel) {
  const std::string root = ResourceRoot(g);
  std::filesystem::path dir =
      root.empty() ? std::filesystem::path(".") : std::filesystem::path(root);
  std::string result = root;
  size_t start = 0;
  while (start <= rel.size()) {
    size_t slash = rel.find('/', start);
    if (slash == std::string::npos) slash = rel.size();
    const std::string part = rel.substr(start, slash - start);
    if (!part.empty()) {
      const std::string found = MatchEntry(dir, part);
      dir /= found;
      result += found;
      if (slash < rel.size()) result += '/';
    }
    start = slash + 1;
  }
  return result;
}

void LoadSounds(Game& g) {
  Platform& sys = *g.Sys;
  const std::string dir = "res/sounds/";
  sys.LoadSound(g.SndCardFlip1, AssetPath(g, dir + "CARD_FLIP.WAV"));
  sys.LoadSound(g.SndCardFlip2, AssetPath(g, dir + "CARD_FLIP2.WAV"));
  sys.LoadSound(g.SndCardFlip3, AssetPath(g, dir + "CARD_FLIP3.WAV"));
  sys.LoadSound(g.SndSign1, AssetPath(g, dir + "SIGN1.WAV"));
  sys.LoadSound(g.SndSign2, AssetPath(g, dir + "SIGN2.WAV"));
  sys.LoadSound(g.SndSign3, AssetPath(g, dir + "SIGN3.WAV"));
  sys.LoadSound(g.SndShuffle, AssetPath(g, dir + "SHUFFLE.WAV"));
  sys.LoadSound(g.SndIntro, AssetPath(g, dir + "INTRO.WAV"));
  sys.LoadSound(g.SndWinGame, AssetPath(g, dir + "WIN_GAME.WAV"));
  sys.LoadSound(g.SndLoseGame, AssetPath(g, dir + "LOSE_GAME.WAV"));
}

void LoadImages(Game& g) {
  const bool large = g.ResolutionTag == "1024x768";
  LoadPicture(g, g.Background,
              large ? "res/bitmaps/Back_1024x768.bmp" : "res/bitmaps/Back_800x600.bmp", false);

  // Any deck name other than the second deck's uses the first deck.
  std::string deck;
  if (g.DeckFolder == "Roya2") {
    deck = "res/Roya2/";
    g.CardHeight = 151;
  } else {
    deck = "res/Royal/";
    g.CardHeight = 153;
  }
  LoadPicture(g, g.CardBack, deck + "S_cardback.bmp", true);

  SetCardFileNames(g);
  for (int i = 0; i <= 51; ++i) LoadPicture(g, g.CardFaces[i], deck + g.CardFileNames[i], true);

  for (int k = 0; k <= 3; ++k)
    LoadPicture(g, g.SignImages[k], "res/Numbers/" + g.SignFileNames[k], true);
  for (int k = 0; k <= 3; ++k)
    LoadPicture(g, g.MenuImages[k], "res/Numbers/" + g.MenuFileNames[k], true);

  LoadPicture(g, g.HighlightFrame, deck + "FrameBlue.bmp", true);
  LoadPicture(g, g.ScorePage,
              large ? "res/bitmaps/Scorepage.bmp" : "res/bitmaps/Scorepage_800x600.bmp", true);
  LoadPicture(g, g.LineHorz1, "res/bitmaps/line_horz.bmp", true);
  LoadPicture(g, g.LineHorz2, "res/bitmaps/line_horz.bmp", true);
  LoadPicture(g, g.MouseImage, "res/bitmaps/mouse.bmp", true);

  LoadFont(g, g.FontHand, "res/fntFonts/fntHandParker.bmp");
  LoadFont(g, g.FontDigit, "res/fntFonts/fntDigit.bmp");
  LoadFont(g, g.FontDeluxe, "res/fntFonts/fntDeluxe.bmp");
  for (int i = 0; i <= 10; ++i) LoadFont(g, g.RowFonts[i], "res/fntFonts/fntHandParker.bmp");
}

}  // namespace zandivar
