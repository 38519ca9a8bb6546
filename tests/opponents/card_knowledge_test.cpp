#include "opponents/card_knowledge.h"

#include <gtest/gtest.h>

#include <string>

#include "position_fixture.h"
#include "state/rules.h"

namespace zandivar {
namespace {

Card CardOf(const Position& p, const char* name) {
  Card c;
  c.CardIndex = p.Id(name);
  return c;
}

TEST(CardKnowledge, TrickTests) {
  struct Case {
    const char* deal;
    const char* card;
    bool beatsTrick, beatsLead;
  } cases[] = {
      {"trumps: S", "KH", false, false},  // empty table
      {"trumps: S", "2S", false, false},
      {"trumps: S; table: AH", "KH", false, false},  // led card stronger
      {"trumps: S; table: 5H", "KH", true, true},
      {"trumps: S; table: 5H 7H", "KH", true, true},
      {"trumps: S; table: 5H KH", "QH", false, false},  // second card stronger
      {"trumps: S; table: 5H 3S", "KH", false, false},  // already trumped
      {"trumps: S; table: 5H QS", "2S", false, true},   // over-trump needed
      {"trumps: S; table: 5H 2S", "3S", true, true},
      {"trumps: S; table: 5H", "2S", true, true},    // trump on a plain lead
      {"trumps: S; table: 9S", "7S", false, false},  // trump lead, lower trump
      {"trumps: S; table: 5S", "7S", true, true},
      {"trumps: S; table: 5H", "AC", false, false},      // third suit
      {"trumps: none; table: 5H 9C", "7H", true, true},  // a discard does not count
      {"trumps: nullo; table: 5H AS", "7H", true, true},
      {"trumps: nullo; table: 5H", "2S", false, false},  // no trumps in nullo
  };
  for (const Case& c : cases) {
    Position p(c.deal);
    const Card x = CardOf(p, c.card);
    EXPECT_EQ(BeatsTrick(p.g, x), c.beatsTrick) << c.deal << " / " << c.card;
    EXPECT_EQ(BeatsLead(p.g, x), c.beatsLead) << c.deal << " / " << c.card;
  }
}

TEST(CardKnowledge, CardBeats) {
  struct Case {
    const char* trumps;
    const char* a;
    const char* b;
    bool beats;
  } cases[] = {
      {"S", "2S", "AH", true},     {"S", "AH", "2S", false},     {"S", "QS", "KS", false},
      {"S", "KS", "QS", true},     {"none", "KC", "AC", false},  {"none", "AC", "KC", true},
      {"none", "AH", "2C", false}, {"nullo", "2S", "AH", false}, {"H", "3D", "2D", true},
  };
  for (const Case& c : cases) {
    Position p(std::string("trumps: ") + c.trumps + "; table: " + c.b);
    EXPECT_EQ(CardBeats(p.g, p.Id(c.a), p.Id(c.b)), c.beats)
        << c.a << " on " << c.b << ", trumps " << c.trumps;
    // Nothing beats anything while the table is empty.
    p.g.TrickCount = 0;
    EXPECT_FALSE(CardBeats(p.g, p.Id(c.a), p.Id(c.b))) << c.a << " on " << c.b;
  }
}

TEST(CardKnowledge, SeenSetCountsOnlyWhatTheSeatCouldSee) {
  // Counted: the won piles of seats 0..2, the table, seat 1's own discards, its hand.
  // Not counted: seat 3's pile, the other hands, the discard pile, seat 2's discards.
  Position p(
      "seat: 1; hand: AH 7H 2C; won0: KH 3C; won1: QH; won2: JH; won3: 10H; table: 9H; discards: "
      "8H; "
      "hand0: 6H; hand2: 5H; pile: 4H; discards2: 3H");
  // An entry past a pile's count is stale and not counted either.
  p.g.WonPile0[2].CardIndex = p.Id("2H");
  const Card ace = CardOf(p, "AH"), seven = CardOf(p, "7H");
  EXPECT_EQ(CountSeenAbove(p.g, ace, p.count, p.hand), 0);
  EXPECT_EQ(CountSeenBelow(p.g, ace, p.count, p.hand), 6);    // K Q J 9 8 7
  EXPECT_EQ(CountSeenAbove(p.g, seven, p.count, p.hand), 6);  // A K Q J 9 8
  EXPECT_EQ(CountSeenBelow(p.g, seven, p.count, p.hand), 0);
  EXPECT_EQ(CountSeenOfSuit(p.g, p.count, p.hand, 1), 7);
  EXPECT_EQ(CountSeenOfSuit(p.g, p.count, p.hand, 0), 2);
  EXPECT_EQ(CountSeenOfSuit(p.g, p.count, p.hand, 3), 0);
  // The own discards are those of the deciding seat.
  p.g.ActivePlayer = 2;
  EXPECT_EQ(CountSeenOfSuit(p.g, p.count, p.hand, 1), 7);  // 8H out, 3H in
  // The jack is a master (ace, king, queen seen: 3 + strength 9 = 12); the nine
  // is not, since the ten lies in seat 3's pile, which nobody sees.
  EXPECT_EQ(CountSeenAbove(p.g, CardOf(p, "JH"), p.count, p.hand) + 9, 12);
  EXPECT_EQ(CountSeenAbove(p.g, CardOf(p, "9H"), p.count, p.hand) + 7, 11);
}

TEST(CardKnowledge, HoldsSuitAndIsTrump) {
  Position p("hand: AH 7H 2C; trumps: C");
  EXPECT_TRUE(HoldsSuit(p.g, p.count, p.hand, 1));
  EXPECT_TRUE(HoldsSuit(p.g, p.count, p.hand, 0));
  EXPECT_FALSE(HoldsSuit(p.g, p.count, p.hand, 2));
  EXPECT_FALSE(HoldsSuit(p.g, 2, p.hand, 0));  // only the first `count` cards
  EXPECT_EQ(IsTrump(p.g, CardOf(p, "2C")), 1);
  EXPECT_EQ(IsTrump(p.g, CardOf(p, "AH")), 0);
}

TEST(CardKnowledge, SafeLeads) {
  // Seat 1 decides; the other seats are 0 and 2. Suit codes: 0 C, 1 H, 2 D, 3 S.
  struct Case {
    const char* deal;
    int suit;
    bool safe;
  } cases[] = {
      // 1: trumps themselves, or no trump suit at all.
      {"hand: AS 2H; trumps: S; void: 0S 2S 0H", 3, true},
      {"hand: AS 2H; trumps: none; void: 0H 2H", 1, true},
      {"hand: AS 2H; trumps: nullo; void: 0H", 1, true},
      // 2: every trump held or seen.
      {"hand: AS KS QS JS 10S 9S 8S 2H; won0: 7S 6S 5S; table: 4S 3S; won2: 2S; trumps: S; void: "
       "0H",
       1, true},
      {"hand: AS KS QS JS 10S 9S 8S 2H; won0: 7S 6S 5S; table: 4S 3S; trumps: S; void: 0H", 1,
       false},
      // 3: both other seats out of trumps.
      {"hand: AS 2H; trumps: S; void: 0S 2S 0H 2H", 1, true},
      {"hand: AS 2H; trumps: S; void: 0S 0H", 1, false},
      // 4: both may follow, and more than five cards of the suit unseen.
      {"hand: AS 2H; trumps: S", 1, true},
      {"hand: AS 2H 3H 4H 5H 6H; won0: 7H 8H 9H; trumps: S", 1, false},  // 13 - 8 = 5
      {"hand: AS 2H 3H 4H 5H 6H; won0: 7H 8H; trumps: S", 1, true},      // 13 - 7 = 6
      {"hand: AS 2H; trumps: S; void: 2H", 1, false},
      {"seat: 2; hand: AS 2H; trumps: S; void: 2H", 1, true},  // the seat's own void is no threat
  };
  for (const Case& c : cases) {
    Position p(c.deal);
    EXPECT_EQ(IsSafeLead(p.g, p.count, p.hand, c.suit), c.safe) << c.deal << " / suit " << c.suit;
  }
}

TEST(CardKnowledge, HumanFailureToFollowMarksTheVoid) {
  Position p("seat: 0; human: 2C 3H; hand1: AS AH KH QH; trumps: S; table: 5H");
  NoteHumanPlay(p.g, 1);  // follows with 3H
  EXPECT_TRUE(p.g.Players[0].SuitHeld[1]);
  NoteHumanPlay(p.g, 0);  // 2C on a heart lead
  EXPECT_FALSE(p.g.Players[0].SuitHeld[1]);
  EXPECT_TRUE(p.g.Players[0].SuitHeld[0]);
  EXPECT_TRUE(p.g.Players[1].SuitHeld[1]);

  // Seat 1 later leads: hearts are no longer safe by the count alone ...
  p.g.TrickCount = 0;
  p.g.ActivePlayer = 1;
  Hand hand{};
  for (int i = 0; i < 4; ++i) hand[i].CardIndex = p.g.DealtIds1[i];
  EXPECT_FALSE(IsSafeLead(p.g, 4, hand, 1));
  // ... but they are once both other seats are out of trumps.
  p.g.Players[0].SuitHeld[3] = false;
  p.g.Players[2].SuitHeld[3] = false;
  EXPECT_TRUE(IsSafeLead(p.g, 4, hand, 1));
}

TEST(CardKnowledge, HumanLeadMarksNothing) {
  Position p("seat: 0; human: 2C 3H; trumps: S");
  NoteHumanPlay(p.g, 0);
  for (bool held : p.g.Players[0].SuitHeld) EXPECT_TRUE(held);
}

}  // namespace
}  // namespace zandivar
