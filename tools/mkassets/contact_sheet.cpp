// Writes a contact sheet PNG of every picture in a resource archive, keyed and
// reduced to 16-bit colour exactly as the game shows them, with two scenes
// put together from them: a table in play and a score page.
//
// pak_contact_sheet res117.pak sheet.png

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "platform/bitmap_font.h"
#include "platform/decode/picture_decode.h"
#include "platform/surface.h"
#include "resources/pak_archive.h"

using namespace zandivar;

namespace {

// Owns every decoded picture under its exact archive name, case included. main fills it before
// anything is drawn, so the plain pointers Get hands out stay valid while the sheet is put
// together.
std::map<std::string, std::unique_ptr<Surface>> pictures;

const Surface* Get(const std::string& name) {
  auto it = pictures.find(name);
  return it == pictures.end() ? nullptr : it->second.get();
}

// A name not in the archive is skipped without a message and leaves a gap in the sheet.
void Put(Surface& dst, const std::string& name, int x, int y, bool keyed = true) {
  if (const Surface* s = Get(name)) ClippedBlit(*s, dst, EmptyRect, x, y, keyed ? -1 : 0);
}

// The font gets its own copy of the surface, so the picture in the map remains for main to show as
// a whole sheet.
std::unique_ptr<BitmapFont> MakeFont(const std::string& name) {
  const Surface* s = Get(name);
  if (!s) return nullptr;
  auto font = std::make_unique<BitmapFont>();
  font->UseSurface(std::make_unique<Surface>(*s), 19, 27, 20);
  return font;
}

// Both coordinates are set on every call, so a font shared by several scenes carries no position
// over from an earlier text.
void Text(Surface& dst, BitmapFont* font, int x, int y, const std::string& text) {
  if (!font) return;
  font->XPos = static_cast<float>(x);
  font->YPos = static_cast<float>(y);
  font->DrawText(dst, text, -1);
}

// A table in play: the hand with a selected card, a trick, a sign, the clock.
void TableScene(Surface& dst, int ox, int oy, const std::string& deck, BitmapFont* digit,
                BitmapFont* deluxe) {
  // The scene has a surface of its own, so positions are plain 800 x 600 screen coordinates and
  // whatever runs over its edge is clipped: the score page at x 780 shows at most 20 columns.
  Surface scene(800, 600);
  Put(scene, "Xitmaps_Back_800x600.jpg", 0, 0, false);
  Put(scene, "Xitmaps_Scorepage_800x600.bmp", 780, 5);
  for (int i = 0; i < 12; ++i) Put(scene, deck + "S_cardback.bmp", 600 + 5 * i, 5);
  for (int i = 0; i < 12; ++i) Put(scene, deck + "S_cardback.bmp", 140 + 5 * i, 5);
  Put(scene, deck + "S_cardback.bmp", 13, 240);
  Put(scene, deck + "S_cardback.bmp", 20, 244);
  const char* hand[] = {"AS.BMP", "KS.BMP", "10S.BMP", "QH.BMP", "9H.BMP", "4H.BMP", "KD.BMP",
                        "JD.BMP", "7D.BMP", "AC.BMP",  "8C.BMP", "5C.BMP", "2C.BMP"};
  for (int i = 0; i < 13; ++i) {
    // The fourth card is the selected one: it stands 20 pixels higher, at 274, 400. Its frame is
    // drawn before the next card, at 302, so that card goes over both.
    const int y = i == 3 ? 400 : 420;
    Put(scene, deck + hand[i], 190 + 28 * i, y);
    if (i == 3) Put(scene, deck + "FrameBlue.bmp", 190 + 28 * i, y);
  }
  Put(scene, deck + "QS.BMP", 332 + 7, 113 + 5);
  Put(scene, deck + "JH.BMP", 426 + 3, 113 + 9);
  Put(scene, "Xumbers_CON_Hearts.bmp", 520, 170);
  Text(scene, digit, 700, 572, "10:45 PM");
  Text(scene, deluxe, 5, 572, "Zandivar 1.0");
  // Drawn last to lie over the cards, with its corner at 454, 434.
  Put(scene, "Xitmaps_mouse.bmp", 470 - 16, 450 - 16);
  ClippedBlit(scene, dst, EmptyRect, ox, oy, 0);
}

// The contract menu as the human sees it.
void MenuScene(Surface& dst, int ox, int oy, const std::string& deck) {
  Surface scene(800, 600);
  Put(scene, "Xitmaps_Back_800x600.jpg", 0, 0, false);
  static const char* const menu[] = {"Xumbers_CON_Clubs.bmp", "Xumbers_CON_Hearts.bmp",
                                     "Xumbers_CON_Diamonds.bmp", "Xumbers_CON_Spades.bmp"};
  // The signs stack upwards from the hand: Clubs at y 360, then Hearts at 300, Diamonds at 240 and
  // Spades at 180.
  for (int k = 0; k < 4; ++k) Put(scene, menu[k], 325, 420 - (60 * k + 60));
  const char* hand[] = {"AH.BMP", "KH.BMP", "10H.BMP", "8H.BMP", "QC.BMP", "6C.BMP", "AD.BMP",
                        "9D.BMP", "3D.BMP", "JS.BMP",  "7S.BMP", "5S.BMP", "2S.BMP"};
  for (int i = 0; i < 13; ++i) Put(scene, deck + hand[i], 190 + 28 * i, 420);
  Put(scene, "Xitmaps_mouse.bmp", 420 - 16, 330 - 16);
  ClippedBlit(scene, dst, EmptyRect, ox, oy, 0);
}

// The score page after the last deal of a match.
void ScoreScene(Surface& dst, int ox, int oy, BitmapFont* hand, BitmapFont* digit,
                BitmapFont* deluxe) {
  Surface scene(800, 600);
  Put(scene, "Xitmaps_Back_800x600.jpg", 0, 0, false);
  Put(scene, "Xitmaps_Scorepage_800x600.bmp", 156, 4);
  Put(scene, "Xitmaps_line_horz.bmp", 223, 117);
  Put(scene, "Xitmaps_line_horz.bmp", 223, 430);
  Text(scene, hand, 213, 94, "   Me  Mia   Tom ");
  // Each figure is padded to five characters to form three columns. Every row adds up to zero, and
  // the columns add up to the 1, 3 and -4 written below the second rule, so a changed row needs a
  // new total.
  const char* rows[] = {"    2   -1   -1", "   -3    1    2", "    0    4   -4",
                        "    5   -2   -3", "  -10    6    4", "    1    1   -2",
                        "    3   -3    0", "   -1    2   -1", "    4   -5    1"};
  // Row 0 is the heading at y 94, so the deals start at n = 1, y 125, and end at y 373.
  for (int n = 1; n <= 9; ++n) Text(scene, hand, 213, 94 + 31 * n, rows[n - 1]);
  Text(scene, hand, 213, 438, "    1    3   -4");
  Text(scene, hand, 213, 469, "We Won!");
  Text(scene, digit, 700, 572, "09:05 AM");
  Text(scene, deluxe, 5, 572, "Zandivar 1.0");
  ClippedBlit(scene, dst, EmptyRect, ox, oy, 0);
}

// Every face and the back of a deck, 13 by 4, with the back and frame below.
int DeckGrid(Surface& dst, int ox, int oy, const std::string& deck) {
  // The height of the back sets the row step for the whole grid. Without a back nothing is drawn
  // and the height used is 0.
  const Surface* back = Get(deck + "S_cardback.bmp");
  if (!back) return 0;
  const int h = back->Height();
  static const char* const ranks[] = {"A", "2", "3",  "4", "5", "6", "7",
                                      "8", "9", "10", "J", "Q", "K"};
  static const char suits[] = {'C', 'D', 'H', 'S'};
  // Ranks run across and suits down: rank 9 with suit 3 is 10S.BMP, 936 pixels right of ox and
  // three rows below oy.
  for (int r = 0; r < 13; ++r)
    for (int s = 0; s < 4; ++s)
      Put(dst, deck + ranks[r] + suits[s] + ".BMP", ox + 104 * r, oy + (h + 2) * s);
  Put(dst, deck + "S_cardback.bmp", ox, oy + (h + 2) * 4);
  Put(dst, deck + "AH.BMP", ox + 104, oy + (h + 2) * 4);
  Put(dst, deck + "FrameBlue.bmp", ox + 104, oy + (h + 2) * 4);
  Put(dst, deck + "FrameBlue.bmp", ox + 208, oy + (h + 2) * 4);
  return (h + 2) * 5;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pak_contact_sheet res117.pak sheet.png\n");
    return 2;
  }
  PakArchive pak;
  if (!pak.OpenQ2Pak(argv[1])) {
    std::fprintf(stderr, "%s\n", pak.LastError().c_str());
    return 1;
  }
  int count = 0;
  for (int32_t i = 0; i <= pak.NumEntrys(); ++i) {
    const std::string name = pak.EntryName(i);
    const auto dot = name.rfind('.');
    // Extensions are compared as written, so a name without a dot, or one ending in .JPG, is
    // passed over.
    const std::string ext = dot == std::string::npos ? "" : name.substr(dot);
    if (ext != ".bmp" && ext != ".BMP" && ext != ".jpg") continue;
    const std::vector<uint8_t> bytes = pak.ReadMember(i);
    std::string error;
    // One picture that fails to decode ends the run, and no sheet is written.
    auto surface = DecodePictureBytes(bytes.data(), bytes.size(), error);
    if (!surface) {
      std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
      return 1;
    }
    // JPEG compression does not keep exact colours, so a key colour could not be relied on there;
    // the cloth is drawn unkeyed.
    if (ext != ".jpg") SetSurfaceColorKey(*surface, 2);
    pictures[name] = std::move(surface);
    ++count;
  }

  // The fonts copy their pictures from the map, so they can be made only after the loop has filled
  // it.
  auto hand = MakeFont("XntFonts_fntHandParker.bmp");
  auto digit = MakeFont("XntFonts_fntDigit.bmp");
  auto deluxe = MakeFont("XntFonts_fntDeluxe.bmp");

  // Three scenes 800 wide with gaps of 15 between them: the last starts at 1630 and ends at 2430.
  const int width = 2430;
  Surface sheet(width, 2080);
  sheet.Fill(Rect{0, 0, width, 2080}, Rgb565(64, 64, 72));
  TableScene(sheet, 0, 0, "Xoyal_", digit.get(), deluxe.get());
  ScoreScene(sheet, 815, 0, hand.get(), digit.get(), deluxe.get());
  MenuScene(sheet, 1630, 0, "Xoya2_");
  int y = 615;
  // The second deck goes 10 pixels below whatever the first took up. With a back 96 pixels high
  // that is 5 x 98 = 490, so it would start at 615 + 490 + 10 = 1115.
  const int royal = DeckGrid(sheet, 0, y, "Xoyal_");
  DeckGrid(sheet, 0, y + royal + 10, "Xoya2_");
  // Signs, fonts, cursor and rule at the right, on the cloth.
  Surface side(1040, 1450);
  // Six copies, 800 apart across and 600 down, cover the 1040 x 1450 panel; the last column has
  // 240 pixels left and the last row 250, and the rest is clipped.
  ClippedBlit(*Get("Xitmaps_Back_800x600.jpg"), side, EmptyRect, 0, 0, 0);
  ClippedBlit(*Get("Xitmaps_Back_800x600.jpg"), side, EmptyRect, 0, 600, 0);
  ClippedBlit(*Get("Xitmaps_Back_800x600.jpg"), side, EmptyRect, 0, 1200, 0);
  ClippedBlit(*Get("Xitmaps_Back_800x600.jpg"), side, EmptyRect, 800, 0, 0);
  ClippedBlit(*Get("Xitmaps_Back_800x600.jpg"), side, EmptyRect, 800, 600, 0);
  ClippedBlit(*Get("Xitmaps_Back_800x600.jpg"), side, EmptyRect, 800, 1200, 0);
  static const char* const signs[] = {"Xumbers_CON_Clubs.bmp", "Xumbers_CON_Hearts.bmp",
                                      "Xumbers_CON_Diamonds.bmp", "Xumbers_CON_Spades.bmp"};
  // Two by two: k = 3 lands at 310, 95.
  for (int k = 0; k < 4; ++k) Put(side, signs[k], 20 + 290 * (k % 2), 20 + 75 * (k / 2));
  Put(side, "XntFonts_fntHandParker.bmp", 20, 200);
  Put(side, "XntFonts_fntDigit.bmp", 20, 360);
  Put(side, "XntFonts_fntDeluxe.bmp", 20, 520);
  Text(side, deluxe.get(), 420, 200, "The quick brown fox");
  Text(side, deluxe.get(), 420, 230, "jumps over 12 dogs!");
  Text(side, digit.get(), 420, 360, "12:00 AM  07:59 PM");
  Put(side, "Xitmaps_mouse.bmp", 620, 40);
  Put(side, "Xitmaps_line_horz.bmp", 700, 60);
  Put(side, "Xitmaps_Scorepage_800x600.bmp", 20, 700);
  // The sample starts 90 pixels below the top of the page, as the heading does in ScoreScene, and
  // keeps the same line step of 31.
  Text(side, hand.get(), 57, 790, "The quick brown fox");
  Text(side, hand.get(), 57, 821, "jumps over 12 dogs!");
  Text(side, hand.get(), 57, 852, "0123456789 -+=");
  // The last card column starts at 1248, which leaves it 112 pixels before the panel.
  ClippedBlit(side, sheet, EmptyRect, 1360, y, 0);

  if (!SaveSurfacePng(sheet, argv[2])) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  std::printf("%d pictures from %s -> %s\n", count, argv[1], argv[2]);
  return 0;
}
