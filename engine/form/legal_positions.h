// The positions a throw can reach, with their plays: the one place where
// the learned evaluation meets the legal-play searches of the three games.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/form/form_position.h"
#include "engine/legal_turn.h"
#include "engine/variants/play_list.h"

namespace tavli {

class LegalPositions {
 public:
  LegalPositions();
  ~LegalPositions();
  LegalPositions(const LegalPositions&) = delete;
  LegalPositions& operator=(const LegalPositions&) = delete;

  // Lists every position side can reach with the throw die1-die2 from state,
  // one play for each, in a fixed order; none when nothing can be played.
  // REQUIRES: state in play and sound; dice 1..6.
  void List(const GameState& state, Side side, int die1, int die2);

  int size() const { return static_cast<int>(after_.size()); }
  bool empty() const { return after_.empty(); }
  // The position play i leaves, its opponent to move.
  const FormPosition& After(int i) const { return after_[i]; }
  std::span<const FormPosition> AllAfter() const { return after_; }

  // Plays play i on state, the state the list was made from.
  void Play(int i, GameState& state) const;

 private:
  Side side_ = Side::Computer;
  std::vector<FormPosition> after_;
  // Πόρτες: the whole position after each play, as the mover played it, the
  // mover as the computer (the player's board is listed mirrored).
  std::vector<Tally> portes_;
  // Πλακωτό and Φεύγα: the plays as the search listed them, one per position.
  std::unique_ptr<PlayList> variantPlays_;
};

}  // namespace tavli
