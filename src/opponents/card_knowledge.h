#pragma once

#include "state/game.h"

namespace zandivar {

// The seen set of the deciding seat (ActivePlayer): the cards in the won piles
// of seats 0..2, the cards on the table, the seat's own exchange discards and
// the first `count` cards of `hand`.
// Seen cards of the card's suit that are stronger / weaker than it.
int CountSeenAbove(const Game& g, const Card& card, int count, const Hand& hand);
int CountSeenBelow(const Game& g, const Card& card, int count, const Hand& hand);
// Seen cards of the suit.
int CountSeenOfSuit(const Game& g, int count, const Hand& hand, int suit);

// Some card among the first `count` of `hand` has the suit.
bool HoldsSuit(const Game& g, int count, const Hand& hand, int suit);
// 1 when the card is a trump, else 0.
int IsTrump(const Game& g, const Card& card);

// The card would take the trick against the cards now on the table.
bool BeatsTrick(const Game& g, const Card& card);
// Like BeatsTrick, but a trump wins whenever the led card is not a trump.
bool BeatsLead(const Game& g, const Card& card);
// The suit can be led by ActivePlayer without fear of being trumped.
bool IsSafeLead(const Game& g, int count, const Hand& hand, int suit);

// The seat's play of the card (a CardIndex) to the trick on the table: a
// failure to follow the led suit marks the seat void in it.
void NoteFailureToFollow(Game& g, int seat, int cardIndex);
// The human's accepted play of HandHuman[position], noted as above.
void NoteHumanPlay(Game& g, int position);
// The seat's held cards as the choices see them: entries 0 to HandCountOf(seat)
// - 1 carry the card indices of its held-card list, the rest are empty.
Hand HeldHand(const Game& g, int seat);

}  // namespace zandivar
