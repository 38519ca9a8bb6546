#include "opponents/seat_choices.h"

#include "opponents/card_knowledge.h"
#include "opponents/card_play_choice.h"
#include "opponents/contract_choice.h"
#include "opponents/discard_choice.h"
#include "opponents/expert/expert_choices.h"
#include "opponents/expert/expert_thinker.h"
#include "opponents/expert/game_view.h"
#include "state/seat_order.h"

namespace zandivar {
namespace {

bool IsExpert(const Game& g, int seat) {
  return seat >= 0 && seat < 3 &&
         g.SeatStrengths[static_cast<size_t>(seat)] == SeatStrength::Expert;
}

// A computer seat that plays Expert, with a thinker to search ahead on.
bool ThinksAhead(const Game& g, int seat) {
  return seat != 0 && IsExpert(g, seat) && g.Thinker;
}

// The seat's exchange, while it may still take talon cards.
void StartExchange(Game& g, const SeatView& view, int talon) {
  if (!ThinksAhead(g, view.Seat) || g.Players[view.Seat].ExchangeDone || talon <= 0) return;
  g.Thinker->Start(ExpertJob(g, SearchJob::Kind::Discards, view, talon));
}

}  // namespace

int SeatContract(Game& g, int seat) {
  if (!IsExpert(g, seat)) return ChooseContract(g, seat);
  g.Contract = g.TrumpSuit = ExpertTrumps(g, seat);
  // The seat naming trumps is the dealer, who exchanges first.
  StartExchange(g, ExchangeView(g, seat), 52 - g.DeckPos);
  return g.Contract;
}

void SeatDiscards(Game& g, int seat) {
  if (!IsExpert(g, seat)) {
    ChooseDiscards(g, seat);
    return;
  }
  PlayerRecord& player = g.Players[seat];
  player.DiscardTotal = 0;
  for (int entry : ExpertDiscards(g, seat)) {
    player.DiscardSlots[player.DiscardTotal] = entry;
    player.DiscardIds[player.DiscardTotal] = g.HandOf(seat)[entry].CardIndex;
    player.OwnDiscards[player.DiscardTotal] = player.DiscardIds[player.DiscardTotal];
    ++player.DiscardTotal;
  }
  player.OwnDiscardCount = player.DiscardTotal;
  ThinkAheadOfExchange(g);
}

int SeatCard(Game& g, int seat) {
  if (!IsExpert(g, seat)) return PlayComputerCard(g, seat);
  const int card = ExpertCard(g, seat);
  if (card >= 0) NoteFailureToFollow(g, seat, card);
  return card;
}

void ThinkAhead(Game& g) {
  if (g.CardsPlayed >= 3 * g.HandSize || !g.Thinker) return;
  // A decided trick made its winner ActivePlayer; otherwise the next seat plays.
  const int next = g.CardsInTrick == 0 ? g.ActivePlayer : SeatBelow(g.ActivePlayer);
  if (ThinksAhead(g, next)) g.Thinker->Start(CardJob(g, next));
}

void ThinkAheadOfDealEnd(Game& g) {
  const int dealer = (g.FirstPlayer + 1) % 3;
  if (!ThinksAhead(g, dealer)) return;
  const SeatView v = DealtView(g, dealer);
  if (NamesTrumps(g)) {
    g.Thinker->Start(ExpertJob(g, SearchJob::Kind::Trumps, v));
  } else {
    StartExchange(g, v, 52 - 39);  // the talon's 13 cards
  }
}

void ThinkAheadOfExchange(Game& g) {
  if (!g.Thinker) return;
  const int talon = 52 - g.DeckPos - g.Players[g.ActivePlayer].DiscardTotal;
  StartExchange(g, ExchangeView(g, SeatBelow(g.ActivePlayer)), talon);
  // The first lead is settled once FirstPlayer has chosen, or when the talon
  // runs out before its turn.
  if ((g.ActivePlayer == g.FirstPlayer || talon == 0) && ThinksAhead(g, g.FirstPlayer))
    g.Thinker->Start(ExpertJob(g, SearchJob::Kind::Card, RefilledView(g, g.FirstPlayer)));
}

}  // namespace zandivar
