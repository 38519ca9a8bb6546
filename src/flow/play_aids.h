#pragma once

#include <cstdint>

#include "platform/translation.h"
#include "state/game.h"

namespace zandivar {

// What M says on the status line (translated when shown), and for how long (ms).
// TRANSLATORS: the status line's bottom line: 25 characters at most.
inline constexpr const char* kSoundOffNotice = TrNoop("Sound off");
// TRANSLATORS: the status line's bottom line: 25 characters at most.
inline constexpr const char* kSoundOnNotice = TrNoop("Sound on");
inline constexpr int64_t kNoticeMs = 2000;

// The human is due to act in the current state and may do so now.
bool HumanMayAct(const Game& g);
// The key was pressed since the last frame.
bool KeyPressed(const Game& g, uint8_t key);
// Some key went down in this frame, other than those that keep their own
// meaning everywhere (Escape, P, M, F1).
bool AnyKeyPressed(const Game& g);
// The left button went down in this frame.
bool LeftPressed(const Game& g);

// The play aids' keys and clicks, read after Escape, P and R: M switches the
// sound (and says so on the status line for a while), H asks for a hint, L or
// the right button on the human's won pile shows the last trick. A hint is
// dropped once its turn is over.
void HandleAidKeys(Game& g);
// Over the drawn table: the last trick while it is asked for, the hint's and
// the keyboard's frames.
void DrawAidsOverTable(Game& g);

}  // namespace zandivar
