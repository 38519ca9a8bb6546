#include "table/load_assets.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/bitmap_font.h"
#include "platform/folder_path.h"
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

// scale: the picture's pixels per unit.
void LoadPicture(Game& g, std::unique_ptr<Surface>& var, const std::string& rel, bool keyed,
                 int scale) {
  g.Sys->CreateSurfaceFromFile(var, AssetPath(g, rel), g.UseVideoMemory);
  var->SetScale(scale);
  if (keyed) SetSurfaceColorKey(*var, 2);
}

void LoadFont(Game& g, std::unique_ptr<clsDXBitmapFont>& font, const std::string& rel, int scale) {
  if (!font) font = std::make_unique<clsDXBitmapFont>();
  font->CreateSpriteFromFile(*g.Sys, AssetPath(g, rel), 19, 27, 20, g.UseVideoMemory);
  font->dds->SetScale(scale);
  font->SetTransColor(2);
}

void CopyFont(const clsDXBitmapFont& from, std::unique_ptr<clsDXBitmapFont>& font) {
  if (!font) font = std::make_unique<clsDXBitmapFont>();
  font->UseSurface(std::make_unique<Surface>(*from.dds), from.width, from.height, 20);
  font->SetTransColor(2);
}

}  // namespace

std::string ResourceRoot(const Game& g) {
  return WithSlash(g.ResourcePath.empty() ? g.AppPath : g.ResourcePath);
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

namespace {

// One file LoadImages decodes after the table picture: a picture or a font sheet.
struct PictureLoad {
  std::unique_ptr<Surface>* Picture = nullptr;
  std::unique_ptr<clsDXBitmapFont>* Font = nullptr;
  std::string File;
};

// In their loading order. Sets CardHeight for the chosen deck and the card file names.
std::vector<PictureLoad> PictureLoads(Game& g) {
  std::vector<PictureLoad> loads;
  auto picture = [&](std::unique_ptr<Surface>& var, const std::string& rel) {
    loads.push_back({&var, nullptr, rel});
  };
  auto font = [&](std::unique_ptr<clsDXBitmapFont>& var, const std::string& rel) {
    loads.push_back({nullptr, &var, rel});
  };
  const bool large = g.ResolutionTag == "1024x768";

  const std::string deckFolder = LoadedDeckFolder(g);
  const std::string deck = "res/" + deckFolder + "/";
  g.CardHeight = deckFolder == "Roya2" ? 151 : 153;
  picture(g.CardBack, deck + "S_cardback.bmp");

  SetCardFileNames(g);
  for (int i = 0; i <= 51; ++i) picture(g.CardFaces[i], deck + g.CardFileNames[i]);

  for (int k = 0; k <= 3; ++k) picture(g.SignImages[k], "res/Numbers/" + g.SignFileNames[k]);
  for (int k = 0; k <= 3; ++k) picture(g.MenuImages[k], "res/Numbers/" + g.MenuFileNames[k]);

  picture(g.HighlightFrame, deck + "FrameBlue.bmp");
  picture(g.ScorePage, large ? "res/bitmaps/Scorepage.bmp" : "res/bitmaps/Scorepage_800x600.bmp");
  picture(g.LineHorz1, "res/bitmaps/line_horz.bmp");
  picture(g.LineHorz2, "res/bitmaps/line_horz.bmp");
  picture(g.MouseImage, "res/bitmaps/mouse.bmp");

  font(g.FontHand, "res/fntFonts/fntHandParker.bmp");
  font(g.FontDigit, "res/fntFonts/fntDigit.bmp");
  font(g.FontDeluxe, "res/fntFonts/fntDeluxe.bmp");
  return loads;
}

}  // namespace

std::string LoadedDeckFolder(const Game& g) {
  return g.DeckFolder == "Roya2" ? "Roya2" : "Royal";
}

std::vector<std::string> PictureFiles(Game& g) {
  std::vector<std::string> files;
  for (const PictureLoad& load : PictureLoads(g)) files.push_back(AssetPath(g, load.File));
  return files;
}

void LoadImages(Game& g) {
  const bool large = g.ResolutionTag == "1024x768";
  LoadPicture(g, g.Background,
              large ? "res/bitmaps/Back_1024x768.bmp" : "res/bitmaps/Back_800x600.bmp", false, 1);
  // The pictures' scale is the table picture's, so a tree always loads at the
  // scale it was unpacked for; blits onto a back buffer of another scale
  // resample.
  const int scale = std::max(1, g.Background->Width() / (large ? 1024 : 800));
  g.Background->SetScale(scale);
  for (const PictureLoad& load : PictureLoads(g)) {
    if (load.Picture)
      LoadPicture(g, *load.Picture, load.File, true, scale);
    else
      LoadFont(g, *load.Font, load.File, scale);
  }
  // The score rows use the hand font's sheet too: decoded once, copied.
  for (int i = 0; i <= 10; ++i) CopyFont(*g.FontHand, g.RowFonts[i]);
}

}  // namespace zandivar
