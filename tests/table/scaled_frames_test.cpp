// The table drawn at render scales 2 and 3 on the real pictures, against the
// same seeded match drawn at scale 1: the same layout (the frame shrunk back
// matches), sharper card indices, and the pointer's units hitting the card
// drawn under them.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/scaled_unpacking.h"
#include "flow/game_states.h"
#include "platform/rounding.h"
#include "resources/scaled_pak.h"
#include "sim/frame_moments.h"
#include "sim/scripted_player.h"
#include "state/state_names.h"
#include "support/assets_fixture.h"
#include "support/match_fixture.h"
#include "table/hand_hits.h"

namespace zandivar {
namespace {

constexpr uint64_t kSeed = 1;

std::string ScaledPakPath(int k) {
  return (std::filesystem::path(BuiltPakPath()).parent_path() / ScaledPakName(k)).string();
}

// One seeded match drawn at scale k.
struct ScaledTable {
  explicit ScaledTable(int k) {
    PlayerHabits habits;
    habits.PassExchange = 0;
    habits.PausePerFrame = 0;
    player = std::make_unique<ScriptedPlayer>(fx.Sys, kSeed, habits);
    fx.Player = player.get();
    fx.Sys.SetRenderScale(k);
    fx.G.RenderScale = k;
    Error = LoadPicturesFromPak(fx.G, ScaledPakPath(k));
  }
  MatchFixture fx{kSeed};
  std::unique_ptr<ScriptedPlayer> player;
  std::string Error;
};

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

// frame (scale k) shrunk back to units by averaging each k x k block, against
// the scale 1 frame: the mean difference of a channel and the share of pixels
// where some channel is more than 64 levels off.
struct Likeness {
  double MeanDifference = 0, FarOff = 0;
};
Likeness CompareShrunk(const Surface& scaled, const Surface& plain) {
  const int k = scaled.Scale();
  double sum = 0;
  long far = 0;
  for (int y = 0; y < plain.Height(); ++y)
    for (int x = 0; x < plain.Width(); ++x) {
      Rgb avg{0, 0, 0};
      for (int dy = 0; dy < k; ++dy)
        for (int dx = 0; dx < k; ++dx) {
          const Rgb c = ToRgb(scaled.Row(y * k + dy)[x * k + dx]);
          avg.R += c.R / (k * k), avg.G += c.G / (k * k), avg.B += c.B / (k * k);
        }
      const Rgb p = ToRgb(plain.Row(y)[x]);
      const double dr = std::fabs(avg.R - p.R), dg = std::fabs(avg.G - p.G),
                   db = std::fabs(avg.B - p.B);
      sum += (dr + dg + db) / 3;
      far += std::max({dr, dg, db}) > 64;
    }
  const double n = static_cast<double>(plain.Width()) * plain.Height();
  return {sum / n, static_cast<double>(far) / n};
}

// Mean squared luminance step between neighbouring pixels over the unit
// rectangle r of a frame; with upscale, of the frame stretched that many times
// with bilinear filtering, as the renderer stretches it. A soft edge spreads
// the same step over more pixels, so it scores lower.
double GradientEnergy(const Surface& frame, const Rect& r, int upscale = 1) {
  const int k = frame.Scale() * upscale;
  auto at = [&](int px, int py) {
    if (upscale == 1) return Luma(frame.Row(py)[px]);
    const double fx = (px + 0.5) / upscale - 0.5, fy = (py + 0.5) / upscale - 0.5;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const double tx = fx - x0, ty = fy - y0;
    auto l = [&](int x, int y) { return Luma(frame.Row(y)[x]); };
    return (1 - ty) * ((1 - tx) * l(x0, y0) + tx * l(x0 + 1, y0)) +
           ty * ((1 - tx) * l(x0, y0 + 1) + tx * l(x0 + 1, y0 + 1));
  };
  double sum = 0;
  long n = 0;
  for (int py = r.Top * k; py < r.Bottom * k - 1; ++py)
    for (int px = r.Left * k; px < r.Right * k - 1; ++px, ++n)
      sum += std::pow(at(px + 1, py) - at(px, py), 2) + std::pow(at(px, py + 1) - at(px, py), 2);
  return n ? sum / static_cast<double>(n) : 0;
}

// The corner index of each face-up card at rest in the human's hand.
std::vector<Rect> HumanIndices(const Game& g) {
  std::vector<Rect> r;
  for (const Card& c : g.HandHuman)
    if (c.InUse && c.FaceUp && !c.Moving) {
      const int x = RoundHalfEven(c.XPos), y = RoundHalfEven(c.YPos);
      r.push_back({x + 3, y + 4, x + 22, y + 44});
    }
  return r;
}

// Plays the tables (the same seed) frame by frame with drawing off until
// reached holds on the first, then draws one frame on each.
void PlayTogether(const std::vector<ScaledTable*>& tables,
                  const std::function<bool(const Game&)>& reached) {
  for (int64_t f = 0; f < 12 * 20000; ++f) {
    const bool draw = reached(tables[0]->fx.G);
    for (ScaledTable* t : tables) {
      t->fx.G.DrawingEnabled = draw;
      t->fx.Frame();
    }
    if (draw) return;
  }
  FAIL() << "the moment was never reached";
}

class ScaledFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const ScaledTable* t : {&plain, &sharp}) ASSERT_EQ(t->Error, "") << t->fx.G.RenderScale;
  }

  void PlayUntil(const std::function<bool(const Game&)>& reached) {
    PlayTogether({&plain, &sharp}, reached);
  }

  ScaledTable plain{1};
  ScaledTable sharp{2};
};

TEST_F(ScaledFrames, ShrunkBackMatchesTheUnitFrameAndIndicesAreSharper) {
  for (const FrameMoment& m : TableMoments()) {
    if (m.Name != "01-mid-deal" && m.Name != "02-discards-selected" &&
        m.Name != "04-trick-of-three" && m.Name != "05-score-page-deal-1")
      continue;
    SCOPED_TRACE(m.Name);
    PlayUntil(m.Reached);
    const Surface &one = plain.fx.Sys.LastFrame(), &two = sharp.fx.Sys.LastFrame();
    ASSERT_EQ(two.Width(), 1600);
    ASSERT_EQ(two.Height(), 1200);
    const Likeness like = CompareShrunk(two, one);
    EXPECT_LT(like.MeanDifference, 4.0);
    EXPECT_LT(like.FarOff, 0.01);

    const std::vector<Rect> indices = HumanIndices(plain.fx.G);
    if (indices.empty()) continue;
    double sharpGradient = 0, stretchedGradient = 0;
    for (const Rect& r : indices) {
      sharpGradient += GradientEnergy(two, r);
      stretchedGradient += GradientEnergy(one, r, 2);
    }
    EXPECT_GT(sharpGradient, 2 * stretchedGradient);
  }
}

// The human's hand in the exchange, nothing selected yet: a grid of points
// over it picks the same card at every scale, and at scales 2 and 3 the
// pixels under each point that picks a card are that card's own picture.
TEST(ScaledPicking, AGridOfPointsHitsTheSameCardAtEveryScale) {
  ScaledTable one{1}, two{2}, three{3};
  std::vector<ScaledTable*> tables = {&one, &two, &three};
  for (const ScaledTable* t : tables) ASSERT_EQ(t->Error, "") << t->fx.G.RenderScale;
  PlayTogether(tables, [](const Game& g) {
    return g.GameState == kStateSelectDiscard && g.ActivePlayer == 0 && !AnyCardMoving(g) &&
           SelectedHumanCards(g) == 0;
  });
  int hits = 0;
  for (int y = 380; y < 600; y += 6)
    for (int x = 150; x < 700; x += 5) {
      std::array<int, 3> picked{};
      for (size_t i = 0; i < tables.size(); ++i) {
        const HandHits under = HandEntriesAt(tables[i]->fx.G, x, y, HandPlace::Drawn);
        picked[i] = under.Count > 0 ? under.Entries[0] : -1;
      }
      ASSERT_EQ(picked[1], picked[0]) << x << "," << y;
      ASSERT_EQ(picked[2], picked[0]) << x << "," << y;
      if (picked[0] < 0) continue;
      ++hits;
      // The hit test's edges are strict: the first column of the next card
      // picks the card under it, though the next card is drawn there.
      bool onEdge = false;
      for (const Card& c : one.fx.G.HandHuman) onEdge |= c.InUse && RoundHalfEven(c.XPos) == x;
      if (onEdge) continue;
      for (const ScaledTable* t : {&two, &three}) {
        const Game& g = t->fx.G;
        const Card& c = g.HandHuman[static_cast<size_t>(picked[0])];
        const Surface& face = *g.CardFaces[static_cast<size_t>(c.CardIndex)];
        const Surface& frame = t->fx.Sys.LastFrame();
        const int k = g.RenderScale;
        const int cx = x - RoundHalfEven(c.XPos), cy = y - RoundHalfEven(c.YPos);
        const int mx = t->fx.Sys.Input().MouseX, my = t->fx.Sys.Input().MouseY;
        if (std::abs(x - mx) <= 17 && std::abs(y - my) <= 17) continue;  // under the cursor
        for (int d = 0; d < k; ++d) {
          const Pixel want = face.Row(cy * k + d)[cx * k + d];
          if (want == face.ColorKey()) continue;  // a rounded corner shows what lies below
          ASSERT_EQ(frame.Row(y * k + d)[x * k + d], want)
              << "scale " << k << " at " << x << "," << y;
        }
      }
    }
  EXPECT_GT(hits, 500);
}

}  // namespace
}  // namespace zandivar
