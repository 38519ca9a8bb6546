/*
 * Plays seat 0 by setting the mouse and keys of the headless platform as a person would.
 * BeforeFrame hands over one queued input per frame; once the queue is empty, Plan reads the game
 * and queues the next action. Longer actions, such as an exchange, take several plans, so their
 * intentions are kept in members and compared with the game again each time. The random choices
 * draw on one seeded generator, so their order is part of what makes a run repeatable.
 */
#include "sim/scripted_player.h"

#include <algorithm>
#include <cmath>

#include "flow/game_states.h"
#include "flow/human_moves.h"
#include "opponents/hint_choice.h"
#include "platform/platform.h"
#include "state/state_names.h"

namespace zandivar {
namespace {

bool Covers(const Card& c, int x, int y) {
  // The edges do not count: a card at 100 with width 71 covers 101 to 170.
  return c.XPos < x && x < c.XPos + c.Width && c.YPos < y && y < c.YPos + c.Height;
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(HeadlessPlatform& sys, uint64_t seed, PlayerHabits habits)
    : sys_(sys), rng_(seed ^ 0x5bd1e995u), habits_(habits) {}

int ScriptedPlayer::Uniform(int lo, int hi) {
  // Both ends are included. An empty or single-value range returns lo without drawing a number.
  if (hi <= lo) return lo;
  return lo + static_cast<int>(rng_() % static_cast<uint64_t>(hi - lo + 1));
}

bool ScriptedPlayer::Chance(double p) {
  // With a 64-bit generator this gives a value from 0 up to but not including 1, so a chance of 0
  // cannot succeed and a chance of 1 cannot fail.
  return static_cast<double>(rng_() >> 11) * 0x1p-53 < p;
}

int ScriptedPlayer::PickCard(const Game& g, const std::vector<int>& legal) {
  if (habits_.PlaysHints) return HintCard(g);
  // The list must not be empty; the callers return before that.
  return legal[static_cast<size_t>(Uniform(0, static_cast<int>(legal.size()) - 1))];
}

int ScriptedPlayer::PickContract(const Game& g, const std::vector<int>& shown) {
  if (habits_.PlaysHints) {
    const int k = HintContract(g);
    // The hint counts only if the menu offers it; otherwise the choice is random among the shown
    // entries.
    if (std::find(shown.begin(), shown.end(), k) != shown.end()) return k;
  }
  return shown[static_cast<size_t>(Uniform(0, static_cast<int>(shown.size()) - 1))];
}

void ScriptedPlayer::BeforeFrame(const Game& g) {
  if (queue_.empty()) Plan(g);
  Input in;
  if (!queue_.empty()) {
    in = queue_.front();
    queue_.pop_front();
  }
  // A negative X leaves the cursor where the last input put it.
  if (in.X >= 0) {
    mouse_x_ = in.X;
    mouse_y_ = in.Y;
  }
  sys_.SetCursor(mouse_x_, mouse_y_);
  sys_.SetButton(0, in.Left);
  sys_.SetButton(1, in.Right);
  sys_.SetKey(kKeyR, in.R);
  sys_.SetKey(kKeyP, in.P);
  // The old key is released first. If the new input holds the same key, the second call sets it
  // down again, so it stays down over several frames.
  if (key_down_ != 0) sys_.SetKey(key_down_, false);
  key_down_ = in.Key;
  if (key_down_ != 0) sys_.SetKey(key_down_, true);
}

void ScriptedPlayer::Click(int x, int y, bool right) {
  const int down = Uniform(1, 3);
  for (int i = 0; i < down; ++i) {
    Input in;
    in.X = x;
    in.Y = y;
    (right ? in.Right : in.Left) = true;
    queue_.push_back(in);
  }
  // The released frames separate this click from the next one.
  const int up = Uniform(1, 2);
  for (int i = 0; i < up; ++i) queue_.push_back(Input{x, y});
}

void ScriptedPlayer::PressKey(bool r) {
  Input in;
  (r ? in.R : in.P) = true;
  queue_.push_back(in);
  queue_.push_back(Input{});
}

void ScriptedPlayer::Press(uint8_t key) {
  ++keys_pressed_;
  Input in;
  in.Key = key;
  const int down = Uniform(1, 3);
  for (int i = 0; i < down; ++i) queue_.push_back(in);
  // The empty input lets BeforeFrame release the key before another action starts.
  queue_.push_back(Input{});
}

// Queues at most one arrow key. True means that the frame is not there yet, so the caller returns
// and a later plan looks at KeyFrame again.
bool ScriptedPlayer::MoveFrameTo(const Game& g, int target) {
  if (g.KeyFrame == target) return false;
  // Right from nothing framed, or towards a later entry; Left otherwise.
  const bool right = g.KeyFrame < 0 ? target >= 0 : (target < 0 || target > g.KeyFrame);
  Press(right ? kKeyRight : kKeyLeft);
  return true;
}

void ScriptedPlayer::Idle(int frames) {
  for (int i = 0; i < frames; ++i) queue_.push_back(Input{});
}

bool ScriptedPlayer::StripPoint(const Game& g, int i, bool resting, int& x, int& y) {
  const Card& c = g.HandHuman[i];
  const double left = resting ? c.HomeX : c.XPos;
  const double top = resting ? c.HomeY : c.YPos;
  double right = left + c.Width;
  for (int j = i + 1; j < g.HandSize; ++j) {
    const Card& d = g.HandHuman[j];
    if (d.InUse) right = std::min(right, resting ? static_cast<double>(d.HomeX) : d.XPos + 0.0);
  }
  // Whole pixels strictly inside the card and not inside a later card (a point
  // on a later card's left edge misses that card).
  const int lo = static_cast<int>(std::floor(left)) + 1;
  int hi = static_cast<int>(std::floor(right));
  // For a card from 100 to 171 whose next neighbour starts at 118, x runs from 101 to 118; with no
  // neighbour on top it ends at 170.
  if (hi >= left + c.Width) hi = static_cast<int>(std::ceil(left + c.Width)) - 1;
  // A fully covered card has no point to click; x and y are left unchanged.
  if (hi < lo) return false;
  x = Uniform(lo, hi);
  y = static_cast<int>(std::floor(top)) + 1 + Uniform(0, c.Height - 3);
  return true;
}

void ScriptedPlayer::Plan(const Game& g) {
  // Intentions refer to hand slots of one deal and mean nothing in the next.
  if (g.DealNumber != plan_deal_) {
    plan_deal_ = g.DealNumber;
    sort_considered_ = false;
    exchange_planned_ = false;
    to_select_.clear();
    extra_ = -1;
    extra_unselected_ = false;
    play_target_ = -1;
  }
  if (illegal_pending_) {
    illegal_pending_ = false;
    // The click has run its course by now. A locked input or a changed hand count shows that the
    // game accepted the card.
    if (g.HumanInputLocked || g.HandCount0 != illegal_hand_count_) ++illegal_played_;
  }
  if (!g.GamePaused && Chance(habits_.PausePerFrame)) {
    ++pauses_;
    // The whole pause is queued at once, so the second key press ends it without another plan.
    PressKey(false);
    Idle(Uniform(3, 120));
    PressKey(false);
    return;
  }
  if (g.GamePaused) return;

  const bool due = g.ActivePlayer == 0 && g.WaitingForHuman && !AnyCardMoving(g);
  if (habits_.KeyboardOnly) {
    if (g.GameState != kStateEndOfMatch && Chance(habits_.ViewScores)) {
      ++scores_viewed_;
      Press(kKeyTab);
      Idle(Uniform(2, 30));
      Press(kKeyTab);
    } else if (g.GameState == kStateEndOfMatch) {
      ++score_pages_;
      Idle(Uniform(5, 40));
      const uint8_t keys[] = {kKeySpace, kKeyEnter, 0x10 /* Q */, kKeyLeft};
      Press(keys[Uniform(0, 3)]);
    } else if (g.GameState == kStateAnnounceContract && due && g.ContractMenuOpen) {
      KeyContract(g);
    } else if (g.GameState == kStateSelectDiscard && due && !g.HumanInputLocked) {
      KeyExchange(g);
    } else if (g.GameState == kStateNormalPlay && due && !g.HumanInputLocked) {
      KeyPlay(g);
    }
    return;
  }
  if (g.GameState == kStateEndOfMatch) {
    ++score_pages_;
    Idle(Uniform(5, 40));
    Click(Uniform(50, 750), Uniform(50, 550), false);
  } else if (g.GameState == kStateAnnounceContract && due && g.ContractMenuOpen) {
    PlanContract(g);
  } else if (g.GameState == kStateSelectDiscard && due && !g.HumanInputLocked) {
    PlanExchange(g);
  } else if (g.GameState == kStateNormalPlay && due && !g.HumanInputLocked) {
    PlanPlay(g);
  }
}

// Once per deal, with a full hand, the player may press R before acting.
bool ScriptedPlayer::MaybeRequestSort(const Game& g) {
  if (sort_considered_ || g.HandCount0 != g.HandSize) return false;
  // Set before the draw, so a refusal holds for the rest of the deal too.
  sort_considered_ = true;
  if (!Chance(habits_.SortBeforeFirstCard)) return false;
  ++sort_requests_;
  PressKey(true);
  return true;
}

void ScriptedPlayer::PlanPlay(const Game& g) {
  if (MaybeRequestSort(g)) return;
  std::vector<int> legal, illegal;
  for (int i = 0; i < g.HandSize; ++i) {
    const Card& c = g.HandHuman[i];
    if (!c.InUse) continue;
    (MayPlayCard(g, c) ? legal : illegal).push_back(i);
  }
  if (legal.empty()) return;
  if (!illegal.empty() && Chance(habits_.TryIllegalCard)) {
    // A card that does not follow suit, clicked where no legal card lies under it.
    const int i = illegal[static_cast<size_t>(Uniform(0, static_cast<int>(illegal.size()) - 1))];
    const Card& c = g.HandHuman[i];
    int x = 0, y = 0;
    if (StripPoint(g, i, false, x, y)) {
      // The click goes to the middle of the card's height; from StripPoint just x is kept.
      y = static_cast<int>(c.YPos) + c.Height / 2;
      bool legalUnder = false;
      // Later cards need no test because StripPoint already keeps x clear of them.
      for (int j = 0; j < i; ++j) {
        const Card& d = g.HandHuman[j];
        if (d.InUse && MayPlayCard(g, d) && Covers(d, x, y)) legalUnder = true;
      }
      if (!legalUnder) {
        ++illegal_tries_;
        illegal_pending_ = true;
        illegal_hand_count_ = g.HandCount0;
        Click(x, y, false);
        return;
      }
    }
  }
  const int i = PickCard(g, legal);
  int x = 0, y = 0;
  if (!StripPoint(g, i, false, x, y)) return;
  ++cards_clicked_;
  Click(x, y, false);
}

void ScriptedPlayer::KeyPlay(const Game& g) {
  if (MaybeRequestSort(g)) return;
  // The target is kept while the frame travels to it, and chosen again if the card has gone or may
  // no longer be played.
  if (play_target_ < 0 || !g.HandHuman[play_target_].InUse ||
      !MayPlayCard(g, g.HandHuman[play_target_])) {
    std::vector<int> legal;
    for (int i = 0; i < g.HandSize; ++i)
      if (g.HandHuman[i].InUse && MayPlayCard(g, g.HandHuman[i])) legal.push_back(i);
    if (legal.empty()) return;
    play_target_ = PickCard(g, legal);
  }
  if (MoveFrameTo(g, play_target_)) return;
  ++cards_clicked_;
  Press(Chance(0.5) ? kKeyEnter : kKeySpace);
  play_target_ = -1;
}

// Queues one key per plan: first the chosen cards are selected, then the extra card is selected
// and unselected, then the frame leaves the hand and Enter ends the exchange.
void ScriptedPlayer::KeyExchange(const Game& g) {
  if (MaybeRequestSort(g)) return;
  PlanSelection(g);
  for (int p : to_select_) {
    if (g.HandHuman[p].Selected) continue;
    if (!MoveFrameTo(g, p)) Press(Chance(0.5) ? kKeyEnter : kKeySpace);
    return;
  }
  if (extra_ >= 0 && !extra_unselected_) {
    if (MoveFrameTo(g, extra_)) return;
    if (!g.HandHuman[extra_].Selected) {
      Press(kKeyEnter);
    } else {
      // Without this flag the extra card, once unselected, would be selected again on the next
      // plan.
      extra_unselected_ = true;
      ++unselects_;
      Press(kKeyBackspace);
    }
    return;
  }
  // Enter on a framed card selects it, as above, so the frame has to leave the hand before Enter
  // can confirm.
  if (MoveFrameTo(g, -1)) return;
  bool any = false;
  for (int i = 0; i < g.HandSize; ++i) any = any || g.HandHuman[i].Selected;
  ++(any ? confirms_ : passes_);
  Press(kKeyEnter);
}

void ScriptedPlayer::KeyContract(const Game& g) {
  if (MaybeRequestSort(g)) return;
  std::vector<int> shown;
  for (int k = 0; k <= 3; ++k)
    if (g.MenuButtons[k].Shown) shown.push_back(k);
  if (shown.empty()) return;
  const uint8_t keys[4] = {kKeyC, kKeyH, kKeyD, kKeyS};  // by suit code
  ++contracts_chosen_;
  // PickContract returns one of the shown entries, here 0 to 3, so the index fits the four keys.
  Press(keys[PickContract(g, shown)]);
}

void ScriptedPlayer::PlanSelection(const Game& g) {
  if (!exchange_planned_) {
    exchange_planned_ = true;
    // The cards left in the deck limit the exchange: with DeckPos at 50 at most 2 are chosen, and
    // an extra card is possible only when 1 is.
    const int remaining = 52 - g.DeckPos;
    std::vector<int> held;
    for (int i = 0; i < g.HandSize; ++i)
      if (g.HandHuman[i].InUse) held.push_back(i);
    std::shuffle(held.begin(), held.end(), rng_);
    if (habits_.PlaysHints) {
      to_select_ = HintDiscards(g);
      // The extra card to select and unselect again is one it keeps.
      const int k = static_cast<int>(to_select_.size());
      for (int i : held) {
        if (std::find(to_select_.begin(), to_select_.end(), i) != to_select_.end()) continue;
        if (k < remaining && Chance(habits_.UnselectOne)) extra_ = i;
        // Stops at the first kept card, so the chance is drawn once at most.
        break;
      }
    } else if (remaining > 0 && !Chance(habits_.PassExchange)) {
      const int k = Uniform(1, std::min(4, remaining));
      to_select_.assign(held.begin(), held.begin() + k);
      if (k < remaining && Chance(habits_.UnselectOne)) extra_ = held[static_cast<size_t>(k)];
    }
  }
}

void ScriptedPlayer::PlanExchange(const Game& g) {
  if (MaybeRequestSort(g)) return;
  PlanSelection(g);
  int x = 0, y = 0;
  for (int p : to_select_) {
    if (g.HandHuman[p].Selected) continue;
    // Returns even when no point was found; the card is tried again on the next plan.
    if (StripPoint(g, p, false, x, y)) Click(x, y, false);
    return;
  }
  if (extra_ >= 0 && !extra_unselected_) {
    if (!g.HandHuman[extra_].Selected) {
      if (StripPoint(g, extra_, false, x, y)) Click(x, y, false);
    } else if (StripPoint(g, extra_, true, x, y)) {
      extra_unselected_ = true;
      ++unselects_;
      Click(x, y, true);
    }
    return;
  }
  bool any = false;
  for (int i = 0; i < g.HandSize; ++i) any = any || g.HandHuman[i].Selected;
  ++(any ? confirms_ : passes_);
  Click(Uniform(650, 780), Uniform(250, 400), true);
}

void ScriptedPlayer::PlanContract(const Game& g) {
  if (MaybeRequestSort(g)) return;
  if (Chance(habits_.MissContractMenu)) {
    Click(Uniform(20, 300), Uniform(100, 400), false);  // beside the menu: nothing happens
    // The menu is still open, so a later plan chooses again.
    return;
  }
  std::vector<int> shown;
  for (int k = 0; k <= 5; ++k)
    if (g.MenuButtons[k].Shown) shown.push_back(k);
  if (shown.empty()) return;
  const MenuButton& b = g.MenuButtons[PickContract(g, shown)];
  ++contracts_chosen_;
  // The offsets keep the click off the button's left and top edges and inside its width and
  // height.
  Click(b.XPos + Uniform(1, b.Width - 1), b.YPos + Uniform(1, b.Height - 1), false);
}

}  // namespace zandivar
