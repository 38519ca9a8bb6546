#include "opponents/seat_choices.h"

#include "opponents/card_knowledge.h"
#include "opponents/card_play_choice.h"
#include "opponents/contract_choice.h"
#include "opponents/discard_choice.h"
#include "opponents/expert/expert_choices.h"
#include "opponents/expert/expert_thinker.h"

namespace zandivar {
namespace {

bool IsExpert(const Game& g, int seat) {
  return seat >= 0 && seat < 3 &&
         g.SeatStrengths[static_cast<size_t>(seat)] == SeatStrength::Expert;
}

}  // namespace

int SeatContract(Game& g, int seat) {
  if (!IsExpert(g, seat)) return ChooseContract(g, seat);
  g.Contract = g.TrumpSuit = ExpertTrumps(g, seat);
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
  const int next = g.CardsInTrick == 0 ? g.ActivePlayer : (g.ActivePlayer + 2) % 3;
  if (next != 0 && IsExpert(g, next)) g.Thinker->Start(CardJob(g, next));
}

}  // namespace zandivar
