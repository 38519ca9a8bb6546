// ClippedBlit against plain memcpy of the same pixels: a keyed card (102 x 153,
// transparent rounded corners) and the opaque 800 x 600 background; and one
// line of bitmap-font text. Prints how many times slower than memcpy each
// blit is.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/bitmap_font.h"
#include "platform/surface.h"
#include "ratio_reporter.h"

namespace zandivar {
namespace {

// Times drawing into an 800 x 600 surface from sources painted in memory, so no picture files are
// needed. Each benchmark builds its surfaces before the timed loop, then repeats the same draw
// over the same destination, so set-up stays out of the figures. Each surface blit has a memcpy
// partner that gets its source from the same function and counts the same bytes; main pairs them
// by name for the ratios.
constexpr int kCardW = 102, kCardH = 153, kCardX = 300, kCardY = 200;

Surface MakeCard() {
  Surface card(kCardW, kCardH);
  for (int y = 0; y < kCardH; ++y)
    for (int x = 0; x < kCardW; ++x) card.MutableRow(y)[x] = static_cast<Pixel>(0x8410 + x + y);
  // Rounded corners of radius 6 are magenta, the colour key.
  const int r = 6;
  for (int y = 0; y < r; ++y)
    for (int x = 0; x < r; ++x) {
      // Measured to the point (6, 6): pixel (0, 0) gives 36 + 36 = 72, over 36, and is keyed,
      // while (1, 3) gives 25 + 9 = 34 and stays opaque. Only the top left corner is tested; the
      // writes below mirror it to the other three.
      const int dx = r - x, dy = r - y;
      if (dx * dx + dy * dy <= r * r) continue;
      card.MutableRow(y)[x] = kKeyMagenta;
      card.MutableRow(y)[kCardW - 1 - x] = kKeyMagenta;
      card.MutableRow(kCardH - 1 - y)[x] = kKeyMagenta;
      card.MutableRow(kCardH - 1 - y)[kCardW - 1 - x] = kKeyMagenta;
    }
  SetSurfaceColorKey(card, 2);
  return card;
}

Surface MakeBackground() {
  Surface bg(800, 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x)
      bg.MutableRow(y)[x] = static_cast<Pixel>(0x0400 + ((x ^ y) & 0x3F));
  return bg;
}

void BM_KeyedCardBlit(benchmark::State& state) {
  const Surface card = MakeCard();
  Surface dst(800, 600);
  for (auto _ : state) {
    // The card ends at x 402 and y 353, inside the destination, so nothing is clipped and the
    // memcpy partner can write the same rows unchecked.
    ClippedBlit(card, dst, EmptyRect, kCardX, kCardY, -1);
    benchmark::DoNotOptimize(dst.Row(kCardY)[kCardX]);
    // Makes the compiler assume memory is read here, so it cannot drop pixel writes that the next
    // pass overwrites.
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kCardW * kCardH * 2);
}
BENCHMARK(BM_KeyedCardBlit);

// The same card rows copied to the same place, ignoring the key.
void BM_CardRowsMemcpy(benchmark::State& state) {
  const Surface card = MakeCard();
  Surface dst(800, 600);
  for (auto _ : state) {
    // Row by row, because destination rows are 800 pixels wide and the card's only 102.
    for (int y = 0; y < kCardH; ++y)
      std::memcpy(dst.MutableRow(kCardY + y) + kCardX, card.Row(y), kCardW * sizeof(Pixel));
    benchmark::DoNotOptimize(dst.Row(kCardY)[kCardX]);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kCardW * kCardH * 2);
}
BENCHMARK(BM_CardRowsMemcpy);

void BM_BackgroundBlit(benchmark::State& state) {
  const Surface bg = MakeBackground();
  Surface dst(800, 600);
  for (auto _ : state) {
    ClippedBlit(bg, dst, EmptyRect, 0, 0, 0);
    benchmark::DoNotOptimize(dst.Row(0)[0]);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 800 * 600 * 2);
}
BENCHMARK(BM_BackgroundBlit);

void BM_BackgroundMemcpy(benchmark::State& state) {
  const Surface bg = MakeBackground();
  Surface dst(800, 600);
  for (auto _ : state) {
    // One copy does for the whole picture because both surfaces are 800 x 600; a smaller
    // destination would be overrun.
    std::memcpy(dst.MutablePixels().data(), bg.Pixels().data(), bg.Pixels().size() * sizeof(Pixel));
    benchmark::DoNotOptimize(dst.Row(0)[0]);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 800 * 600 * 2);
}
BENCHMARK(BM_BackgroundMemcpy);

// A line of 20 glyphs from a 19 x 27, 20-per-row sheet with magenta key.
void BM_DrawTextLine(benchmark::State& state) {
  auto sheet = std::make_unique<Surface>(19 * 20, 27 * 5);
  // Every cell gets the same white box, columns 4 to 14 and rows 5 to 21: 187 of its 513 pixels.
  for (int y = 0; y < sheet->Height(); ++y)
    for (int x = 0; x < sheet->Width(); ++x)
      sheet->MutableRow(y)[x] = ((x % 19) > 3 && (x % 19) < 15 && (y % 27) > 4 && (y % 27) < 22)
                                    ? static_cast<Pixel>(0xFFFF)
                                    : kKeyMagenta;
  BitmapFont font;
  // Ownership is handed over here, so the painting has to come first.
  font.UseSurface(std::move(sheet), 19, 27, 20);
  font.SetTransColor(2);
  Surface dst(800, 600);
  font.XPos = 40;
  font.YPos = 500;
  for (auto _ : state) {
    font.DrawText(dst, "Score: 12  Deal 7/12", -1);
    benchmark::DoNotOptimize(dst.Row(510)[50]);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawTextLine);

}  // namespace
}  // namespace zandivar

int main(int argc, char** argv) {
  // The names must match the registered ones exactly: a pair with no recorded time for either name
  // is skipped silently.
  return zandivar::RatioReporter::Main(
      argc, argv,
      {{"keyed card blit 102x153", "BM_KeyedCardBlit", "BM_CardRowsMemcpy"},
       {"background blit 800x600", "BM_BackgroundBlit", "BM_BackgroundMemcpy"}});
}
