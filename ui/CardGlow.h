#pragma once
// The glow behind a card that announces something new (an entry, a place, a
// friend): the sparkle fades in and out, turning over between two flashes,
// and the rays behind it spin, both for as long as the card lives.

namespace engine {
class Image;
}  // namespace engine

class CardGlow {
  public:
    // Either picture may be missing.
    static void Start(engine::Image* sparkle, engine::Image* rays);
};
