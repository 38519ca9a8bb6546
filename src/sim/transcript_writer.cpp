/*
 * Writes one JSON object per line to out_, mostly as soon as an event arrives. An exchange is
 * gathered first: DiscardsMade and CardDrawn store the cards by seat, and ExchangeTurnEnded writes
 * them together. CardPlayed likewise collects the seats of a trick until TrickResolved writes and
 * clears them. The events must therefore come in the order of play, with DealStarted before the
 * rest of its deal.
 */
#include "sim/transcript_writer.h"

#include <string>

namespace zandivar {

namespace {

// The comma goes before every element but the first: 3 and 7 give [3,7], and n = 0 gives []
// without reading v.
std::string List(const int* v, size_t n) {
  std::string s = "[";
  for (size_t i = 0; i < n; ++i) s += (i ? "," : "") + std::to_string(v[i]);
  return s + "]";
}
std::string List(const std::vector<int>& v) {
  return List(v.data(), v.size());
}
// Escapes only the quote and the backslash, so the text must hold no control characters.
std::string Quoted(const std::string& text) {
  std::string s = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') s += '\\';
    s += c;
  }
  return s + "\"";
}

}  // namespace

void TranscriptWriter::DealStarted(const Game& g) {
  // Deal 1 opens a match. The number goes up before the line is written, so match_start carries
  // the same number as the deals after it.
  if (g.DealNumber == 1) {
    ++match_;
    out_ << "{\"event\":\"match_start\",\"match\":" << match_ << ",\"opponents\":["
         << Quoted(g.OpponentNameA) << "," << Quoted(g.OpponentNameB) << "]}\n";
  }
  trick_ = 0;
  // Without this, a seat whose exchange stores nothing in this deal would be written with its
  // cards from the deal before.
  for (auto& d : discards_) d.clear();
  for (auto& d : drawn_) d.clear();
  std::vector<int> deck;
  for (int i = 0; i < 52; ++i) deck.push_back(g.Deck[i].CardIndex);
  // The dealer is worked out from the first player: seat 2 leading gives (2 + 1) % 3, seat 0.
  out_ << "{\"event\":\"deal\",\"match\":" << match_ << ",\"deal\":" << g.DealNumber
       << ",\"first_player\":" << g.FirstPlayer << ",\"dealer\":" << (g.FirstPlayer + 1) % 3
       << ",\"deck\":" << List(deck) << "}\n";
}

void TranscriptWriter::TrumpTurned(const Game& g, int c) {
  out_ << "{\"event\":\"trump_turned\",\"card\":" << c << ",\"suit\":" << g.CardSuit[c] << "}\n";
}

// A negative seat means that no player named the contract and is written as a JSON null, without
// quotes.
void TranscriptWriter::ContractFixed(const Game& g, int seat) {
  out_ << "{\"event\":\"contract\",\"contract\":" << g.Contract << ",\"trump_suit\":" << g.TrumpSuit
       << ",\"named_by\":" << (seat < 0 ? std::string("null") : std::to_string(seat)) << "}\n";
}

// The seat indexes an array of three, so it must be 0 to 2. A second call for a seat replaces its
// list, while CardDrawn appends to one.
void TranscriptWriter::DiscardsMade(const Game&, int seat, const std::vector<int>& cards) {
  discards_[static_cast<size_t>(seat)] = cards;
}

void TranscriptWriter::CardDrawn(const Game&, int seat, int c) {
  drawn_[static_cast<size_t>(seat)].push_back(c);
}

void TranscriptWriter::ExchangeTurnEnded(const Game&, int seat) {
  const size_t s = static_cast<size_t>(seat);
  out_ << "{\"event\":\"exchange\",\"seat\":" << seat << ",\"discards\":" << List(discards_[s])
       << ",\"drawn\":" << List(drawn_[s]) << "}\n";
}

void TranscriptWriter::QuotasSet(const Game& g) {
  const int q[3] = {g.Players[0].Quota, g.Players[1].Quota, g.Players[2].Quota};
  out_ << "{\"event\":\"quotas\",\"quotas\":" << List(q, 3) << "}\n";
}

void TranscriptWriter::CardPlayed(const Game&, int seat, int c) {
  // No seats collected means that this card leads a trick, so the number rises once per trick and
  // not once per card.
  if (trick_seats_.empty()) ++trick_;
  trick_seats_.push_back(seat);
  out_ << "{\"event\":\"play\",\"trick\":" << trick_ << ",\"seat\":" << seat << ",\"card\":" << c
       << "}\n";
}

void TranscriptWriter::TrickResolved(const Game& g) {
  const int cards[3] = {g.TrickCards[0].CardIndex, g.TrickCards[1].CardIndex,
                        g.TrickCards[2].CardIndex};
  out_ << "{\"event\":\"trick\",\"trick\":" << trick_ << ",\"cards\":" << List(cards, 3)
       << ",\"seats\":" << List(trick_seats_) << ",\"winner\":" << g.TrickWinner << "}\n";
  trick_seats_.clear();
}

void TranscriptWriter::DealScored(const Game& g) {
  const int taken[3] = {g.TricksTaken0, g.TricksTaken1, g.TricksTaken2};
  const int quotas[3] = {g.Players[0].Quota, g.Players[1].Quota, g.Players[2].Quota};
  const int totals[3] = {g.TotalScore0, g.TotalScore1, g.TotalScore2};
  out_ << "{\"event\":\"deal_end\",\"match\":" << match_ << ",\"deal\":" << g.DealNumber
       << ",\"contract\":" << g.Contract << ",\"tricks_taken\":" << List(taken, 3)
       << ",\"quotas\":" << List(quotas, 3) << ",\"scores\":" << List(g.DealScore.data(), 3)
       << ",\"totals\":" << List(totals, 3) << "}\n";
  // The closing line follows the deal_end line of the same deal and repeats its totals.
  if (g.DealsPlayed == 12) {
    out_ << "{\"event\":\"match_end\",\"match\":" << match_ << ",\"totals\":" << List(totals, 3)
         << ",\"result\":" << Quoted(g.MatchResult) << "}\n";
  }
}

}  // namespace zandivar
