#include "table/load_assets.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/glyph_cells.h"
#include "platform/translation.h"
#include "resources/pak_archive_format.h"
#include "resources/unpack_resources.h"
#include "sim/frame_moments.h"
#include "support/assets_fixture.h"
#include "table/quit_game.h"

namespace zandivar {
namespace {

// The scale the pictures are loaded at: each holds the pixels of its units there.
PixelScale g_scale;

// Ptr: a unique or shared pointer to the picture.
template <typename Ptr>
void ExpectSize(const Ptr& s, int w, int h, const std::string& what) {
  ASSERT_NE(s, nullptr) << what;
  EXPECT_EQ(s->Width(), g_scale.Pixel(w)) << what;
  EXPECT_EQ(s->Height(), g_scale.Pixel(h)) << what;
  EXPECT_EQ(s->Scale(), g_scale) << what;
}

// The clock's sheet holds codes 32 to 126 in cells of 19 x 27, 20 to a row:
// five rows; the texts' sheets every character of glyph_cells.h.
constexpr int kClockRows = 5, kTextRows = (SheetCells() + 19) / 20;

void ExpectFont(const std::unique_ptr<BitmapFont>& f, const std::string& what, int rows) {
  ASSERT_NE(f, nullptr) << what;
  ASSERT_NE(f->Sheet, nullptr) << what;
  EXPECT_EQ(f->width, 19) << what;
  EXPECT_EQ(f->height, 27) << what;
  ExpectSize(f->Sheet, 380, 27 * rows, what);
  EXPECT_TRUE(f->Sheet->HasColorKey()) << what;
  EXPECT_EQ(f->Sheet->ColorKey(), kKeyMagenta) << what;
}

struct DeckCase {
  const char* Deck;
  int Height;
  PixelScale Scale = {};
};

class LoadImagesDeck : public ::testing::TestWithParam<DeckCase> {};

TEST_P(LoadImagesDeck, EveryPictureAndFontLoadsAtItsSize) {
  const DeckCase c = GetParam();
  g_scale = c.Scale;
  LoadedAssets a(c.Deck, 1, c.Scale);
  ASSERT_EQ(a.Error(), "");
  Game& g = a.g;
  EXPECT_EQ(g.CardHeight, c.Height);
  ExpectSize(g.Background, 800, 600, "Background");
  EXPECT_FALSE(g.Background->HasColorKey());
  ExpectSize(g.CardBack, 102, c.Height, "CardBack");
  for (int i = 0; i <= 51; ++i) {
    ExpectSize(g.CardFaces[i], 102, c.Height, g.CardFileNames[i]);
    EXPECT_EQ(g.CardFaces[i]->ColorKey(), kKeyMagenta);
  }
  EXPECT_EQ(g.CardFaces[52], nullptr);
  for (int k = 0; k <= 3; ++k) {
    ExpectSize(g.SignImages[k], 270, 60, g.SignFileNames[k]);
    ExpectSize(g.MenuImages[k], 270, 60, g.MenuFileNames[k]);
    EXPECT_NE(g.SignImages[k].get(), g.MenuImages[k].get());
  }
  // No pictures for no trumps and nullo.
  for (int k = 4; k <= 6; ++k) {
    EXPECT_EQ(g.SignImages[k], nullptr);
    EXPECT_EQ(g.MenuImages[k], nullptr);
  }
  ExpectSize(g.HighlightFrame, 102, c.Height, "HighlightFrame");
  ASSERT_NE(g.ScorePage, nullptr);
  // The score page covers the rows, totals and result it is written with.
  EXPECT_GE(156 + g.ScorePage->LogicalWidth(), 213 + 17 * 17 + 2);
  EXPECT_GE(4 + g.ScorePage->LogicalHeight(), 469 + 27);
  EXPECT_EQ(g.ScorePage->Scale(), c.Scale);
  ASSERT_NE(g.LineHorz1, nullptr);
  ASSERT_NE(g.LineHorz2, nullptr);
  EXPECT_NE(g.LineHorz1.get(), g.LineHorz2.get());
  ExpectSize(g.MouseImage, 32, 32, "MouseImage");
  EXPECT_TRUE(g.MouseImage->HasColorKey());
  ExpectFont(g.FontHand, "FontHand", kTextRows);
  ExpectFont(g.FontDigit, "FontDigit", kClockRows);
  ExpectFont(g.FontDeluxe, "FontDeluxe", kTextRows);
  for (int i = 0; i <= 10; ++i) {
    ExpectFont(g.RowFonts[i], "RowFonts " + std::to_string(i), kTextRows);
    EXPECT_EQ(g.RowFonts[i]->Sheet, g.FontHand->Sheet) << "RowFonts " << i;
    if (i > 0) {
      EXPECT_NE(g.RowFonts[i].get(), g.RowFonts[i - 1].get());
    }
  }
  EXPECT_EQ(g.RowFonts[11], nullptr);
  // The card tables were built on the way.
  EXPECT_EQ(g.CardFileNames[36], "10C.BMP");
  EXPECT_EQ(g.CardSuit[38], 1);
  EXPECT_EQ(g.RankOrder[1], 12);
}

INSTANTIATE_TEST_SUITE_P(Decks, LoadImagesDeck,
                         ::testing::Values(DeckCase{"Royal", 153}, DeckCase{"Roya2", 151},
                                           DeckCase{"Royal", 153, PixelScale::Whole(2)},
                                           DeckCase{"Roya2", 151, PixelScale::Whole(3)},
                                           DeckCase{"Royal", 153, PixelScale::Whole(4)},
                                           DeckCase{"Royal", 153, PixelScale::InSteps(360)},
                                           DeckCase{"Roya2", 151, PixelScale::InSteps(270)},
                                           DeckCase{"Royal", 153, PixelScale::InSteps(720)}));

// A tree unpacked for scale 1 (an archive fallen back to) under a back buffer
// at scale 2: the pictures are drawn again at the back buffer's scale as they
// load, each pixel twice as large, and blits put them at the same places.
TEST(LoadImagesScale, PicturesOfAnotherScaleAreResampledToTheBackBuffersAsTheyLoad) {
  LoadedAssets plain;
  ASSERT_EQ(plain.Error(), "");
  const std::unique_ptr<Surface> unit = std::make_unique<Surface>(*plain.g.CardFaces[0]);
  plain.sys.SetRenderScale(PixelScale::Whole(2));
  Game& g = plain.g;
  g.RenderScale = PixelScale::Whole(2);
  ASSERT_EQ(LoadPicturesFromPak(g, BuiltPakPath()), "");
  EXPECT_EQ(g.CardFaces[0]->Scale(), PixelScale::Whole(2));
  EXPECT_EQ(g.FontHand->Sheet->Scale(), PixelScale::Whole(2));
  // The score rows follow the hand font to its new sheet.
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(g.RowFonts[i]->Sheet, g.FontHand->Sheet) << i;
  Surface& back = plain.sys.BackBuffer();
  ClippedBlit(*g.CardFaces[0], back, EmptyRect, 300, 200, -1);
  const Surface& face = *unit;
  for (int y = 0; y < face.Height(); y += 7)
    for (int x = 0; x < face.Width(); x += 5) {
      if (face.Row(y)[x] == face.ColorKey()) continue;
      ASSERT_EQ(back.Row(2 * (200 + y) + 1)[2 * (300 + x)], face.Row(y)[x]) << x << "," << y;
    }
}

TEST(LoadSounds, TenSoundsInTheirOrder) {
  LoadedAssets a;
  ASSERT_EQ(a.Error(), "");
  const char* const files[] = {"CARD_FLIP.WAV", "CARD_FLIP2.WAV", "CARD_FLIP3.WAV", "SIGN1.WAV",
                               "SIGN2.WAV",     "SIGN3.WAV",      "SHUFFLE.WAV",    "INTRO.WAV",
                               "WIN_GAME.WAV",  "LOSE_GAME.WAV"};
  const auto& loaded = a.sys.LoadedSounds();
  ASSERT_EQ(loaded.size(), 10u);
  for (size_t i = 0; i < 10; ++i) {
    // Only the end of the path is compared, because the folder in front of it depends on where the
    // tree was unpacked.
    const std::string suffix = std::string("res/Sounds/") + files[i];
    EXPECT_EQ(loaded[i].substr(loaded[i].size() - suffix.size()), suffix);
  }
  const Game& g = a.g;
  const SoundBuffer order[] = {g.SndCardFlip1, g.SndCardFlip2, g.SndCardFlip3, g.SndSign1,
                               g.SndSign2,     g.SndSign3,     g.SndShuffle,   g.SndIntro,
                               g.SndWinGame,   g.SndLoseGame};
  // Handles count from 1 in loading order, so this ties each Snd field to its file in the list
  // above.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(order[i], i + 1);
}

// An unpacked tree that stays until the test ends.
struct UnpackedFolder {
  TempFolder folder;
  HeadlessPlatform sys;
  Game g{sys};
  ResourceUnpacker unpacker{folder.Path()};
  UnpackedFolder() {
    std::filesystem::copy_file(BuiltPakPath(), folder.Path() + kPakFileName);
    g.AppPath = folder.Path();
    g.ResolutionTag = "800x600";
    g.DeckFolder = "Royal";
    g.ResourcePath = unpacker.Unpack("Royal").Tree->Root();
  }
  ~UnpackedFolder() { unpacker.Remove(g.ResourcePath); }
};

struct MissingCase {
  const char* File;
  const char* Heading;
};

class LoadImagesMissing : public ::testing::TestWithParam<MissingCase> {};

TEST_P(LoadImagesMissing, EndsTheProgramUnderTheLoadersHeading) {
  UnpackedFolder t;
  // Just one file is taken away, so the error must come from the loader that needs it.
  std::filesystem::remove(ResourceRoot(t.g) + GetParam().File);
  try {
    LoadImages(t.g);
    FAIL() << "LoadImages returned";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.Status, 1);
  }
  ASSERT_EQ(t.sys.Messages().size(), 1u);
  const std::string& text = t.sys.Messages()[0].Text;
  // rfind with position 0 can match only at the start, so a result of 0 means the text begins with
  // this heading.
  EXPECT_EQ(
      text.rfind(std::string("Error in function ") + GetParam().Heading + "() \r\nError Number: ",
                 0),
      0u)
      << text;
  // The message must name the missing file, without regard to its folder: for res/Royal/KS.BMP it
  // is enough to find KS.BMP.
  EXPECT_NE(text.find(std::filesystem::path(GetParam().File).filename().string()),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("reinstall"), std::string::npos) << text;
  EXPECT_TRUE(t.sys.Released());
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoadImagesMissing,
    ::testing::Values(MissingCase{"res/Bitmaps/Back_800x600.bmp", "CreateSurfaceFromFile"},
                      MissingCase{"res/Royal/KS.BMP", "CreateSurfaceFromFile"},
                      MissingCase{"res/Numbers/CON_Spades.bmp", "CreateSurfaceFromFile"},
                      MissingCase{"res/Bitmaps/mouse.bmp", "CreateSurfaceFromFile"},
                      MissingCase{"res/fntFonts/fntDeluxe.bmp",
                                  "BitmapFont.CreateSpriteFromFile"}));

TEST(LoadImages, ASecondLoadReplacesPicturesAndKeepsFonts) {
  UnpackedFolder t;
  LoadImages(t.g);
  const Surface* firstFace = t.g.CardFaces[0].get();
  const BitmapFont* firstFont = t.g.RowFonts[3].get();
  LoadImages(t.g);
  EXPECT_NE(t.g.CardFaces[0].get(), firstFace);
  EXPECT_EQ(t.g.RowFonts[3].get(), firstFont);
  EXPECT_EQ(t.g.CardFileNames[51], "KS.BMP");
}

// The score sheet comes with its words in the catalogue's language where the
// tree has that variant, else in English.
TEST(LoadImages, TheScoreSheetFollowsTheCatalogueLanguage) {
  UnpackedFolder t;
  static const char* header = "";
  static const Translator catalogue{
      [](const char* msgid) { return *msgid ? msgid : header; },
      [](const char* singular, const char*, unsigned long) { return singular; }};
  auto sheetIn = [&](const char* language) {
    header = language;
    SetTranslator(&catalogue);
    LoadImages(t.g);
    SetTranslator(nullptr);
    std::vector<uint32_t> pixels;
    for (int y = 0; y < t.g.ScorePage->Height(); ++y)
      pixels.insert(pixels.end(), t.g.ScorePage->Row(y),
                    t.g.ScorePage->Row(y) + t.g.ScorePage->Width());
    return pixels;
  };
  const std::vector<uint32_t> english = sheetIn("");
  const std::vector<uint32_t> german = sheetIn("Language: de\n");
  EXPECT_NE(german, english);
  EXPECT_NE(sheetIn("Language: fr\n"), german);
  EXPECT_EQ(sheetIn("Language: it\n"), english);
}

TEST(AssetPath, MatchesFolderAndFileNamesWithoutRegardToCase) {
  UnpackedFolder t;
  const std::string root = ResourceRoot(t.g);
  EXPECT_EQ(AssetPath(t.g, "res/bitmaps/MOUSE.BMP"), root + "res/Bitmaps/mouse.bmp");
  EXPECT_EQ(AssetPath(t.g, "res/sounds/card_flip.wav"), root + "res/Sounds/CARD_FLIP.WAV");
  // A name that is not there is kept as asked for.
  EXPECT_EQ(AssetPath(t.g, "res/bitmaps/none.bmp"), root + "res/Bitmaps/none.bmp");
  t.g.ResourcePath = "/elsewhere";
  EXPECT_EQ(ResourceRoot(t.g), "/elsewhere/");
  // Put back because the destructor of t passes g to RemoveUnpackedResources, which should see the
  // path of the real tree.
  t.g.ResourcePath = root;
}

TEST(AssetPath, ManyAtOnceAreSpeltAsOneByOne) {
  UnpackedFolder t;
  // Mixes wrong case, a missing file, a missing folder, a bare folder and one file spelt in two
  // ways, so names sharing a folder are resolved side by side.
  const std::vector<std::string> rels = {
      "res/bitmaps/MOUSE.BMP", "res/sounds/card_flip.wav", "res/bitmaps/line_horz.bmp",
      "res/bitmaps/none.bmp",  "res/none/x.bmp",           "RES",
      "res/Royal/ac.bmp",      "res/royal/AC.BMP"};
  std::vector<std::string> oneByOne;
  for (const std::string& rel : rels) oneByOne.push_back(AssetPath(t.g, rel));
  // Compares whole vectors, so the results must also come back in the order asked for.
  EXPECT_EQ(AssetPaths(t.g, rels), oneByOne);
}

TEST(QuitGame, ReleasesTheAssetsAndEndsWithoutAMessage) {
  LoadedAssets a;
  ASSERT_EQ(a.Error(), "");
  Game& g = a.g;
  try {
    QuitGame(g);
  } catch (const ProgramExit& e) {
    // Quitting ends with status 0, unlike the status 1 of a failed load.
    EXPECT_EQ(e.Status, 0);
  }
  EXPECT_TRUE(a.sys.Released());
  EXPECT_TRUE(a.sys.Messages().empty());
  EXPECT_EQ(g.Background, nullptr);
  EXPECT_EQ(g.MouseImage, nullptr);
  EXPECT_EQ(g.FontHand, nullptr);
  EXPECT_EQ(g.FontDigit, nullptr);
  EXPECT_EQ(g.FontDeluxe, nullptr);
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(g.RowFonts[i], nullptr);
  EXPECT_EQ(g.CardBack, nullptr);
  for (int i = 0; i <= 51; ++i) EXPECT_EQ(g.CardFaces[i], nullptr);
  EXPECT_EQ(g.ScorePage, nullptr);
  // Loaded handles start at 1, so 0 marks a sound that has been given up.
  for (SoundBuffer s : {g.SndCardFlip1, g.SndCardFlip2, g.SndCardFlip3, g.SndSign1, g.SndSign2,
                        g.SndSign3, g.SndShuffle, g.SndIntro, g.SndLoseGame, g.SndWinGame})
    EXPECT_EQ(s, 0);
}

}  // namespace
}  // namespace zandivar
