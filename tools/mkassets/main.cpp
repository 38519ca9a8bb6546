// Builds the game's resource archive res117.pak from the card themes and fonts
// installed on the system and from pictures and sounds drawn here, plus the
// options dialog's pictures. The same inputs give the same bytes.
// With --scale K (2 to 4) it builds res117-Kx.pak instead: the same members
// with every picture drawn at K times its size, stored as PNG.
//
// The pictures with words in them (the score sheet, the dialog's banner) come
// in English and once more for each language of PO/LINGUAS, from PO/LANG.po.
//
// mkassets --out DIR --anglo SVG --paris SVG --hand TTF --digit TTF
//          --digit-letters TTF --display TTF --serif TTF --symbols TTF --po PO
//          [--scale K] [--dump DIR]

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "cards.h"
#include "catalogue.h"
#include "fonts.h"
#include "image.h"
#include "pak_writer.h"
#include "pictures.h"
#include "platform/translation.h"
#include "resources/scaled_pak.h"
#include "sounds.h"

using namespace mkassets;

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "mkassets: %s\n", message.c_str());
  return 1;
}

// The render scale the pictures are drawn at.
int g_scale = 1;

// A magenta-keyed picture member: a bitmap at scale 1 (as the game has always
// shipped), a PNG above, where bitmaps would make the archives too large.
std::vector<uint8_t> KeyedBmp(const Image& img, Rgba matte = BaizeMatte(), float threshold = 0.5f) {
  const std::vector<Rgb8> flat = FlattenKeyed(img, matte, threshold);
  if (g_scale > 1) return EncodeRgbPng(img.Width(), img.Height(), flat);
  return EncodeBmp(img.Width(), img.Height(), flat);
}

// How a keyed bitmap looks on the cloth, for a person checking the pictures.
Image OnCloth(const Image& img, Rgba matte, float threshold) {
  const std::vector<Rgb8> flat = FlattenKeyed(img, matte, threshold);
  Image out(img.Width(), img.Height(), Rgb(30, 104, 55));
  for (int y = 0; y < img.Height(); ++y)
    for (int x = 0; x < img.Width(); ++x) {
      const Rgb8 c = flat[static_cast<size_t>(y) * img.Width() + x];
      if (c.r == 255 && c.g == 0 && c.b == 255) continue;
      out.At(x, y) = Rgb(c.r, c.g, c.b);
    }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> args;
  for (int i = 1; i + 1 < argc; i += 2) args[argv[i]] = argv[i + 1];
  for (const char* required : {"--out", "--anglo", "--paris", "--hand", "--digit",
                               "--digit-letters", "--display", "--serif", "--symbols", "--po"})
    if (args[required].empty()) return Fail(std::string("missing ") + required);
  const std::string outDir = args["--out"];
  const int k = args["--scale"].empty() ? 1 : std::atoi(args["--scale"].c_str());
  if (k < 1 || k > 4) return Fail("--scale must be 1 to 4");
  g_scale = k;
  const std::string dumpDir = args["--dump"];
  FontFiles fonts{args["--hand"], args["--digit"], args["--display"], args["--serif"],
                  args["--symbols"]};
  std::vector<PakMember> members;
  std::map<std::string, Image> looks;  // for --dump
  std::string error;

  // English (no catalogue) first, then each translation.
  std::vector<std::pair<std::string, Catalogue>> languages(1);
  for (const std::string& lang : ReadLinguas(args["--po"] + "/LINGUAS")) {
    languages.emplace_back(lang, Catalogue());
    if (!languages.back().second.Read(args["--po"] + "/" + lang + ".po", error)) return Fail(error);
  }

  if (TTF_Init() != 0) return Fail(std::string("SDL_ttf: ") + TTF_GetError());
  for (const auto& [lang, words] : languages)
    if (!WordsFit(fonts, words, error)) return Fail((lang.empty() ? "en" : lang) + ".po: " + error);

  // Fonts.
  struct FontJob {
    const char* file;
    std::string path;
    FontSheetStyle style;
    Rgba matte;
    float threshold;
  };
  const Rgba paper = Rgb(247, 241, 222);
  // A letter a face lacks is drawn from its own letter and the symbols' face's
  // accent, or taken whole from the symbols' face.
  FontSheetStyle hand{Rgb(28, 38, 92), {}, 17, 0.3f, "", "", {fonts.Symbols}};
  FontSheetStyle digit{Rgb(255, 214, 120),      Rgb(6, 28, 12, 0.9f), 15, 0,
                       args["--digit-letters"], "0123456789: AMPamp", {}};
  FontSheetStyle deluxe{Rgb(250, 232, 170), Rgb(6, 28, 12, 0.9f), 16, 0, "", "", {fonts.Symbols}};
  const FontJob fontJobs[] = {
      {"fntHandParker.bmp", fonts.Hand, hand, paper, 0.3f},
      {"fntDigit.bmp", fonts.Digit, digit, BaizeMatte(), 0.35f},
      {"fntDeluxe.bmp", fonts.Display, deluxe, BaizeMatte(), 0.35f},
  };
  for (const FontJob& job : fontJobs) {
    Image sheet;
    if (!BuildFontSheet(job.path, job.style, sheet, error, k)) return Fail(error);
    members.push_back(
        {std::string("XntFonts_") + job.file, KeyedBmp(sheet, job.matte, job.threshold)});
    looks[job.file] = OnCloth(sheet, job.matte, job.threshold);
  }

  // Sounds.
  for (auto& [name, wav] : SynthesiseSounds())
    members.push_back({"Xounds_" + name, std::move(wav)});

  // Table pictures.
  {
    const Image back = DrawBackground(800, 600, 1117, k);
    const std::vector<uint8_t> jpeg =
        EncodeJpeg(back.Width(), back.Height(), FlattenOpaque(back), 92);
    if (jpeg.empty()) return Fail(std::string("JPEG encoding failed: ") + IMG_GetError());
    members.push_back({"Xitmaps_Back_800x600.jpg", jpeg});
    looks["Back_800x600.jpg"] = back;
    for (const auto& [lang, words] : languages) {
      const std::string name = zandivar::LanguageVariant("Scorepage_800x600.bmp", lang);
      const Image score = DrawScorePage(fonts, words, k);
      members.push_back({"Xitmaps_" + name, KeyedBmp(score)});
      looks[name] = OnCloth(score, BaizeMatte(), 0.5f);
    }
    const Image line = DrawLineHorz(k);
    members.push_back({"Xitmaps_line_horz.bmp", KeyedBmp(line, paper, 0.35f)});
    looks["line_horz.bmp"] = OnCloth(line, paper, 0.35f);
    const Image mouse = DrawMouse(k);
    members.push_back({"Xitmaps_mouse.bmp", KeyedBmp(mouse, Rgb(0, 0, 0), 0.4f)});
    looks["mouse.bmp"] = OnCloth(mouse, Rgb(0, 0, 0), 0.4f);
  }

  // Decks.
  struct DeckJob {
    const char* prefix;
    const char* svgArg;
    int height;
    const char* preview;
  };
  const DeckJob deckJobs[] = {{"Xoyal_", "--anglo", 153, "preview_royal.png"},
                              {"Xoya2_", "--paris", 151, "preview_roya2.png"}};
  std::map<std::string, std::vector<uint8_t>> pngs;
  for (const DeckJob& job : deckJobs) {
    Deck deck;
    if (!RenderDeck(args[job.svgArg], 102 * k, job.height * k, deck, error)) return Fail(error);
    members.push_back({std::string(job.prefix) + "S_cardback.bmp", KeyedBmp(deck.Back)});
    for (int i = 0; i < 52; ++i)
      members.push_back({std::string(job.prefix) + CardFileName(i),
                         KeyedBmp(deck.Faces[static_cast<size_t>(i)])});
    const Image frame = DrawHighlightFrame(102, job.height, k);
    members.push_back({std::string(job.prefix) + "FrameBlue.bmp", KeyedBmp(frame)});
    // A contact look at the deck: every face and the back, as the game keys them.
    const int cw = 102 * k, ch = job.height * k;
    Image sheet(13 * cw, 5 * ch, Rgb(30, 104, 55));
    for (int i = 0; i < 52; ++i)
      sheet.Draw(OnCloth(deck.Faces[static_cast<size_t>(i)], BaizeMatte(), 0.5f), (i / 4) * cw,
                 (i % 4) * ch);
    sheet.Draw(OnCloth(deck.Back, BaizeMatte(), 0.5f), 0, 4 * ch);
    sheet.Draw(OnCloth(frame, BaizeMatte(), 0.5f), cw, 4 * ch);
    looks[std::string(job.prefix) + "deck"] = sheet;
    // The options dialog's pictures come with the plain archive only.
    if (k == 1) pngs[job.preview] = EncodePng(DrawPreview(deck));
  }

  // Contract signs and menu buttons.
  const char* const signFiles[4] = {"CON_Clubs.bmp", "CON_Hearts.bmp", "CON_Diamonds.bmp",
                                    "CON_Spades.bmp"};
  for (int suit = 0; suit < 4; ++suit) {
    const Image sign = DrawContractSign(fonts, suit, k);
    members.push_back({std::string("Xumbers_") + signFiles[suit], KeyedBmp(sign)});
    looks[signFiles[suit]] = OnCloth(sign, BaizeMatte(), 0.5f);
  }
  const char placeholder[] = "placeholder";
  members.push_back(
      {"dumm117", std::vector<uint8_t>(placeholder, placeholder + sizeof placeholder - 1)});

  if (k == 1)
    for (const auto& [lang, words] : languages)
      pngs[zandivar::LanguageVariant("banner.png", lang)] = EncodePng(DrawBanner(fonts, words));
  for (const auto& [name, png] : pngs)
    if (png.empty()) return Fail("PNG encoding failed for " + name + ": " + IMG_GetError());

  std::vector<uint8_t> pak;
  if (!BuildPak(members, pak, error)) return Fail(error);
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(outDir) / "generated", ec);
  const std::string pakPath = outDir + "/" + zandivar::ScaledPakName(k);
  if (!WriteFile(pakPath + ".tmp", pak)) return Fail("cannot write " + pakPath + ".tmp");
  std::filesystem::rename(pakPath + ".tmp", pakPath, ec);
  if (ec) return Fail("cannot write " + pakPath + ": " + ec.message());
  for (const auto& [name, png] : pngs)
    if (!WriteFile(outDir + "/generated/" + name, png))
      return Fail("cannot write generated/" + name);

  if (!dumpDir.empty()) {
    std::filesystem::create_directories(dumpDir, ec);
    for (const auto& [name, img] : looks) WriteFile(dumpDir + "/" + name + ".png", EncodePng(img));
  }
  TTF_Quit();
  return 0;
}
