#include "table/score_page.h"

#include <algorithm>
#include <array>

#include "platform/translation.h"
#include "platform/utf8.h"
#include "table/draw_table.h"

namespace zandivar {

std::string ScoreField(int n) {
  const std::string digits = std::to_string(n);
  return std::string(static_cast<size_t>(std::max(0, 5 - static_cast<int>(digits.size()))), ' ') +
         digits;
}

std::string ScoreLine(int seat0, int seat1, int seat2) {
  return ScoreField(seat0) + ScoreField(seat1) + ScoreField(seat2);
}

std::string HumanName() {
  // TRANSLATORS: the player's own name, heading the score sheet's first column
  // and on the status line: 3 characters at most.
  return Tr("Me");
}

std::string ScoreHeading(const std::string& nameA, const std::string& nameB) {
  const std::string me = HumanName();
  const size_t width = CodePointCount(me);
  return std::string(width < 5 ? 5 - width : 0, ' ') + me + "  " + nameA + "  " + nameB;
}

namespace {

// Each line has its own font instance, positioned just before it writes.
void WriteLine(Game& g, size_t font, int x, int y, const std::string& text) {
  if (font >= g.RowFonts.size() || !g.RowFonts[font]) return;
  BitmapFont& f = *g.RowFonts[font];
  f.XPos = static_cast<float>(x);
  f.YPos = static_cast<float>(y);
  f.DrawText(g.Sys->BackBuffer(), text, -1);
}

}  // namespace

void DrawScoreText(Game& g) {
  const int x = g.ScoreTextX - 60;
  // Row n uses font n; the history holds at most nine rows plus the header.
  const int rows = std::clamp(g.ScoreRows, 0, 9);
  for (int n = 0; n <= rows; ++n) {
    const int y = g.ScoreTextY + g.ScoreRowStep * n;
    if (n == 0) {
      WriteLine(g, 0, x, y, ScoreHeading(g.OpponentNameA, g.OpponentNameB));
    } else {
      const auto row = static_cast<size_t>(n - 1);
      WriteLine(g, static_cast<size_t>(n), x, y,
                ScoreLine(g.ScoreHistory0[row], g.ScoreHistory1[row], g.ScoreHistory2[row]));
    }
  }
  WriteLine(g, 9, g.ScoreTotalX - 60, g.ScoreTotalY,
            ScoreLine(g.TotalScore0, g.TotalScore1, g.TotalScore2));
  // The store keeps the result in English (the transcripts say it so).
  WriteLine(g, 10, g.ScoreResultX - 60, g.ScoreResultY, Tr(g.MatchResult));
}

}  // namespace zandivar
