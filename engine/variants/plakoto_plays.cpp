#include "engine/variants/plakoto_plays.h"

namespace tavli {

namespace {

// The opponent starts on the mover's own point 1.
constexpr int kOpponentStart = 1;

struct PlakotoRules {
  explicit PlakotoRules(const SideBoard& board) : pinned(board.moverPinned) {
    for (int k = 1; k <= kPoints; ++k)
      if (board.opp[k] >= 2 || (pinned & Bit(k))) closed |= Bit(k);
  }

  // A pinned checker stays until its pinner leaves.
  bool MayLeave(const SearchWork& work, int s) const {
    return work.own[s] > static_cast<int>((pinned >> s) & 1);
  }
  // Two or more opposing checkers, or an opposing pinner, close a point; a
  // lone one is pinned by the checker that lands on it.
  bool MayLand(int t) const { return !(closed & Bit(t)); }
  bool OrderFreeFromStart(const SearchWork&) const { return false; }
  bool Allows(const SearchWork&) const { return true; }

  PointMask pinned;
  PointMask closed = 0;
};

}  // namespace

int ListPlakotoPlays(const SideBoard& board, const DiceLeft& dice, std::span<const OwnStep> prefix,
                     PlayList& plays) {
  const PlakotoRules rules(board);
  return PlaySearch<PlakotoRules>(board, rules, plays, prefix).Run(dice);
}

bool PinsTheMother(const SideBoard& board, const VariantPlay& play) {
  return board.opp[kOpponentStart] == 1 && board.own[kOpponentStart] == 0 &&
         play.after[kOpponentStart] > 0;
}

}  // namespace tavli
