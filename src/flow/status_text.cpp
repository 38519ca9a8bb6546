#include "flow/status_text.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include "flow/exchange_discards.h"
#include "flow/human_moves.h"
#include "state/rules.h"
#include "state/state_names.h"

namespace zandivar {
namespace {

constexpr std::array<const char*, 4> kSuitNames = {"clubs", "hearts", "diamonds", "spades"};

// The state the deal is in underneath a timed pause or the sorting of the hand.
std::string_view DealPhase(const Game& g) {
  if (g.GameState == kStatePaused) return g.StateBeforeDelay;
  if (g.GameState == kStateGatherHand || g.GameState == kStateSpreadHand) return g.StateBeforeSort;
  return g.GameState;
}

bool Among(std::string_view state, std::initializer_list<std::string_view> states) {
  for (std::string_view s : states)
    if (state == s) return true;
  return false;
}

bool TrickPhase(std::string_view state) {
  return Among(state, {kStateNormalPlay, kStateGathering, kStateGettingCards});
}

// Whether the deal's contract is settled and shown: by the deal's number from
// deal 7 on, once the card is turned in deals 1 to 3, once named in deals 4 to 6.
bool ContractSettled(const Game& g, std::string_view state) {
  const DealKind kind = KindOfDeal(g.DealNumber);
  if (state == kStateDummyInitialDelay) return kind >= DealKind::NoTrumps;
  if (kind == DealKind::TurnedTrumps) return state != kStateBriscolaCard;
  if (kind == DealKind::NamedTrumps)
    return !Among(state, {kStateDealingTalon, kStateDealingCards, kStateAnnounceContract});
  return true;
}

std::string DealText(const Game& g, std::string_view state) {
  const std::string deal = "Deal " + std::to_string(g.DealNumber) + " of 12";
  if (state == kStateEndOfMatch) return "";
  if (!ContractSettled(g, state)) {
    const bool toName =
        KindOfDeal(g.DealNumber) == DealKind::NamedTrumps && state != kStateDummyInitialDelay;
    return toName ? deal + ": trumps to name" : deal;
  }
  if (g.Contract == kContractNullo) return deal + ": take few tricks";
  if (!IsSuit(g.TrumpSuit)) return deal + ": no trumps";
  return deal + ", trumps: " + kSuitNames[static_cast<size_t>(g.TrumpSuit)];
}

// A seat's name as the score sheet writes it, without its padding.
std::string SeatName(const Game& g, int seat) {
  if (seat == 0) return "Me";
  std::string name = seat == 1 ? g.OpponentNameA : g.OpponentNameB;
  const size_t first = name.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  const size_t last = name.find_last_not_of(' ');
  return name.substr(first, last - first + 1);
}

std::string TricksText(const Game& g) {
  std::string text;
  for (int seat = 0; seat < 3; ++seat) {
    if (seat > 0) text += "  ";
    text += SeatName(g, seat) + " " + std::to_string(TricksWon(g, seat)) + "/" +
            std::to_string(g.Players[static_cast<size_t>(seat)].Quota);
  }
  return text;
}

bool HumanDue(const Game& g) {
  return g.ActivePlayer == 0 && g.WaitingForHuman && !g.HumanInputLocked;
}

// What confirms the exchange: the right click, and Enter once keys are in use.
std::string ConfirmText(const Game& g, const char* what) {
  return (g.LastInputWasKey ? "Right-click or Enter: " : "Right-click: ") + std::string(what);
}

// In the human's exchange: how many cards it may take on the bottom line,
// how to confirm above the hand.
void HumanExchangeText(const Game& g, StatusText& t) {
  const int most = std::min(13, 52 - g.DeckPos);
  const int selected = CountSelected(g);
  if (selected > 0) {
    t.Prompt = std::to_string(selected) + " of up to " + std::to_string(most) + " selected";
    t.Detail = ConfirmText(g, "exchange");
  } else if (most > 0) {
    t.Prompt = "Select up to " + std::to_string(most) + " cards";
    t.Detail = ConfirmText(g, "keep all");
  } else {
    t.Prompt = "No cards to exchange";
    t.Detail = ConfirmText(g, "go on");
  }
}

std::string PlayText(const Game& g) {
  if (g.TrickCount < 1) return "Your lead";
  const int led = g.CardSuit[static_cast<size_t>(g.TrickCards[0].CardIndex)];
  if (IsSuit(led) && HumanHoldsSuit(g, led))
    return std::string("Follow ") + kSuitNames[static_cast<size_t>(led)];
  return "Play any card";
}

std::string HintText(const Game& g) {
  if (g.HintMarkCount == 0) return "Hint: keep your hand";
  return g.HintMarkCount == 1 ? "Hint: the framed card" : "Hint: the framed cards";
}

}  // namespace

StatusText StatusLineText(const Game& g) {
  StatusText t;
  const std::string_view state = DealPhase(g);
  t.Deal = DealText(g, state);
  if (TrickPhase(state)) t.Detail = TricksText(g);

  if (state == kStateEndOfMatch) {
    t.Prompt = g.LastInputWasKey ? "Click or any key to go on" : "Click to go on";
    if (!g.Notice.empty()) t.Prompt = g.Notice;
    return t;
  }
  const bool sorting = g.GameState == kStateGatherHand || g.GameState == kStateSpreadHand;
  const bool timedPause = g.GameState == kStatePaused;
  if (sorting) {
    t.Prompt = "Sorting your hand";
  } else if (Among(state, {kStateDummyInitialDelay, kStateBriscolaCard, kStateBriscolaCardUnder,
                           kStateDealingTalon, kStateDealingCards})) {
    t.Prompt = "Dealing";
  } else if (g.ActivePlayer != 0) {
    const std::string name = SeatName(g, g.ActivePlayer);
    if (state == kStateAnnounceContract) t.Prompt = name + " names trumps";
    if (Among(state, {kStateSelectDiscard, kStateRefillCards})) t.Prompt = name + " exchanges";
    if (state == kStateNormalPlay) t.Prompt = name + " to play";
  } else if (!timedPause && HumanDue(g)) {
    if (state == kStateAnnounceContract && g.ContractMenuOpen) {
      // The menu covers the lines above the hand: all of it on the bottom line.
      t.Prompt = g.LastInputWasKey ? "Click a suit, or C D H S" : "Name trumps: click a suit";
    } else if (state == kStateSelectDiscard) {
      HumanExchangeText(g, t);
    } else if (state == kStateNormalPlay) {
      t.Prompt = PlayText(g);
    }
  }
  if (g.HintShown) t.Prompt = HintText(g);
  if (!g.Notice.empty()) t.Prompt = g.Notice;
  // The contract menu and the human's named contract lie over the lines above
  // the hand while they show.
  if (g.ContractMenuOpen || g.SeatBanners[0].Shown) t.Deal.clear(), t.Detail.clear();
  return t;
}

}  // namespace zandivar
