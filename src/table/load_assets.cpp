#include "table/load_assets.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/bitmap_font.h"
#include "platform/folder_path.h"
#include "platform/picture_resample.h"
#include "platform/platform.h"
#include "platform/translation.h"
#include "state/card_tables.h"

namespace zandivar {

namespace {

// Only A to Z are folded, so other bytes must match exactly and the result does not depend on the
// locale.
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
  // Errors are reported through ec instead of being thrown, so a missing or unreadable folder ends
  // in the name being returned as given.
  std::error_code ec;
  // The exact spelling is tried first: it wins over an entry that differs only in case, and it
  // saves scanning the folder.
  if (std::filesystem::exists(dir / name, ec)) return name;
  std::filesystem::directory_iterator it(dir, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const std::string candidate = it->path().filename().string();
    if (SameNameIgnoringCase(candidate, name)) return candidate;
  }
  return name;
}

// A picture of the unpacked tree (pixels per unit: its whole scale) drawn
// again at the back buffer's scale, once, so that every blit is a copy. One
// decoded ahead may come drawn at that scale already: a file just decoded
// has scale 1, so a picture at any other render scale is one of those.
// Ptr: the unique or shared pointer that holds the picture.
template <typename Ptr>
void FitToRenderScale(Game& g, Ptr& picture, int scale) {
  const PixelScale wanted = g.Sys->RenderScale();
  if (wanted != PixelScale::Whole(1) && picture->Scale() == wanted) return;
  picture->SetScale(PixelScale::Whole(scale));
  if (wanted != picture->Scale()) picture = std::make_unique<Surface>(Resampled(*picture, wanted));
}

// path: as AssetPath spells it; scale: the picture's pixels per unit.
void LoadPicture(Game& g, std::unique_ptr<Surface>& var, const std::string& path, bool keyed,
                 int scale) {
  g.Sys->CreateSurfaceFromFile(var, path);
  if (keyed) SetSurfaceColorKey(*var, 2);
  FitToRenderScale(g, var, scale);
}

void LoadFont(Game& g, std::unique_ptr<BitmapFont>& font, const std::string& path, int scale) {
  if (!font) font = std::make_unique<BitmapFont>();
  font->CreateSpriteFromFile(*g.Sys, path, 19, 27, 20);
  font->SetTransColor(2);
  FitToRenderScale(g, font->Sheet, scale);
}

// A font that draws from another's sheet, placed on its own.
void ShareFont(const BitmapFont& from, std::unique_ptr<BitmapFont>& font) {
  if (!font) font = std::make_unique<BitmapFont>();
  font->UseSurface(from.Sheet, from.width, from.height, 20);
}

}  // namespace

std::string ResourceRoot(const Game& g) {
  return WithSlash(g.ResourcePath.empty() ? g.AppPath : g.ResourcePath);
}

std::string AssetPath(const Game& g, const std::string& rel) {
  const std::string root = ResourceRoot(g);
  // An empty root is searched as the current folder, while the returned path gets no "./" in
  // front.
  std::filesystem::path dir =
      root.empty() ? std::filesystem::path(".") : std::filesystem::path(root);
  std::string result = root;
  size_t start = 0;
  // For "res/a.bmp" (9 characters) start goes 0, 4, 10: the parts are "res" and "a.bmp", and 10
  // ends the loop.
  while (start <= rel.size()) {
    size_t slash = rel.find('/', start);
    if (slash == std::string::npos) slash = rel.size();
    const std::string part = rel.substr(start, slash - start);
    // Empty parts are skipped, so "res//a.bmp" gives the same path as "res/a.bmp".
    if (!part.empty()) {
      const std::string found = MatchEntry(dir, part);
      // The search goes down by the spelling found on disk, otherwise the next part would be
      // looked up in a folder that may not exist.
      dir /= found;
      result += found;
      if (slash < rel.size()) result += '/';
    }
    start = slash + 1;
  }
  return result;
}

std::vector<std::string> AssetPaths(const Game& g, const std::vector<std::string>& rels) {
  // The files of one folder share its match: each folder is looked up once.
  std::map<std::string, std::string> folders;
  std::vector<std::string> paths;
  paths.reserve(rels.size());
  for (const std::string& rel : rels) {
    const size_t slash = rel.rfind('/');
    if (slash == std::string::npos) {
      paths.push_back(AssetPath(g, rel));
      continue;
    }
    const std::string folder = rel.substr(0, slash);
    auto it = folders.find(folder);
    if (it == folders.end()) it = folders.emplace(folder, AssetPath(g, folder)).first;
    const std::string& onDisk = it->second;
    // The folder was cut before its slash, so the slash is put back here. Only the file name still
    // has to be matched for each entry.
    paths.push_back(onDisk + '/' + MatchEntry(onDisk, rel.substr(slash + 1)));
  }
  return paths;
}

namespace {

// The ten sounds in their fixed order, each with its buffer.
std::vector<std::pair<SoundBuffer*, std::string>> SoundLoads(Game& g) {
  const std::string dir = "res/sounds/";
  return {{&g.SndCardFlip1, dir + "CARD_FLIP.WAV"},  {&g.SndCardFlip2, dir + "CARD_FLIP2.WAV"},
          {&g.SndCardFlip3, dir + "CARD_FLIP3.WAV"}, {&g.SndSign1, dir + "SIGN1.WAV"},
          {&g.SndSign2, dir + "SIGN2.WAV"},          {&g.SndSign3, dir + "SIGN3.WAV"},
          {&g.SndShuffle, dir + "SHUFFLE.WAV"},      {&g.SndIntro, dir + "INTRO.WAV"},
          {&g.SndWinGame, dir + "WIN_GAME.WAV"},     {&g.SndLoseGame, dir + "LOSE_GAME.WAV"}};
}

std::string TablePictureName(const Game& g) {
  return g.ResolutionTag == "1024x768" ? "res/bitmaps/Back_1024x768.bmp"
                                       : "res/bitmaps/Back_800x600.bmp";
}

}  // namespace

void LoadSounds(Game& g) {
  const auto sounds = SoundLoads(g);
  std::vector<std::string> names;
  for (const auto& sound : sounds) names.push_back(sound.second);
  const std::vector<std::string> paths = AssetPaths(g, names);
  for (size_t i = 0; i < paths.size(); ++i) g.Sys->LoadSound(*sounds[i].first, paths[i]);
}

namespace {

// One file LoadImages decodes after the table picture: a picture or a font sheet.
struct PictureLoad {
  std::unique_ptr<Surface>* Picture = nullptr;
  std::unique_ptr<BitmapFont>* Font = nullptr;
  std::string File;
};

// In their loading order. Sets CardHeight for the chosen deck and the card file names.
std::vector<PictureLoad> PictureLoads(Game& g) {
  std::vector<PictureLoad> loads;
  auto picture = [&](std::unique_ptr<Surface>& var, const std::string& rel) {
    loads.push_back({&var, nullptr, rel});
  };
  auto font = [&](std::unique_ptr<BitmapFont>& var, const std::string& rel) {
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

std::vector<std::string> NamesOf(const std::vector<PictureLoad>& loads) {
  std::vector<std::string> names;
  for (const PictureLoad& load : loads) names.push_back(load.File);
  return names;
}

}  // namespace

std::string LoadedDeckFolder(const Game& g) {
  return g.DeckFolder == "Roya2" ? "Roya2" : "Royal";
}

std::vector<std::string> PictureNames(Game& g) {
  return NamesOf(PictureLoads(g));
}

std::vector<std::string> PictureFiles(Game& g) {
  return PicturePaths(g, PictureNames(g));
}

std::vector<std::string> PicturePaths(const Game& g, const std::vector<std::string>& names) {
  std::vector<std::string> paths = AssetPaths(g, names);
  const std::string language = TextLanguage();
  if (language.empty()) return paths;
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string variant = AssetPath(g, LanguageVariant(names[i], language));
    std::error_code ec;
    if (std::filesystem::is_regular_file(variant, ec)) paths[i] = variant;
  }
  return paths;
}

std::vector<std::string> LoadedFileNames(Game& g) {
  std::vector<std::string> names = {TablePictureName(g)};
  for (const auto& sound : SoundLoads(g)) names.push_back(sound.second);
  for (std::string& name : PictureNames(g)) names.push_back(std::move(name));
  return names;
}

void LoadImages(Game& g) {
  const bool large = g.ResolutionTag == "1024x768";
  g.Sys->CreateSurfaceFromFile(g.Background, AssetPath(g, TablePictureName(g)));
  // The pictures' scale is the table picture's, so a tree always loads at the
  // scale it was unpacked for; a table picture the unpacking has already
  // resampled (its scale is no longer a file's 1) came from g.PictureScale's.
  const int scale = g.Background->Scale() != PixelScale::Whole(1)
                        ? g.PictureScale
                        : std::max(1, g.Background->Width() / (large ? 1024 : 800));
  FitToRenderScale(g, g.Background, scale);
  const std::vector<PictureLoad> loads = PictureLoads(g);
  const std::vector<std::string> paths = PicturePaths(g, NamesOf(loads));
  for (size_t i = 0; i < loads.size(); ++i) {
    if (loads[i].Picture)
      LoadPicture(g, *loads[i].Picture, paths[i], true, scale);
    else
      LoadFont(g, *loads[i].Font, paths[i], scale);
  }
  // The score rows draw from the hand font's sheet: decoded and held once.
  for (int i = 0; i <= 10; ++i) ShareFont(*g.FontHand, g.RowFonts[i]);
}

}  // namespace zandivar
