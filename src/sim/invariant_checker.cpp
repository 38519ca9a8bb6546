/*
 * Checks a running game from two sides: the event methods follow the contract, exchange, tricks
 * and scores of a deal as they are reported, and AfterFrame examines the state that a finished
 * frame leaves behind. The two sides share members, so DiscardsMade fills the list that
 * CheckCardPlaces counts as the discard pile. Events must arrive in game order, starting with
 * DealStarted, which resets the counters that the later ones test. A broken rule becomes a line of
 * text through Fail and checking goes on, so one fault can show up in several lines.
 */
#include "sim/invariant_checker.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string_view>

#include "flow/game_states.h"
#include "flow/state_table.h"
#include "state/game_state.h"
#include "state/rules.h"
#include "state/state_names.h"

namespace zandivar {

namespace {

// The states read on every frame, as views: a comparison with one looks at the
// length first.
constexpr std::string_view kGatherHand = kStateGatherHand, kSpreadHand = kStateSpreadHand,
                           kPaused = kStatePaused;

// The state table's transitions, narrowed to the route of the deal: the trump
// card is turned in deals 1-3 and a contract announced in deals 4-6.
bool Allowed(const std::string& from, const std::string& to, int deal) {
  // An empty from means that no state is known yet, as at the start or after Restart; the sequence
  // may then begin with the initial delay and nothing else.
  if (from.empty()) return to == kStateDummyInitialDelay;
  const StateRow* row = FindState(from);
  if (!row || !row->MayGoTo(to)) return false;
  const bool turnsTrump = KindOfDeal(deal) == DealKind::TurnedTrumps,
             announces = KindOfDeal(deal) == DealKind::NamedTrumps;
  // Comparing two truth values tests both directions: in deals 1-3 the trump card must come next,
  // and in the other deals it must not.
  if (from == kStateDummyInitialDelay) return (to == kStateBriscolaCard) == turnsTrump;
  // Going to the talon is allowed in each deal, so that step is left to the table. Leaving the
  // dealing for another state must lead to the announcement in deals 4-6 and must not in the
  // others.
  if (from == kStateDealingCards && to != kStateDealingTalon)
    return (to == kStateAnnounceContract) == announces;
  return true;
}

// The human's hand in the order of the R key: suit, then ace down to two.
bool HandSorted(const Game& g) {
  int last = -1;
  for (int i = 0; i < g.HandSize; ++i) {
    const Card& c = g.HandHuman[i];
    if (!c.InUse) continue;
    // With strengths from 0 to 12 the second part stays below 16, so suits cannot overlap: in suit
    // 1 the ace gives 16 + 0 and the two gives 16 + 12 = 28, while suit 2 starts at 32.
    const int key = g.CardSuit[c.CardIndex] * 16 + (12 - CardStrength(g, c.CardIndex));
    if (key < last) return false;
    last = key;
  }
  return true;
}

// Distinct card indices 0..51 as one bit each; none when the list holds
// anything else (an index out of range, a card twice).
std::optional<uint64_t> CardBits(const IdList16& ids, size_t n) {
  uint64_t bits = 0;
  for (size_t i = 0; i < n; ++i) {
    const int c = ids[i];
    // The range is tested before the shift, because shifting by a negative count or by 64 and more
    // is undefined.
    if (c < 0 || c > 51 || ((bits >> c) & 1)) return std::nullopt;
    bits |= uint64_t{1} << c;
  }
  return bits;
}

// Whether the first na of a and the first nb of b hold the same values, each
// as often, in any order. Runs for every seat on every still frame: sets of
// distinct cards compare as bits; anything else is sorted and compared.
bool SameCards(const IdList16& a, size_t na, const IdList16& b, size_t nb) {
  if (na != nb) return false;
  const std::optional<uint64_t> bitsA = CardBits(a, na), bitsB = CardBits(b, nb);
  // The counts are equal here and neither list repeats a card, so equal bits mean equal cards. A
  // list such as 3, 3 has no bits and goes on to the sorted comparison, where it differs from 3,
  // 5.
  if (bitsA && bitsB) return *bitsA == *bitsB;
  IdList16 sortedA = a, sortedB = b;
  const auto endA = sortedA.begin() + static_cast<ptrdiff_t>(na);
  std::sort(sortedA.begin(), endA);
  std::sort(sortedB.begin(), sortedB.begin() + static_cast<ptrdiff_t>(nb));
  return std::equal(sortedA.begin(), endA, sortedB.begin());
}

// Everything a frame would change while the game runs: card places and motion.
uint64_t MotionSignature(const Game& g) {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&](double v) {
    // Positions count in sixteenths: 10.5 becomes 168, and so does 10.53, so a smaller drift can
    // pass as no motion. The step through int64_t keeps negative positions defined, which a direct
    // conversion to an unsigned type would not.
    h ^= static_cast<uint64_t>(static_cast<int64_t>(v * 16));
    h *= 1099511628211ull;
  };
  auto pile = [&](const auto& cards, int count) {
    for (int i = 0; i < count; ++i) {
      mix(cards[i].XPos);
      mix(cards[i].YPos);
      mix(cards[i].Moving);
      mix(cards[i].InUse);
    }
  };
  // The hands go in with their 16 slots whatever HandSize is, and InUse is mixed too, so a card
  // that leaves its slot changes the result even if its position stays.
  pile(g.HandHuman, 16);
  pile(g.HandOne, 16);
  pile(g.HandTwo, 16);
  pile(g.Deck, 53);
  pile(g.Talon, g.TalonCount);
  pile(g.TrickCards, g.TrickCount);
  mix(g.DeckPos);
  mix(g.CardsPlayed);
  mix(static_cast<double>(g.GameState.size()));
  return h;
}

}  // namespace

void InvariantChecker::Fail(const Game& g, const std::string& what) {
  // The first 50 failures are kept and later ones dropped, so a rule broken on each frame cannot
  // grow the list without end.
  if (failures_.size() >= 50) return;
  std::ostringstream s;
  // AfterFrame raises frame_ at its start, so an event reported during a frame's update still
  // carries the number of the frame before: 0 in the first update, against 1 for the checks after
  // it.
  s << "frame " << frame_ << ", deal " << g.DealNumber << " (" << g.GameState << "): " << what;
  failures_.push_back(s.str());
}

void InvariantChecker::AfterFrame(const Game& g) {
  ++frame_;
  // A card in flight may be between two places, so the count waits until the table is still.
  if (!AnyCardMoving(g)) CheckCardPlaces(g);
  CheckStateSequence(g);
  CheckPaused(g);
  if (g.MatchOver != (g.DealsPlayed == 12)) Fail(g, "MatchOver differs from DealsPlayed == 12");
  // Zero is accepted besides 12, so a result may still stand when DealsPlayed has gone back to 0
  // for a new match.
  if (!g.MatchResult.empty() && g.DealsPlayed != 12 && g.DealsPlayed != 0)
    Fail(g, "a match result during the match");
  if (g.DealNumber < 1 || g.DealNumber > 12) Fail(g, "DealNumber outside 1..12");
}

// Counts the places of each card index over the hands, deck, talon, discards, trick and won piles.
// On the way it compares the game's duplicate records, the held-card lists and the won lists, with
// the cards they describe.
void InvariantChecker::CheckCardPlaces(const Game& g) {
  // Places a card is in: far fewer than 65,536 places can hold a card.
  std::array<uint16_t, 52> seen{};
  bool bad = false;
  auto count = [&](int c, const char* where) {
    // An index outside the range would write past the end of seen. It is reported here, and bad
    // then skips the final tally, which would otherwise report the card missing in its stead as a
    // second fault.
    if (c < 0 || c > 51) {
      Fail(g, std::string("a card index outside 0..51 in ") + where);
      bad = true;
      return;
    }
    ++seen[c];
  };
  // Seat 3 has a hand that counts like the others, although it takes no tricks: its won count must
  // stay 0 further down.
  for (int seat = 0; seat <= 3; ++seat) {
    const Hand& hand = g.HandOf(seat);
    IdList16 inHand{};  // as long as a hand
    size_t inHandCount = 0;
    for (int i = 0, n = g.HandSize; i < n; ++i) {
      if (!hand[i].InUse) continue;
      count(hand[i].CardIndex, "a hand");
      inHand[inHandCount++] = hand[i].CardIndex;
    }
    // A negative count is raised to 0 first, because converting it to size_t would give a huge
    // length.
    const auto held = static_cast<size_t>(std::max(g.HandCountOf(seat), 0));
    if (!SameCards(inHand, inHandCount, g.DealtIdsOf(seat), held))
      Fail(g, "seat " + std::to_string(seat) + "'s held-card list differs from its hand");
  }
  // Cards before DeckPos have left the deck and are counted where they lie now; with DeckPos at 52
  // the loop does nothing.
  for (int i = g.DeckPos; i <= 51; ++i) count(g.Deck[i].CardIndex, "the deck");
  for (int i = 0; i < g.TalonCount; ++i) count(g.Talon[i].CardIndex, "the talon");
  if (static_cast<int>(discards_.size()) != g.DiscardCount)
    Fail(g, "DiscardCount " + std::to_string(g.DiscardCount) + " but " +
                std::to_string(discards_.size()) + " cards discarded");
  // The identities come from DiscardsMade, so an exchange that was not reported there shows up as
  // cards with no place.
  for (int c : discards_) count(c, "the discard pile");
  for (int i = 0; i < g.TrickCount; ++i) count(g.TrickCards[i].CardIndex, "the trick");
  for (int seat = 0; seat <= 2; ++seat) {
    const int n = g.WonCountOf(seat);
    if (n != g.WonIdCountOf(seat)) Fail(g, "won pile and won list counts differ");
    const WonPile& pile = g.WonPileOf(seat);
    const IdList56& ids = g.WonIdsOf(seat);
    for (int i = 0; i < n; ++i) {
      count(pile[i].CardIndex, "a won pile");
      if (pile[i].CardIndex != ids[i]) Fail(g, "won pile and won list differ");
    }
  }
  if (g.WonCount3 != 0) Fail(g, "the spare seat won cards");
  static constexpr std::array<uint16_t, 52> kOncePlaced = [] {
    std::array<uint16_t, 52> once{};
    once.fill(1);
    return once;
  }();
  if (bad || seen == kOncePlaced) return;  // compared as 104 bytes at once
  // Stops at the first wrong card. If card 30 were replaced by a second card 7, the report would
  // name card 7 in 2 places and leave out card 30 in 0.
  for (int c = 0; c < 52; ++c) {
    if (seen[c] != 1) {
      Fail(g, "card " + std::to_string(c) + " is in " + std::to_string(seen[c]) + " places");
      return;
    }
  }
}

// Follows the state on two levels. last_state_ is the raw state of the previous frame and serves
// the check of the sorting detour; logical_ skips sorting and reads a pause as the state it
// interrupted, and serves the check of the deal's route.
void InvariantChecker::CheckStateSequence(const Game& g) {
  const std::string& s = g.GameState;
  const bool sorting = s == kGatherHand || s == kSpreadHand;
  if (sorting) {
    if (last_state_ != kGatherHand && last_state_ != kSpreadHand) {
      before_sort_ = last_state_ == kPaused ? "" : last_state_;
      if (s != kGatherHand) Fail(g, "sorting did not start by gathering the hand");
      if (g.StateBeforeSort != before_sort_)
        Fail(g, "StateBeforeSort is not the interrupted state");
    }
  } else if (last_state_ == kSpreadHand || last_state_ == kGatherHand) {
    // This branch runs on the first frame after sorting, when the previous state must be the
    // spreading and the state must be back at the one interrupted.
    if (last_state_ != kSpreadHand) Fail(g, "sorting ended without spreading the hand");
    if (s != before_sort_) Fail(g, "sorting returned to " + s + " instead of " + before_sort_);
    if (!HandSorted(g)) Fail(g, "the hand is not sorted after R");
    ++sorts_completed_;
  }
  // Stored before the return below; otherwise the second frame of a sort would look like the start
  // of another one.
  last_state_ = s;
  // While sorting, logical_ keeps its value. Play, gather, spread, play therefore shows no change
  // of state to the route check below.
  if (sorting) return;

  const std::string& logical = s == kPaused ? g.StateBeforeDelay : s;
  // Frames that stay in a state end here, so the counters below count entries into a state, not
  // frames spent in it.
  if (logical == logical_) return;
  // The counters are cleared before the new state is examined, so that its own entry already
  // belongs to the new deal. The step out of the end state is still tested by Allowed.
  if (logical_ == kStateEndOfMatch || logical_.empty()) {
    // A new deal: the sequence starts again.
    talon_deals_ = 0;
    saw_briscola_ = saw_announce_ = false;
  }
  if (!Allowed(logical_, logical, g.DealNumber))
    Fail(g, "state " + logical_ + " followed by " + logical);
  if (logical == kStateDealingTalon) ++talon_deals_;
  if (logical == kStateBriscolaCard) saw_briscola_ = true;
  if (logical == kStateAnnounceContract) saw_announce_ = true;
  if (logical == kStateEndOfMatch) {
    // The talon's 13 cards are counted as 13 separate entries into its state, so the game has to
    // leave that state between two of them.
    if (talon_deals_ != 13) Fail(g, std::to_string(talon_deals_) + " talon cards dealt");
    // Both tests read DealNumber, which must still name the finished deal when the end state first
    // appears.
    if (saw_briscola_ != (KindOfDeal(g.DealNumber) == DealKind::TurnedTrumps))
      Fail(g, "a trump card turned in the wrong deal");
    if (saw_announce_ != (KindOfDeal(g.DealNumber) == DealKind::NamedTrumps))
      Fail(g, "a contract announced in the wrong deal");
  }
  logical_ = logical;
}

void InvariantChecker::CheckPaused(const Game& g) {
  const bool paused = g.GamePaused;
  if (paused) {
    ++paused_frames_;
    const uint64_t sig = MotionSignature(g);
    // The first paused frame sets the signature and is not compared, since cards may still have
    // moved before the pause took hold.
    if (was_paused_ && sig != paused_signature_) Fail(g, "the game moved while paused");
    // Renewed on each paused frame, so a single jump is reported once and not again for the rest
    // of the pause.
    paused_signature_ = sig;
  }
  was_paused_ = paused;
}

// With whole_match_ off, DealScored skips the sheet and the match result until DealStarted sees
// deal 1. Clearing logical_ makes the state route start again from the initial delay.
void InvariantChecker::Restart() {
  whole_match_ = false;
  match_scores_.clear();
  logical_.clear();
}

void InvariantChecker::DealStarted(const Game& g) {
  discards_.clear();
  exchange_turns_ = 0;
  contracts_fixed_ = 0;
  tricks_ = 0;
  cards_in_trick_ = 0;
  next_seat_ = -1;
  quotas_set_ = false;
  // Must come before the comparison below: deal 1 needs an empty list, as deal 5 needs four scored
  // deals.
  if (g.DealNumber == 1) {
    match_scores_.clear();
    whole_match_ = true;
  }
  if (whole_match_ && g.DealNumber != static_cast<int>(match_scores_.size()) + 1)
    Fail(g, "deal " + std::to_string(g.DealNumber) + " after " +
                std::to_string(match_scores_.size()) + " scored deals");
  if (g.DealNumber == 1 && (g.TotalScore0 || g.TotalScore1 || g.TotalScore2 || g.ScoreRows))
    Fail(g, "a new match kept the old scores");
  if (g.DealNumber == 1) {
    for (int s = 0; s <= 2; ++s)
      for (int k = 0; k <= 5; ++k)
        if (g.Players[s].ContractUsed[k]) Fail(g, "a new match kept ContractUsed");
  }
}

void InvariantChecker::ContractFixed(const Game& g, int seat) {
  ++contracts_fixed_;
  const DealKind deal = KindOfDeal(g.DealNumber);
  // The dealer sits one above FirstPlayer, wrapping at 3: with FirstPlayer 2 the dealer is seat 0.
  const int dealer = (g.FirstPlayer + 1) % 3;
  if (deal == DealKind::NamedTrumps) {
    if (seat != dealer)
      Fail(g, "seat " + std::to_string(seat) + " named the contract, not the dealer");
    if (!IsSuit(g.Contract) || g.TrumpSuit != g.Contract)
      Fail(g, "the named contract is not a suit");
  } else if (deal == DealKind::TurnedTrumps) {
    if (g.TrumpSuit != g.Contract || g.TrumpSuit >= kNoTrumps)
      Fail(g, "trumps not taken from the turned card");
  } else if (g.TrumpSuit != kNoTrumps ||
             g.Contract != (deal == DealKind::NoTrumps ? kNoTrumps : kContractNullo)) {
    Fail(g, "wrong contract for the deal number");
  }
}

void InvariantChecker::DiscardsMade(const Game& g, int seat, const std::vector<int>& cards) {
  // Recorded before the checks, so that CheckCardPlaces finds these cards even when the exchange
  // broke a rule.
  discards_.insert(discards_.end(), cards.begin(), cards.end());
  if (seat != g.ActivePlayer) Fail(g, "discards of a seat that is not active");
  if (discards_.size() > 13) Fail(g, "more discards than talon cards");
}

void InvariantChecker::ExchangeTurnEnded(const Game& g, int seat) {
  // The dealer exchanges first, then FirstPlayer, then FirstPlayer - 1.
  const int order[3] = {(g.FirstPlayer + 1) % 3, g.FirstPlayer, SeatBelow(g.FirstPlayer)};
  // The count is tested first, which keeps a fourth turn from reading past the end of order. With
  // FirstPlayer 0 the turns go 1, 0, 2.
  if (exchange_turns_ > 2 || seat != order[exchange_turns_])
    Fail(g, "seat " + std::to_string(seat) + " exchanged out of turn");
  ++exchange_turns_;
}

void InvariantChecker::QuotasSet(const Game& g) {
  quotas_set_ = true;
  const int q[3] = {g.Players[0].Quota, g.Players[1].Quota, g.Players[2].Quota};
  if (q[0] + q[1] + q[2] != 13) Fail(g, "quotas do not sum to 13");
  const bool nullo = KindOfDeal(g.DealNumber) == DealKind::Nullo;
  const int first = g.FirstPlayer, second = SeatBelow(first), dealer = SeatBelow(second);
  // With FirstPlayer 0, seats 0, 2 and 1 need 4, 3 and 6 tricks; in a nullo deal the last two
  // change places, which keeps the sum at 13.
  if (q[first] != 4 || q[second] != (nullo ? 6 : 3) || q[dealer] != (nullo ? 3 : 6))
    Fail(g, "quotas do not follow the table");
  if (contracts_fixed_ != 1) Fail(g, "trick play without exactly one contract");
}

// Expects to be called when the card already lies in the trick, while cards_in_trick_ still holds
// the number before it.
void InvariantChecker::CardPlayed(const Game& g, int seat, int c) {
  if (!quotas_set_) Fail(g, "a card played before the exchange ended");
  if (next_seat_ == -1) next_seat_ = g.FirstPlayer;
  if (seat != next_seat_)
    Fail(g, "seat " + std::to_string(seat) + " played, seat " + std::to_string(next_seat_) +
                " was due");
  // A wrong count settles the test before the array is read, so a TrickCount of 0 does not lead to
  // index -1.
  if (g.TrickCount != cards_in_trick_ + 1 || g.TrickCards[g.TrickCount - 1].CardIndex != c)
    Fail(g, "the played card is not the last card of the trick");
  if (g.TrickCount > 1) {
    const int led = g.CardSuit[g.TrickCards[0].CardIndex];
    // The played card is of another suit at this point, so it makes no difference whether the hand
    // still holds it.
    if (g.CardSuit[c] != led && SeatHoldsSuit(g, seat, led))
      Fail(g, "seat " + std::to_string(seat) + " did not follow suit");
  }
  ++cards_in_trick_;
  // Goes on from the seat that played, not the one that was due, so one play out of turn does not
  // make the following plays look wrong too.
  next_seat_ = SeatBelow(seat);
}

// Must run while TrickCards still holds the finished trick, whose SlotIndex is read as the seat
// that played the card.
void InvariantChecker::TrickResolved(const Game& g) {
  ++tricks_;
  if (cards_in_trick_ != 3) Fail(g, "a trick of " + std::to_string(cards_in_trick_) + " cards");
  // The winner holds the best card: the highest trump, else the highest of the suit led.
  const int best = WinningTrickPos(g);
  if (g.WinningCardPos != best) Fail(g, "the trick went to the wrong card");
  if (g.TrickWinner != g.TrickCards[best].SlotIndex) Fail(g, "the trick went to the wrong seat");
  cards_in_trick_ = 0;
  // Takes the game's own winner even when it was reported as wrong, because that seat leads the
  // next trick.
  next_seat_ = g.TrickWinner;
}

void InvariantChecker::DealScored(const Game& g) {
  ++deals_scored_;
  if (tricks_ != 13) Fail(g, std::to_string(tricks_) + " tricks in the deal");
  const std::array<int, 3> score = {g.DealScore[0], g.DealScore[1], g.DealScore[2]};
  if (score[0] + score[1] + score[2] != 0) Fail(g, "deal scores do not sum to 0");
  if (g.TotalScore0 + g.TotalScore1 + g.TotalScore2 != 0) Fail(g, "totals do not sum to 0");
  const int taken[3] = {g.TricksTaken0, g.TricksTaken1, g.TricksTaken2};
  if (taken[0] + taken[1] + taken[2] != 13) Fail(g, "tricks taken do not sum to 13");
  const int sign = g.Contract == kContractNullo ? -1 : 1;
  // Six tricks against a quota of 4 score 2, or -2 in nullo. Tricks and quotas both sum to 13,
  // which is why the scores sum to 0.
  for (int s = 0; s <= 2; ++s)
    if (score[s] != (taken[s] - g.Players[s].Quota) * sign) Fail(g, "a deal score off the rule");

  if (!whole_match_) return;
  match_scores_.push_back(score);
  const int deals = static_cast<int>(match_scores_.size());
  if (g.DealsPlayed != deals) Fail(g, "DealsPlayed differs from the deals scored");
  // The sheet: deals 1-9 in rows 0-8; from deal 10 row 0 holds the totals of
  // deals 1-9 and the later deals follow from row 1.
  std::vector<std::array<int, 3>> rows;
  // After deal 9 the sheet has nine rows, after deal 10 it has two, and after deal 12 four: the
  // sum of deals 1-9 and three single deals.
  if (deals <= 9) {
    rows = match_scores_;
  } else {
    std::array<int, 3> first9{};
    for (int d = 0; d < 9; ++d)
      for (int s = 0; s < 3; ++s) first9[s] += match_scores_[d][s];
    rows.push_back(first9);
    rows.insert(rows.end(), match_scores_.begin() + 9, match_scores_.end());
  }
  if (g.ScoreRows != static_cast<int>(rows.size())) Fail(g, "ScoreRows off the nine-row sheet");
  for (size_t r = 0; r < rows.size(); ++r) {
    const int sheet[3] = {g.ScoreHistory0[r], g.ScoreHistory1[r], g.ScoreHistory2[r]};
    for (int s = 0; s < 3; ++s)
      if (sheet[s] != rows[r][s]) Fail(g, "score sheet row " + std::to_string(r) + " is wrong");
  }
  std::array<int, 3> totals{};
  for (const auto& d : match_scores_)
    for (int s = 0; s < 3; ++s) totals[s] += d[s];
  if (totals[0] != g.TotalScore0 || totals[1] != g.TotalScore1 || totals[2] != g.TotalScore2)
    Fail(g, "totals are not the sum of the deals");
  if (deals < 12) {
    if (!g.MatchResult.empty() || g.MatchOver) Fail(g, "a match result before the twelfth deal");
  } else {
    // Seat 0 loses when another seat has strictly more, so a shared first place, such as 5, 5,
    // -10, counts as won.
    const bool lost = totals[0] < totals[1] || totals[0] < totals[2];
    if (g.MatchResult != (lost ? "We lost!" : "We Won!") || !g.MatchOver)
      Fail(g, "wrong match result \"" + g.MatchResult + "\"");
    // MatchRunner::RunMatches waits for this counter; it rises even when the result was reported
    // as wrong.
    ++matches_finished_;
  }
}

}  // namespace zandivar
