#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/surface.h"
#include "state/game.h"

namespace zandivar {

// The cards of one layer of the table (a pile, a hand, the trick) in drawing
// order. Each card is drawn except the part that the next one covers with
// its opaque core: the same picture for a fraction of the pixels.
class CardLayer {
 public:
  explicit CardLayer(Game& g) : g_(g) {}
  ~CardLayer() { Draw(); }
  CardLayer(const CardLayer&) = delete;
  CardLayer& operator=(const CardLayer&) = delete;

  // A card shown face up or down; with framed, the highlight frame goes over it.
  void Add(const Card& card, bool faceUp, bool framed = false);
  // A card as it lies: nothing when its entry is empty.
  void AddInUse(const Card& card) {
    if (card.InUse) Add(card, card.FaceUp);
  }
  // Draws what was added and starts again.
  void Draw();

  // Off: every card is drawn whole (to check that skipping changes nothing).
  static inline bool SkipCovered = true;

 private:
  struct Placed {
    const Surface* Picture;
    int32_t X, Y;
    bool Framed;
  };
  void DrawUncovered(const Placed& item, const Placed* over);

  Game& g_;
  std::array<Placed, 40> items_{};
  size_t count_ = 0;
};

}  // namespace zandivar
