#include "flow/status_text.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include "flow/exchange_discards.h"
#include "flow/human_moves.h"
#include "platform/translation.h"
#include "state/rules.h"
#include "state/state_names.h"
#include "table/score_page.h"

namespace zandivar {
namespace {

// The texts name the suit whole, so a translation puts it where its language
// wants it; by suit code (clubs, hearts, diamonds, spades). The comments for
// translators give each place's room: the first line holds 37 characters, the
// second 30 and the bottom line 25.
constexpr std::array<const char*, 4> kTrumpsTexts = {
    // TRANSLATORS: first line: 37 characters at most; %d is the deal's number.
    TrNoop("Deal %d of 12, trumps: clubs"),
    // TRANSLATORS: first line: 37 characters at most.
    TrNoop("Deal %d of 12, trumps: hearts"),
    // TRANSLATORS: first line: 37 characters at most.
    TrNoop("Deal %d of 12, trumps: diamonds"),
    // TRANSLATORS: first line: 37 characters at most.
    TrNoop("Deal %d of 12, trumps: spades")};
constexpr std::array<const char*, 4> kFollowTexts = {
    // TRANSLATORS: bottom line: 25 characters at most.
    TrNoop("Follow clubs"),
    // TRANSLATORS: bottom line: 25 characters at most.
    TrNoop("Follow hearts"),
    // TRANSLATORS: bottom line: 25 characters at most.
    TrNoop("Follow diamonds"),
    // TRANSLATORS: bottom line: 25 characters at most.
    TrNoop("Follow spades")};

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
  if (state == kStateEndOfMatch) return "";
  const char* text = nullptr;
  if (!ContractSettled(g, state)) {
    const bool toName =
        KindOfDeal(g.DealNumber) == DealKind::NamedTrumps && state != kStateDummyInitialDelay;
    // TRANSLATORS: first line: 37 characters at most; %d is the deal's number.
    if (toName) text = Tr("Deal %d of 12: trumps to name");
    // TRANSLATORS: first line: 37 characters at most.
    if (!toName) text = Tr("Deal %d of 12");
  } else if (g.Contract == kContractNullo) {
    // TRANSLATORS: first line: 37 characters at most.
    text = Tr("Deal %d of 12: take few tricks");
  } else if (!IsSuit(g.TrumpSuit)) {
    // TRANSLATORS: first line: 37 characters at most.
    text = Tr("Deal %d of 12: no trumps");
  } else {
    text = Tr(kTrumpsTexts[static_cast<size_t>(g.TrumpSuit)]);
  }
  return Format(text, g.DealNumber);
}

// A seat's name as the score sheet writes it, without its padding.
std::string SeatName(const Game& g, int seat) {
  if (seat == 0) return HumanName();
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
  // Unlike HumanMayAct, this ignores cards in motion, so the prompt can stand while a card is
  // still gliding.
  return g.ActivePlayer == 0 && g.WaitingForHuman && !g.HumanInputLocked;
}

// What confirms the exchange: the right click, and Enter once keys are in use.
struct Confirmation {
  const char* ByClick;
  const char* ByClickOrKey;
};
constexpr Confirmation kExchange{// TRANSLATORS: second line: 30 characters at most.
                                 TrNoop("Right-click: exchange"),
                                 // TRANSLATORS: second line: 30 characters at most.
                                 TrNoop("Right-click or Enter: exchange")};
constexpr Confirmation kKeepAll{// TRANSLATORS: second line: 30 characters at most.
                                TrNoop("Right-click: keep all"),
                                // TRANSLATORS: second line: 30 characters at most.
                                TrNoop("Right-click or Enter: keep all")};
constexpr Confirmation kGoOn{// TRANSLATORS: second line: 30 characters at most.
                             TrNoop("Right-click: go on"),
                             // TRANSLATORS: second line: 30 characters at most.
                             TrNoop("Right-click or Enter: go on")};

std::string ConfirmText(const Game& g, const Confirmation& c) {
  return Tr(g.LastInputWasKey ? c.ByClickOrKey : c.ByClick);
}

// In the human's exchange: how many cards it may take on the bottom line,
// how to confirm above the hand.
void HumanExchangeText(const Game& g, StatusText& t) {
  const int most = std::min(13, 52 - g.DeckPos);
  const int selected = CountSelected(g);
  if (selected > 0) {
    // TRANSLATORS: bottom line: 25 characters at most; the cards selected of
    // those the player may exchange.
    t.Prompt = Format(Tr("%d of up to %d selected"), selected, most);
    t.Detail = ConfirmText(g, kExchange);
  } else if (most > 0) {
    // TRANSLATORS: bottom line: 25 characters at most. English says "cards"
    // even for one.
    t.Prompt = Format(TrN("Select up to %d cards", "Select up to %d cards", most), most);
    t.Detail = ConfirmText(g, kKeepAll);
  } else {
    // TRANSLATORS: bottom line: 25 characters at most.
    t.Prompt = Tr("No cards to exchange");
    t.Detail = ConfirmText(g, kGoOn);
  }
}

std::string PlayText(const Game& g) {
  // TRANSLATORS: bottom line: 25 characters at most.
  if (g.TrickCount < 1) return Tr("Your lead");
  const int led = g.CardSuit[static_cast<size_t>(g.TrickCards[0].CardIndex)];
  if (IsSuit(led) && HumanHoldsSuit(g, led)) return Tr(kFollowTexts[static_cast<size_t>(led)]);
  // TRANSLATORS: bottom line: 25 characters at most.
  return Tr("Play any card");
}

std::string HintText(const Game& g) {
  // TRANSLATORS: bottom line: 25 characters at most.
  if (g.HintMarkCount == 0) return Tr("Hint: keep your hand");
  // TRANSLATORS: bottom line: 25 characters at most.
  return TrN("Hint: the framed card", "Hint: the framed cards", g.HintMarkCount);
}

}  // namespace

StatusText StatusLineText(const Game& g) {
  StatusText t;
  const std::string_view state = DealPhase(g);
  t.Deal = DealText(g, state);
  if (TrickPhase(state)) t.Detail = TricksText(g);

  if (state == kStateEndOfMatch) {
    // TRANSLATORS: bottom line: 25 characters at most.
    t.Prompt = g.LastInputWasKey ? Tr("Click or any key to go on")
                                 // TRANSLATORS: bottom line: 25 characters at most.
                                 : Tr("Click to go on");
    if (!g.Notice.empty()) t.Prompt = g.Notice;
    return t;
  }
  const bool sorting = g.GameState == kStateGatherHand || g.GameState == kStateSpreadHand;
  const bool timedPause = g.GameState == kStatePaused;
  if (sorting) {
    // TRANSLATORS: bottom line: 25 characters at most.
    t.Prompt = Tr("Sorting your hand");
  } else if (Among(state, {kStateDummyInitialDelay, kStateBriscolaCard, kStateBriscolaCardUnder,
                           kStateDealingTalon, kStateDealingCards})) {
    // TRANSLATORS: bottom line: 25 characters at most.
    t.Prompt = Tr("Dealing");
  } else if (g.ActivePlayer != 0) {
    const std::string name = SeatName(g, g.ActivePlayer);
    // TRANSLATORS: bottom line: 25 characters at most; %s is an opponent's
    // first name, up to 4 letters.
    if (state == kStateAnnounceContract) t.Prompt = Format(Tr("%s names trumps"), name);
    if (Among(state, {kStateSelectDiscard, kStateRefillCards}))
      // TRANSLATORS: bottom line: 25 characters at most; %s is a first name.
      t.Prompt = Format(Tr("%s exchanges"), name);
    // TRANSLATORS: bottom line: 25 characters at most; %s is a first name.
    if (state == kStateNormalPlay) t.Prompt = Format(Tr("%s to play"), name);
  } else if (!timedPause && HumanDue(g)) {
    if (state == kStateAnnounceContract && g.ContractMenuOpen) {
      // The menu covers the lines above the hand: all of it on the bottom line.
      t.Prompt = g.LastInputWasKey
                     // TRANSLATORS: bottom line: 25 characters at most; C D H S
                     // are the keys for the suits, whatever the language.
                     ? Tr("Click a suit, or C D H S")
                     // TRANSLATORS: bottom line: 25 characters at most.
                     : Tr("Name trumps: click a suit");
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
