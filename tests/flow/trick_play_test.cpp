/*
 * Checks how a finished trick is decided and cleared away, and how a finished deal turns into
 * scores and a match result. ResolveTrick picks the winner and makes that seat active,
 * SendTrickToPile and the calls after it carry the cards to the winner's pile, and CheckDealEnd
 * scores the deal after 39 cards. Several tests set up the state by hand and call these steps
 * directly; one runs frames to check their order and the pauses between them. The scoring tests
 * feed in tricks and quotas per seat and read back scores, sheet, totals and sounds.
 */
#include "flow/trick_play.h"

#include "flow/card_motion.h"
#include "flow/deal_scoring.h"
#include "flow_table.h"
#include "sim/scripted_player.h"

namespace zandivar {
namespace {

using TrickPlay = FlowTable;

// Lays a complete trick on the table: `cards` in the order played, the last by
// ActivePlayer `third`.
void LayTrick(Game& g, const char* const (&cards)[3], int third) {
  g.TrickCount = 0;
  g.TrickIdCount = 0;
  // Play passes down the seats, so the leader is two above the third player: with third = 2 the
  // seats are 1, 0, 2.
  int seat = SeatAbove(SeatAbove(third));  // the leader
  for (const char* name : cards) {
    Card c;
    c.CardIndex = CardId(name);
    c.SlotIndex = seat;
    PutOnTable(g, c);
    seat = SeatBelow(seat);
  }
  // ResolveTrick changes nothing until this count is three.
  g.CardsInTrick = 3;
  g.ActivePlayer = third;
}

TEST_F(TrickPlay, TheHighestTrumpElseTheHighestCardOfTheLedSuitWins) {
  struct Case {
    const char* cards[3];
    int trumps;
    int winningPos;
  } cases[] = {
      {{"5H", "2S", "KH"}, 3, 1},  // a spade trumps the heart lead
      {{"5S", "9S", "QS"}, 3, 2},  // trump over trump over trump
      {{"QS", "KS", "2H"}, 3, 1},
      {{"3H", "AS", "KH"}, 4, 2},  // nullo and no trumps: the spade does not count
      {{"AH", "2C", "KC"}, 4, 0},  // off-suit cards never win
      {{"10C", "10H", "JC"}, 1, 1},
      {{"2D", "3D", "4D"}, 4, 2},
  };
  for (const Case& c : cases) {
    for (int third = 0; third < 3; ++third) {
      SCOPED_TRACE(testing::Message() << c.cards[0] << " " << c.cards[1] << " " << c.cards[2]
                                      << ", third player " << third);
      g.TrumpSuit = c.trumps;
      // The call before this one left the state at kStateGathering, so it is reset for each trick.
      g.GameState = kStateNormalPlay;
      LayTrick(g, c.cards, third);
      ResolveTrick(g);
      // Position to seat in playing order: with third = 0 these are 2, 1, 0, so a win by the
      // second card goes to seat 1.
      const int seats[3] = {SeatAbove(SeatAbove(third)), SeatAbove(third), third};
      EXPECT_EQ(g.WinningCardPos, c.winningPos);
      EXPECT_EQ(g.TrickWinner, seats[c.winningPos]);
      EXPECT_EQ(g.ActivePlayer, g.TrickWinner);
      EXPECT_EQ(g.CardsInTrick, 0);
      EXPECT_EQ(g.GameState, kStateGathering);
      for (int i = 0; i < 3; ++i) EXPECT_TRUE(g.TrickCards[i].Gathered);
    }
  }
}

TEST_F(TrickPlay, ResolveWaitsForTheThirdCard) {
  g.GameState = kStateNormalPlay;
  g.TrickCount = 2;
  g.CardsInTrick = 2;
  g.ActivePlayer = 1;
  ResolveTrick(g);
  EXPECT_EQ(g.GameState, kStateNormalPlay);
  EXPECT_EQ(g.ActivePlayer, 1);
}

TEST_F(TrickPlay, WonTrickGoesToTheWinnersPileAndFreesTheTable) {
  g.TrumpSuit = 4;
  g.GameState = kStateNormalPlay;
  const char* const cards[3] = {"4H", "KH", "2C"};
  LayTrick(g, cards, 2);  // seats 1, 0, 2: seat 0's king wins
  // Slots are indexed by seat here, so the three taken marks cover slots 0 to 2, which sending the
  // trick has to free.
  for (int i = 0; i < 3; ++i) g.TableSlots[g.TrickCards[i].SlotIndex].Taken = true;
  ResolveTrick(g);
  ASSERT_EQ(g.TrickWinner, 0);
  SendTrickToPile(g, g.WonPileX0, g.WonPileY0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(g.TableSlots[i].Taken);
    EXPECT_TRUE(g.TrickCards[i].Moving);
    EXPECT_FALSE(g.TrickCards[i].FaceUp);
    EXPECT_GE(g.TrickCards[i].TargetX, 655);
    EXPECT_LT(g.TrickCards[i].TargetX, 655 + 8);
  }
  // The order matters: the cards are taken into the pile while TrickCount still covers them, and
  // ClearTable then sets it to 0.
  StopTrickMotion(g);
  MoveTrickToWonPile(g);
  ClearTable(g);
  EXPECT_EQ(g.WonCount0, 3);
  EXPECT_EQ(g.WonIdCount0, 3);
  EXPECT_EQ(g.WonPile0[1].CardIndex, CardId("KH"));
  EXPECT_EQ(g.WonIds0[2], CardId("2C"));
  EXPECT_EQ(g.WonCount1 + g.WonCount2 + g.WonCount3, 0);
  EXPECT_EQ(g.TrickCount, 0);
  EXPECT_EQ(g.TrickIdCount, 0);
}

// Through the frames: every card, the third of a trick included, is followed by
// a pause of 1100 ms; the gathering starts only after it, and the winner leads.
TEST_F(TrickPlay, EachCardIsFollowedByAPauseAndTheWinnerLeads) {
  Redeal(7, 2);
  PlayerHabits plain;
  // Without these habits the script adds no sorting, pausing or refused click that could mix other
  // states into the frames checked.
  plain.TryIllegalCard = plain.SortBeforeFirstCard = plain.PausePerFrame = 0;
  ScriptedPlayer human(sys, 5, plain);
  m.Player = &human;
  int pauses = 0;
  for (int frame = 0; frame < 40000 && g.CardsPlayed < 9; ++frame) {
    const int played = g.CardsPlayed;
    m.Frame();
    // Only a frame in which a card was played is checked; it must end in the pause. Nine cards
    // make three tricks.
    if (g.CardsPlayed == played) continue;
    ++pauses;
    EXPECT_EQ(g.GameState, kStatePaused);
    EXPECT_EQ(g.DelayLength, 1100);
    if (g.CardsPlayed % 3 == 0) {
      EXPECT_EQ(g.StateBeforeDelay, kStateGathering);
      EXPECT_EQ(g.ActivePlayer, g.TrickWinner);
    } else {
      EXPECT_EQ(g.StateBeforeDelay, kStateNormalPlay);
    }
  }
  EXPECT_EQ(pauses, 9);
  ExpectRulesKept();  // the checker holds the turn order and who leads
}

TEST_F(TrickPlay, TheDealEndsAfterTheThirtyNinthCardAndIsScoredOnce) {
  g.GameState = kStateNormalPlay;
  g.CardsPlayed = 38;
  CheckDealEnd(g);
  EXPECT_EQ(g.GameState, kStateNormalPlay);
  EXPECT_EQ(g.DealsPlayed, 0);
  g.CardsPlayed = 39;
  CheckDealEnd(g);
  EXPECT_EQ(g.GameState, kStateEndOfMatch);
  EXPECT_EQ(g.DealsPlayed, 1);
  EXPECT_EQ(g.ScoreRows, 1);
}

// ----------------------------------------------------------------- scoring

struct Scoring : FlowTable {
  // A deal's result: tricks per seat and quotas per seat.
  void Deal(int contract, std::array<int, 3> tricks, std::array<int, 3> quotas) {
    g.Contract = contract;
    for (int s = 0; s < 3; ++s) {
      // Won cards are counted, three to a trick, so 8 tricks are entered as 24.
      g.WonIdCountOf(s) = 3 * tricks[s];
      g.Players[s].Quota = quotas[s];
    }
    RecordDealScores(g);
  }
  std::array<int, 3> Row(int r) const {
    return {g.ScoreHistory0[r], g.ScoreHistory1[r], g.ScoreHistory2[r]};
  }
  std::array<int, 3> Totals() const { return {g.TotalScore0, g.TotalScore1, g.TotalScore2}; }
};

TEST_F(Scoring, TricksAgainstQuotaReversedInNullo) {
  struct Case {
    int contract;
    std::array<int, 3> tricks, quotas, scores;
  } cases[] = {
      {2, {3, 8, 2}, {4, 6, 3}, {-1, 2, -1}},  // deal 2: dealer 8 of 6, first 3 of 4, third 2 of 3
      {4, {4, 3, 6}, {4, 3, 6}, {0, 0, 0}},    // exactly the quota scores 0
      {5, {1, 4, 8}, {3, 4, 6}, {2, 0, -2}},   // nullo: 1 of 3 is +2, 8 of 6 is -2
  };
  for (const Case& c : cases) {
    g.ScoreRows = 0;
    Deal(c.contract, c.tricks, c.quotas);
    EXPECT_EQ((std::array<int, 3>{g.DealScore[0], g.DealScore[1], g.DealScore[2]}), c.scores);
    EXPECT_EQ((std::array<int, 3>{g.TricksTaken0, g.TricksTaken1, g.TricksTaken2}), c.tricks);
  }
}

TEST_F(Scoring, SheetRestartsAfterNineRowsAndTheTwelfthDealDecides) {
  // Seat 1 gains a point in each of deals 1-9, seat 0 in deals 10-12.
  const size_t sounds = sys.Sounds().size();
  for (int deal = 1; deal <= 12; ++deal) {
    // Tricks minus quota: 4, 4, 5 against 4, 3, 6 gives 0, +1, -1; from deal 10 on, 5, 3, 5 gives
    // +1, 0, -1.
    if (deal <= 9)
      Deal(0, {4, 4, 5}, {4, 3, 6});
    else
      Deal(0, {5, 3, 5}, {4, 3, 6});
    EXPECT_EQ(g.DealsPlayed, deal);
    if (deal < 12) {
      EXPECT_EQ(g.MatchResult, "");
      EXPECT_FALSE(g.MatchOver);
      EXPECT_EQ(sys.Sounds().back().Path, "INTRO.WAV");
    }
    if (deal == 9) {
      EXPECT_EQ(g.ScoreRows, 9);
      EXPECT_EQ(Row(8), (std::array<int, 3>{0, 1, -1}));
    }
    if (deal == 10) {
      EXPECT_EQ(g.ScoreRows, 2);
      EXPECT_EQ(Row(0), (std::array<int, 3>{0, 9, -9}));  // totals of deals 1-9
      EXPECT_EQ(Row(1), (std::array<int, 3>{1, 0, -1}));
    }
  }
  // The carried row plus deals 10 to 12 makes four rows, and the totals run on across the restart:
  // 3, 9 and -9 - 3 = -12.
  EXPECT_EQ(g.ScoreRows, 4);
  EXPECT_EQ(Totals(), (std::array<int, 3>{3, 9, -12}));
  EXPECT_TRUE(g.MatchOver);
  EXPECT_EQ(g.MatchResult, "We lost!");
  EXPECT_EQ(sys.Sounds().back().Path, "LOSEGAME.WAV");
  // One sound per deal, the closing one of the match included.
  EXPECT_EQ(sys.Sounds().size() - sounds, 12u);
  EXPECT_EQ(g.DealStartDelay, 800);
}

TEST_F(Scoring, MatchResultOnTotals) {
  struct Case {
    std::array<int, 3> totals;
    const char* result;
    const char* sound;
  } cases[] = {{{0, 0, 0}, "We Won!", "WINGAME.WAV"},
               {{-1, 2, -1}, "We lost!", "LOSEGAME.WAV"},
               {{2, 2, -4}, "We Won!", "WINGAME.WAV"},
               {{1, -3, 2}, "We lost!", "LOSEGAME.WAV"}};
  for (const Case& c : cases) {
    // Eleven deals played make the one below the twelfth, which decides the match. Its zeros leave
    // the totals as set, so the result follows from them: a tie at the top, as in 2, 2, -4, counts
    // as won.
    g.DealsPlayed = 11;
    g.MatchOver = false;
    g.ScoreRows = 3;
    g.TotalScore0 = c.totals[0];
    g.TotalScore1 = c.totals[1];
    g.TotalScore2 = c.totals[2];
    Deal(5, {4, 6, 3}, {4, 6, 3});  // a deal of zeros
    EXPECT_EQ(g.MatchResult, c.result);
    EXPECT_EQ(sys.Sounds().back().Path, c.sound);
  }
}

}  // namespace
}  // namespace zandivar
