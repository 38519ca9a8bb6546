/*
 * Holds the state of a match as fixed-size arrays with their counts, the contract, the scores and
 * the names. Families that exist once per seat are separate numbered members, and the accessors
 * ending in Of pick one by seat number, so code can loop over seats. The accessors come in pairs:
 * one to change the member, one to read it from a const store.
 */
#pragma once

#include <array>
#include <string>

#include "state/card.h"

namespace zandivar {

using Hand = std::array<Card, 16>;
using WonPile = std::array<Card, 53>;
using IdList16 = std::array<int, 16>;
using IdList56 = std::array<int, 56>;

// Card collections, bookkeeping, contract, scores and names of a match.
struct CardStore {
  // Card collections.
  Hand HandHuman{}, HandOne{}, HandTwo{}, HandPickup{};
  std::array<Card, 53> Deck{};
  int DeckPos = 0;
  std::array<Card, 21> Talon{};
  int TalonCount = 0;
  std::array<Card, 21> DiscardPile{};
  int DiscardCount = 0;
  std::array<Card, 36> TrickCards{};
  int TrickCount = 0;
  WonPile WonPile0{}, WonPile1{}, WonPile2{}, WonPile3{};
  int WonCount0 = 0, WonCount1 = 0, WonCount2 = 0, WonCount3 = 0;

  // Held-card lists.
  IdList16 DealtIds0{}, DealtIds1{}, DealtIds2{}, DealtIds3{};
  int HandCount0 = 0, HandCount1 = 0, HandCount2 = 0, HandCount3 = 0;
  // rules.h reads a trick as three cards of a seat's won list, so 12 cards count as 4 tricks.
  IdList56 WonIds0{}, WonIds1{}, WonIds2{}, WonIds3{};
  int WonIdCount0 = 0, WonIdCount1 = 0, WonIdCount2 = 0, WonIdCount3 = 0;
  std::array<int, 36> TrickIds{};
  int TrickIdCount = 0;

  // Card identity tables.
  std::array<int, 55> CardSuit{};
  std::array<int, 55> CardRank{};
  std::array<int, 16> RankOrder{};
  std::array<std::string, 56> CardFileNames{};
  std::array<std::string, 7> SignFileNames{};
  std::array<std::string, 7> MenuFileNames{};

  std::array<TableSlot, 31> TableSlots{};

  // Turn and deal bookkeeping.
  int DealNumber = 0;
  int FirstPlayer = 0;
  bool FirstDealDone = false;
  int ActivePlayer = 0;
  std::array<int, 5> DealOrder{};
  int CardsDealt = 0;
  int TrickSize = 0;
  int CardsInTrick = 0;
  // Together with GameState this number ties a hint to the turn it was asked in (HintCardsPlayed,
  // HintState).
  int CardsPlayed = 0;
  int TrickWinner = 0;
  int WinningCardPos = 0;
  bool DiscardConfirmed = false;

  // Contract of the deal.
  int Contract = 0;
  // CardBeats judges by this suit, so it must be settled before a trick is decided.
  int TrumpSuit = 0;

  std::array<PlayerRecord, 5> Players{};
  std::array<SeatBanner, 5> SeatBanners{};
  std::array<MenuButton, 17> MenuButtons{};

  // Scores.
  int TricksTaken0 = 0, TricksTaken1 = 0, TricksTaken2 = 0;
  std::array<int, 6> DealScore{};
  std::array<int, 41> ScoreHistory0{}, ScoreHistory1{}, ScoreHistory2{};
  int ScoreRows = 0;
  int TotalScore0 = 0, TotalScore1 = 0, TotalScore2 = 0;
  int DealsPlayed = 0;
  std::string MatchResult;
  bool MatchOver = false;

  std::string OpponentNameA, OpponentNameB;
  std::string GameState;

  // Deck constants.
  int DeckCards = 0, DeckLastIndex = 0, DeckCardsLess2 = 0, DeckCardsLess7 = 0;
  int DealStartDelay = 0;
  // While this is 0 the aid frames are cut from a picture 153 units high.
  int CardHeight = 0;

  // The numbered families by seat number (0..3), to change and to read.
  Hand& HandOf(int seat);
  const Hand& HandOf(int seat) const;
  IdList16& DealtIdsOf(int seat);
  const IdList16& DealtIdsOf(int seat) const;
  // The reference reaches the member itself, so ++HandCountOf(1) changes the stored count; the
  // const form returns a copy.
  int& HandCountOf(int seat);
  int HandCountOf(int seat) const;
  WonPile& WonPileOf(int seat);
  const WonPile& WonPileOf(int seat) const;
  int& WonCountOf(int seat);
  int WonCountOf(int seat) const;
  IdList56& WonIdsOf(int seat);
  const IdList56& WonIdsOf(int seat) const;
  int& WonIdCountOf(int seat);
  int WonIdCountOf(int seat) const;
  // Three members stand behind this one, not four: a loop up to seat 3 that suits HandOf must not
  // be carried over here.
  int& TricksTakenOf(int seat);  // seats 0..2
  int TricksTakenOf(int seat) const;
  std::array<int, 41>& ScoreHistoryOf(int seat);  // seats 0..2
  const std::array<int, 41>& ScoreHistoryOf(int seat) const;
  int& TotalScoreOf(int seat);  // seats 0..2
  int TotalScoreOf(int seat) const;

  // Compares whole arrays, so entries beyond a count matter too: two stores with TalonCount 0
  // still differ when their Talon arrays do.
  bool operator==(const CardStore&) const = default;
};

}  // namespace zandivar
