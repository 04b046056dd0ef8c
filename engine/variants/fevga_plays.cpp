#include "engine/variants/fevga_plays.h"

#include <bit>

namespace tavli {

namespace {

constexpr int kStart = 24;
constexpr PointMask kStartingQuarter = 0x1F80000;  // own points 19..24

PointMask OpponentCheckers(const SideBoard& board) {
  PointMask mask = 0;
  for (int k = 1; k <= kPoints; ++k)
    if (board.opp[k] > 0) mask |= Bit(k);
  return mask;
}

// Six points in a row along the opponent's way, in its own numbering, with
// none of its checkers ahead of (below) the lowest such row.
bool PrimesAll(PointMask occupied, PointMask opponentInTheirNumbering) {
  const PointMask held = InOpponentNumbering(Variant::Fevga, occupied);
  PointMask rowStarts = held;
  for (int i = 1; i < 6; ++i) rowStarts &= held >> i;
  if (rowStarts == 0) return false;
  const PointMask ahead = Bit(std::countr_zero(rowStarts)) - 1;
  return (opponentInTheirNumbering & ahead) == 0;
}

struct FevgaRules {
  explicit FevgaRules(const SideBoard& board)
      : closed(OpponentCheckers(board)),
        opponentInTheirNumbering(InOpponentNumbering(Variant::Fevga, closed)) {}

  // The first checker runs alone: nobody else leaves the start before it has
  // passed the opponent's starting point (the mover's own 12), that is while
  // no checker stands on own 11 or lower or is borne off.
  bool MayLeave(const SearchWork& work, int s) const {
    return s != kStart || work.own[kStart] == work.checkers || work.passed > 0;
  }
  bool MayLand(int t) const { return !(closed & Bit(t)); }
  bool OrderFreeFromStart(const SearchWork& work) const {
    return work.own[kStart] > 0 && work.passed == 0;
  }
  bool Allows(const SearchWork& work) const {
    return !HoldsWholeStartingQuarter(work.occupied) &&
           !PrimesAll(work.occupied, opponentInTheirNumbering);
  }

  PointMask closed;  // every point an opposing checker stands on
  PointMask opponentInTheirNumbering;
};

}  // namespace

bool HoldsWholeStartingQuarter(PointMask occupied) {
  return (occupied & kStartingQuarter) == kStartingQuarter;
}

bool PrimesEveryOpposingChecker(PointMask occupied, const SideBoard& board) {
  return PrimesAll(occupied, InOpponentNumbering(Variant::Fevga, OpponentCheckers(board)));
}

int ListFevgaPlays(const SideBoard& board, const DiceLeft& dice, std::span<const OwnStep> prefix,
                   PlayList& plays) {
  const FevgaRules rules(board);
  return PlaySearch<FevgaRules>(board, rules, plays, prefix).Run(dice);
}

}  // namespace tavli
