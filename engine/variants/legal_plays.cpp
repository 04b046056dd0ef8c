#include "engine/variants/legal_plays.h"

#include <algorithm>
#include <cassert>
#include <optional>

#include "engine/variants/fevga_plays.h"
#include "engine/variants/larger_die_rule.h"
#include "engine/variants/plakoto_plays.h"

namespace tavli {

namespace {

int ListPlays(const SideBoard& board, const DiceLeft& dice, std::span<const OwnStep> prefix,
              PlayList& plays) {
  return board.variant == Variant::Fevga ? ListFevgaPlays(board, dice, prefix, plays)
                                         : ListPlakotoPlays(board, dice, prefix, plays);
}

std::optional<OwnStep> InOwnNumbering(const SideBoard& board, Step step) {
  auto own = [&](int point) { return OwnPoint(board.variant, board.side, point); };
  if (step.from < 1 || step.from > kPoints) return std::nullopt;
  if (step.to == kOffTheBoard) return OwnStep{own(step.from), 0};
  if (step.to < 1 || step.to > kPoints) return std::nullopt;
  return OwnStep{own(step.from), own(step.to)};
}

}  // namespace

void GenerateLegalPlays(const GameState& state, Side side, int die1, int die2, PlayList& plays) {
  assert(state.GameVariant != Variant::Portes);
  const DiceLeft dice = DiceLeft::OfThrow(die1, die2);
  ListPlays(SideBoardOf(state, side), dice, {}, plays);
  ApplyLargerDieRule(dice, plays);
}

PrefixVerdict CheckPlayPrefix(const GameState& turnStart, Side side, int die1, int die2,
                              std::span<const Step> steps, PlayList& scratch) {
  assert(turnStart.GameVariant != Variant::Portes);
  PrefixVerdict verdict;
  const SideBoard board = SideBoardOf(turnStart, side);
  const DiceLeft dice = DiceLeft::OfThrow(die1, die2);
  if (steps.empty()) {
    GenerateLegalPlays(turnStart, side, die1, die2, scratch);
    return {true, scratch.empty(), dice, {}};
  }
  std::array<OwnStep, 4> own{};
  if (steps.size() > own.size()) return verdict;
  for (size_t i = 0; i < steps.size(); ++i) {
    const auto step = InOwnNumbering(board, steps[i]);
    if (!step) return verdict;
    own[i] = *step;
  }

  // Every legal play has as many steps as the longest one the dice allow;
  // with one step only, it plays the larger die when some play can.
  ListPlays(board, dice, {}, scratch);
  ApplyLargerDieRule(dice, scratch);
  const int stepsPerPlay = scratch.StepsPerPlay();
  const bool largerDieOnly =
      stepsPerPlay == 1 && !dice.Doubles() && scratch[0].dice[0] == dice.values[1];

  const int reach = ListPlays(board, dice, std::span(own.data(), steps.size()), scratch);
  if (reach != stepsPerPlay) return verdict;
  if (largerDieOnly)
    scratch.Keep([&](const VariantPlay& p) { return p.dice[0] == dice.values[1]; });
  if (scratch.empty()) return verdict;

  // The plays are listed in the search's order: the first took the smaller
  // die wherever a step could take either.
  const VariantPlay& first = scratch[0];
  verdict.legal = true;
  verdict.complete = static_cast<int>(steps.size()) == stepsPerPlay;
  verdict.diceLeft = dice;
  for (size_t i = 0; i < steps.size(); ++i) {
    verdict.diceUsed[i] = first.dice[i];
    auto& left = verdict.diceLeft;
    const auto at = std::find(left.values.begin(), left.values.begin() + left.count, first.dice[i]);
    std::copy(at + 1, left.values.begin() + left.count, at);
    left.values[--left.count] = 0;
  }
  return verdict;
}

}  // namespace tavli
