#include "engine/form/legal_positions.h"

#include <algorithm>

#include "engine/variants/apply_play.h"
#include "engine/variants/legal_plays.h"
#include "state/position_text.h"

namespace tavli {

namespace {

// Tally positions of the points, the bars and the borne-off counts.
constexpr int kPlayerBarAt = kPoints;
constexpr int kComputerBarAt = kPoints + 1;
constexpr int kPlayerOffAt = kPoints + 2;
constexpr int kComputerOffAt = kPoints + 3;

// The position a Πόρτες play of the computer leaves, the player to move.
FormPosition AfterComputerPlay(const Tally& t) {
  FormPosition position;
  OwnStacks& player = position.checkers[0];
  OwnStacks& computer = position.checkers[1];
  for (int point = 1; point <= kPoints; ++point) {
    const int n = t.n[point - 1];
    if (n > 0) player[OwnPoint(Variant::Portes, Side::Player, point)] = static_cast<std::int8_t>(n);
    if (n < 0)
      computer[OwnPoint(Variant::Portes, Side::Computer, point)] = static_cast<std::int8_t>(-n);
  }
  player[kOwnBar] = t.n[kPlayerBarAt];
  computer[kOwnBar] = t.n[kComputerBarAt];
  player[0] = t.n[kPlayerOffAt];
  computer[0] = t.n[kComputerOffAt];
  return position;
}

void SetBoard(GameState& state, const Tally& t) {
  for (int point = 1; point <= kPoints; ++point) {
    const int n = t.n[point - 1];
    const i16 code = n > 0 ? kPlayerChecker : kComputerChecker;
    for (int slot = 1; slot <= kSlots; ++slot)
      state.Board(slot, point) = slot <= std::abs(n) ? code : kEmpty;
  }
  state.PlayerBar = t.n[kPlayerBarAt];
  state.ComputerBar = t.n[kComputerBarAt];
  state.PlayerOff = t.n[kPlayerOffAt];
  state.ComputerOff = t.n[kComputerOffAt];
}

}  // namespace

LegalPositions::LegalPositions() : variantPlays_(std::make_unique<PlayList>()) {}
LegalPositions::~LegalPositions() = default;

void LegalPositions::List(const GameState& state, Side side, int die1, int die2) {
  side_ = side;
  after_.clear();
  portes_.clear();
  if (state.GameVariant == Variant::Portes) {
    const GameState view = side == Side::Computer ? state : Mirrored(state);
    for (const LegalPlay& play : ListLegalPlays(view, die1, die2))
      if (play.stepCount > 0) portes_.push_back(play.after);
    // Several plays may reach one position: each is listed once, in the
    // order of the positions.
    std::sort(portes_.begin(), portes_.end(),
              [](const Tally& a, const Tally& b) { return a.n < b.n; });
    portes_.erase(std::unique(portes_.begin(), portes_.end()), portes_.end());
    for (const Tally& t : portes_) after_.push_back(AfterComputerPlay(t));
    return;
  }
  GenerateLegalPlays(state, side, die1, die2, *variantPlays_);
  for (int i = 0; i < variantPlays_->size(); ++i) {
    GameState played = state;
    ApplyVariantPlay(played, side, (*variantPlays_)[i]);
    after_.push_back(FormPositionOf(played, Opponent(side)));
  }
}

void LegalPositions::Play(int i, GameState& state) const {
  if (state.GameVariant != Variant::Portes) {
    ApplyVariantPlay(state, side_, (*variantPlays_)[i]);
    return;
  }
  if (side_ == Side::Computer) {
    SetBoard(state, portes_[i]);
    return;
  }
  GameState view = Mirrored(state);
  SetBoard(view, portes_[i]);
  state = Mirrored(view);
}

}  // namespace tavli
