#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "state/game.h"

namespace zandivar {

// How often the scripted human does the optional things (each a probability
// per decision).
struct PlayerHabits {
  double TryIllegalCard = 0.3;        // click a card that does not follow suit first
  double PassExchange = 0.25;         // keep the hand in the exchange
  double UnselectOne = 0.4;           // select one card too many, then unselect it
  double SortBeforeFirstCard = 0.15;  // press R before the first card of the deal
  double MissContractMenu = 0.3;      // click beside the menu before choosing
  double PausePerFrame = 0.0005;      // press P, wait a little, press P again
  // Plays from the keyboard alone: the frame moved with Left and Right over
  // the card it wants, Enter or Space to play or select it, Backspace to
  // unselect, Enter with nothing framed to confirm, C D H S for trumps and a
  // key past the score page. The mouse is never touched.
  bool KeyboardOnly = false;
  double ViewScores = 0;  // keyboard mode: Tab, a look at the scores, Tab again
  // Chooses its card, its discards and its trumps as the hint does (at seat
  // 0's strength) instead of at random, and never passes at random.
  bool PlaysHints = false;
};

// A human at the table who acts only through the headless platform's mouse and
// keys, as a person would: it looks at the table (the store), clicks the visible
// strip of a legal card, selects discards with left clicks, unselects with a
// right click and confirms with a right click off the cards, picks a contract
// from the menu, clicks through the score page, and now and then presses R or
// P. Its choices come from its own seeded generator, so a seed replays the
// same input.
class ScriptedPlayer {
 public:
  ScriptedPlayer(HeadlessPlatform& sys, uint64_t seed, PlayerHabits habits = {});

  // Sets the mouse and keys for the coming frame.
  void BeforeFrame(const Game& g);

  // What it did.
  int IllegalTries() const { return illegal_tries_; }
  int IllegalTriesPlayed() const { return illegal_played_; }
  int CardsClicked() const { return cards_clicked_; }
  int Passes() const { return passes_; }
  int Confirms() const { return confirms_; }
  int Unselects() const { return unselects_; }
  int ContractsChosen() const { return contracts_chosen_; }
  int SortRequests() const { return sort_requests_; }
  int Pauses() const { return pauses_; }
  int ScorePagesClicked() const { return score_pages_; }
  int KeysPressed() const { return keys_pressed_; }
  int ScoresViewed() const { return scores_viewed_; }

 private:
  struct Input {
    int X = -1, Y = -1;  // -1: the mouse stays where it is
    bool Left = false, Right = false, R = false, P = false;
    uint8_t Key = 0;  // another key down, 0 for none
  };

  void Plan(const Game& g);
  bool MaybeRequestSort(const Game& g);
  void PlanPlay(const Game& g);
  void PlanExchange(const Game& g);
  // Once per exchange: the cards to select and the one to unselect again.
  void PlanSelection(const Game& g);
  void PlanContract(const Game& g);
  void Click(int x, int y, bool right);
  void PressKey(bool r);
  void Press(uint8_t key);
  // Keyboard mode: one key towards framing hand entry `target` (-1: none
  // framed); false once it is framed.
  bool MoveFrameTo(const Game& g, int target);
  void KeyPlay(const Game& g);
  void KeyExchange(const Game& g);
  void KeyContract(const Game& g);
  void Idle(int frames);
  // A point on card i of the human's hand where no later card covers it:
  // by the drawn place (left clicks) or the resting place (right clicks).
  bool StripPoint(const Game& g, int i, bool resting, int& x, int& y);
  int Uniform(int lo, int hi);  // lo..hi inclusive
  bool Chance(double p);
  // The card to play: the hint's when it plays hints, else one of the legal
  // entries at random.
  int PickCard(const Game& g, const std::vector<int>& legal);
  // The contract menu entry to click among those shown, the same way.
  int PickContract(const Game& g, const std::vector<int>& shown);

  HeadlessPlatform& sys_;
  std::mt19937_64 rng_;
  PlayerHabits habits_;
  std::deque<Input> queue_;
  int mouse_x_ = 400, mouse_y_ = 300;

  // The deal the plans below belong to (DealsPlayed and DealNumber).
  int plan_deal_ = -1;
  bool sort_considered_ = false;
  bool exchange_planned_ = false;
  std::vector<int> to_select_;
  int extra_ = -1;
  bool extra_unselected_ = false;
  bool illegal_pending_ = false;
  int illegal_hand_count_ = 0;
  int play_target_ = -1;  // keyboard mode: the card being framed

  uint8_t key_down_ = 0;
  int keys_pressed_ = 0, scores_viewed_ = 0;
  int illegal_tries_ = 0, illegal_played_ = 0, cards_clicked_ = 0, passes_ = 0, confirms_ = 0,
      unselects_ = 0, contracts_chosen_ = 0, sort_requests_ = 0, pauses_ = 0, score_pages_ = 0;
};

}  // namespace zandivar
