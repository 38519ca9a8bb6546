// The table drawn at whole and fractional render scales against the same
// seeded match drawn at scale 1: every blit on the pixels of its units by the
// one rounding rule (with pictures of plain colours, each pixel shows what its
// unit shows at scale 1), the real pictures resembling the unit frame with
// sharper card indices, and the pointer's units hitting the card drawn under
// them.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow/game_states.h"
#include "flow/shown_frame.h"
#include "platform/rounding.h"
#include "resources/scaled_pak.h"
#include "sim/frame_moments.h"
#include "sim/scripted_player.h"
#include "state/state_names.h"
#include "support/assets_fixture.h"
#include "support/match_fixture.h"
#include "support/sharpness.h"
#include "table/draw_fixture.h"
#include "table/frame_composer.h"
#include "table/hand_hits.h"

namespace zandivar {
namespace {

constexpr uint64_t kSeed = 1;

// The fitted scales of 1080 x 810, 1920 x 1080, 2560 x 1440 and 3840 x 2160.
const PixelScale kFractions[] = {PixelScale::InSteps(270), PixelScale::InSteps(360),
                                 PixelScale::InSteps(480), PixelScale::InSteps(720)};

std::string ScaledPakPath(int k) {
  return (std::filesystem::path(BuiltPakPath()).parent_path() / ScaledPakName(k)).string();
}

// One seeded match drawn at scale s; with real pictures, those of the archive
// the game would unpack for s.
struct ScaledTable {
  explicit ScaledTable(PixelScale s, bool realPictures = true) {
    PlayerHabits habits;
    habits.PassExchange = 0;
    habits.PausePerFrame = 0;
    player = std::make_unique<ScriptedPlayer>(fx.Sys, kSeed, habits);
    fx.Player = player.get();
    fx.Sys.SetRenderScale(s);
    fx.G.RenderScale = s;
    if (realPictures) Error = LoadPicturesFromPak(fx.G, ScaledPakPath(s.WholeAbove()));
  }
  const Surface& Frame() const { return fx.Sys.BackBuffer(); }
  MatchFixture fx{kSeed};
  std::unique_ptr<ScriptedPlayer> player;
  std::string Error;
};

// Plays the tables (the same seed) frame by frame until reached holds on the
// first, drawing every frame when drawAll, else only the one reached.
void PlayTogether(const std::vector<ScaledTable*>& tables,
                  const std::function<bool(const Game&)>& reached, bool drawAll = false) {
  for (int64_t f = 0; f < 12 * 20000; ++f) {
    const bool last = reached(tables[0]->fx.G);
    for (ScaledTable* t : tables) {
      t->fx.G.DrawingEnabled = drawAll || last;
      t->fx.Frame();
    }
    if (last) return;
  }
  FAIL() << "the moment was never reached";
}

// With pictures of plain blocks, composed where it changed at every frame as
// in the game: at each moment every pixel at scale s shows what its unit shows
// at scale 1, and the frame is the one drawing it whole gives.
TEST(ScaledLayout, EveryPixelShowsWhatItsUnitShowsAtScaleOne) {
  for (const PixelScale s : kFractions) {
    SCOPED_TRACE(s.Factor());
    ScaledTable one(PixelScale::Whole(1), false), scaled(s, false);
    drawtest::LoadSyntheticAssets(one.fx.G, {PixelScale::Whole(1), true});
    drawtest::LoadSyntheticAssets(scaled.fx.G, {s, true});
    FrameComposer composer;
    scaled.fx.G.Composer = &composer;
    for (const FrameMoment& m : TableMoments()) {
      if (m.Name != "01-mid-deal" && m.Name != "05-score-page-deal-1") continue;
      SCOPED_TRACE(m.Name);
      PlayTogether({&one, &scaled}, m.Reached, true);
      const Surface &unit = one.Frame(), &frame = scaled.Frame();
      ASSERT_EQ(frame.Width(), s.Pixel(800));
      ASSERT_EQ(frame.Height(), s.Pixel(600));
      for (int py = 0; py < frame.Height(); ++py)
        for (int px = 0; px < frame.Width(); ++px)
          ASSERT_EQ(frame.Row(py)[px], unit.Row(s.Unit(py))[s.Unit(px)])
              << "pixel " << px << "," << py << " of unit " << s.Unit(px) << "," << s.Unit(py);
      const std::vector<Pixel> composed = frame.Pixels();
      scaled.fx.G.Composer = nullptr;
      DrawShownFrame(scaled.fx.G);
      scaled.fx.G.Composer = &composer;
      composer.Invalidate();
      ASSERT_EQ(frame.Pixels(), composed);
    }
  }
}

struct Rgb {
  double R, G, B;
};
Rgb ToRgb(Pixel p) {
  return {((p >> 11) & 31) * 255.0 / 31, ((p >> 5) & 63) * 255.0 / 63, (p & 31) * 255.0 / 31};
}
double Luma(Pixel p) {
  const Rgb c = ToRgb(p);
  return 0.299 * c.R + 0.587 * c.G + 0.114 * c.B;
}

// frame (scale s) shrunk back to units by averaging the pixels of each unit,
// against the scale 1 frame: the mean difference of a channel and the share
// of units where some channel is more than 64 levels off.
struct Likeness {
  double MeanDifference = 0, FarOff = 0;
};
Likeness CompareShrunk(const Surface& scaled, const Surface& plain) {
  const PixelScale s = scaled.Scale();
  double sum = 0;
  long far = 0;
  for (int y = 0; y < plain.Height(); ++y)
    for (int x = 0; x < plain.Width(); ++x) {
      Rgb avg{0, 0, 0};
      int n = 0;
      for (int py = s.Pixel(y); py < s.Pixel(y + 1); ++py)
        for (int px = s.Pixel(x); px < s.Pixel(x + 1); ++px, ++n) {
          const Rgb c = ToRgb(scaled.Row(py)[px]);
          avg.R += c.R, avg.G += c.G, avg.B += c.B;
        }
      const Rgb p = ToRgb(plain.Row(y)[x]);
      const double dr = std::fabs(avg.R / n - p.R), dg = std::fabs(avg.G / n - p.G),
                   db = std::fabs(avg.B / n - p.B);
      sum += (dr + dg + db) / 3;
      far += std::max({dr, dg, db}) > 64;
    }
  const double n = static_cast<double>(plain.Width()) * plain.Height();
  return {sum / n, static_cast<double>(far) / n};
}

// The luminance of the pixels of the unit rectangle r of a frame; with
// stretch, of the scale 1 frame stretched to that scale with bilinear
// filtering, as the renderer stretches it.
std::vector<std::vector<double>> Lumas(const Surface& frame, const Rect& r,
                                       PixelScale stretch = {}) {
  const PixelScale s = frame.Scale() == PixelScale::Whole(1) ? stretch : frame.Scale();
  auto l = [&](int x, int y) { return Luma(frame.Row(y)[x]); };
  std::vector<std::vector<double>> rows;
  for (int py = s.Pixel(r.Top); py < s.Pixel(r.Bottom); ++py) {
    std::vector<double>& row = rows.emplace_back();
    for (int px = s.Pixel(r.Left); px < s.Pixel(r.Right); ++px) {
      if (frame.Scale() == s) {
        row.push_back(l(px, py));
        continue;
      }
      const double fx = (px + 0.5) / s.Factor() - 0.5, fy = (py + 0.5) / s.Factor() - 0.5;
      const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
      const double tx = fx - x0, ty = fy - y0;
      row.push_back((1 - ty) * ((1 - tx) * l(x0, y0) + tx * l(x0 + 1, y0)) +
                    ty * ((1 - tx) * l(x0, y0 + 1) + tx * l(x0 + 1, y0 + 1)));
    }
  }
  return rows;
}

// The face-up cards at rest in the human's hand, each the strip that shows.
std::vector<Rect> HumanStrips(const Game& g) {
  std::vector<Rect> r;
  for (int i = 0; i < g.HandSize; ++i) {
    const Card& c = g.HandHuman[static_cast<size_t>(i)];
    if (!c.InUse || !c.FaceUp || c.Moving) continue;
    const int x = RoundHalfEven(c.XPos), y = RoundHalfEven(c.YPos);
    int right = x + c.Width;
    for (int j = i + 1; j < g.HandSize; ++j) {
      const Card& over = g.HandHuman[static_cast<size_t>(j)];
      if (over.InUse) right = std::min(right, RoundHalfEven(over.XPos));
    }
    if (right > x + 10) r.push_back({x, y, right, y + c.Height});
  }
  return r;
}

class ScaledFrames : public ::testing::TestWithParam<PixelScale> {
 protected:
  void SetUp() override {
    for (const ScaledTable* t : {&plain, &sharp})
      ASSERT_EQ(t->Error, "") << t->fx.G.RenderScale.Factor();
  }

  ScaledTable plain{PixelScale::Whole(1)};
  ScaledTable sharp{GetParam()};
};

TEST_P(ScaledFrames, ShrunkBackTheyMatchTheUnitFrameWithSharperIndices) {
  const PixelScale s = GetParam();
  for (const FrameMoment& m : TableMoments()) {
    if (m.Name != "01-mid-deal" && m.Name != "02-discards-selected" &&
        m.Name != "04-trick-of-three" && m.Name != "05-score-page-deal-1")
      continue;
    SCOPED_TRACE(m.Name);
    PlayTogether({&plain, &sharp}, m.Reached);
    const Surface &one = plain.Frame(), &frame = sharp.Frame();
    ASSERT_EQ(frame.Width(), s.Pixel(800));
    // Each picture lies on whole pixels, up to half a pixel from its units.
    const Likeness like = CompareShrunk(frame, one);
    EXPECT_LT(like.MeanDifference, 5.0);
    EXPECT_LT(like.FarOff, 0.01);

    for (const Rect& strip : HumanStrips(plain.fx.G)) {
      const double composed = SteepStepShare(Lumas(frame, strip));
      const double stretched = SteepStepShare(Lumas(one, strip, s));
      EXPECT_GE(composed, 0.10) << "the strip at " << strip.Left;
      EXPECT_LT(stretched, composed / 2) << "the strip at " << strip.Left;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fitted, ScaledFrames,
                         ::testing::Values(PixelScale::Whole(2), PixelScale::InSteps(360),
                                           PixelScale::InSteps(720)),
                         [](const ::testing::TestParamInfo<PixelScale>& p) {
                           return "Steps" + std::to_string(p.param.Steps());
                         });

// The human's hand in the exchange, nothing selected yet: a grid of points
// over it picks the same card at every scale, and at each scale the pixel
// where each picking point's unit begins is that card's own picture, moved to
// where the card's first unit begins.
TEST(ScaledPicking, AGridOfPointsHitsTheSameCardAtEveryScale) {
  ScaledTable one(PixelScale::Whole(1)), two(PixelScale::Whole(2)),
      fitted(PixelScale::InSteps(360)), large(PixelScale::InSteps(720));
  std::vector<ScaledTable*> tables = {&one, &two, &fitted, &large};
  for (const ScaledTable* t : tables) ASSERT_EQ(t->Error, "") << t->fx.G.RenderScale.Factor();
  PlayTogether(tables, [](const Game& g) {
    return g.GameState == kStateSelectDiscard && g.ActivePlayer == 0 && !AnyCardMoving(g) &&
           SelectedHumanCards(g) == 0;
  });
  int hits = 0;
  for (int y = 380; y < 600; y += 6)
    for (int x = 150; x < 700; x += 5) {
      std::vector<int> picked;
      for (const ScaledTable* t : tables) {
        const HandHits under = HandEntriesAt(t->fx.G, x, y, HandPlace::Drawn);
        picked.push_back(under.Count > 0 ? under.Entries[0] : -1);
      }
      for (size_t i = 1; i < tables.size(); ++i) ASSERT_EQ(picked[i], picked[0]) << x << "," << y;
      if (picked[0] < 0) continue;
      ++hits;
      // The hit test's edges are strict: the first column of the next card
      // picks the card under it, though the next card is drawn there.
      bool onEdge = false;
      for (const Card& c : one.fx.G.HandHuman) onEdge |= c.InUse && RoundHalfEven(c.XPos) == x;
      if (onEdge) continue;
      const int mx = one.fx.Sys.Input().MouseX, my = one.fx.Sys.Input().MouseY;
      if (std::abs(x - mx) <= 17 && std::abs(y - my) <= 17) continue;  // under the cursor
      for (const ScaledTable* t : tables) {
        const Game& g = t->fx.G;
        const Card& c = g.HandHuman[static_cast<size_t>(picked[0])];
        const Surface& face = *g.CardFaces[static_cast<size_t>(c.CardIndex)];
        const PixelScale s = g.RenderScale;
        const int px = s.Pixel(x), py = s.Pixel(y);
        const Pixel want =
            face.Row(py - s.Pixel(RoundHalfEven(c.YPos)))[px - s.Pixel(RoundHalfEven(c.XPos))];
        if (want == face.ColorKey()) continue;  // a rounded corner shows what lies below
        ASSERT_EQ(t->Frame().Row(py)[px], want)
            << "scale " << s.Factor() << " at " << x << "," << y;
      }
    }
  EXPECT_GT(hits, 500);
}

}  // namespace
}  // namespace zandivar
