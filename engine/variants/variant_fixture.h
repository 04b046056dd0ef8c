// Test support for Πλακωτό and Φεύγα: positions from text, and the legal
// plays of a throw written as steps or as the positions they reach.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/variants/apply_play.h"
#include "engine/variants/legal_plays.h"
#include "state/position_text.h"

namespace tavli {

// The readable form of position_text.h with its "variant" part.
inline GameState Pos(std::string_view text) {
  std::string error;
  const auto state = FromText(text, &error);
  EXPECT_TRUE(state) << error << " in " << text;
  GameState position = state.value_or(GameState{});
  position.GamePhase = kInPlay;
  return position;
}

// "13-8 8-off": board points, in the play's order.
inline std::string StepsText(std::span<const Step> steps) {
  std::string text;
  for (const Step& step : steps) {
    if (!text.empty()) text.push_back(' ');
    text += std::to_string(step.from) + "-" +
            (step.to == kOffTheBoard ? std::string("off") : std::to_string(step.to));
  }
  return text;
}

// The position a play leaves, in the compact form: all its steps, even past a
// step that ends the game.
inline std::string After(GameState state, Side side, const VariantPlay& play) {
  for (const Step& step : play.Steps()) ApplyVariantStep(state, side, step);
  return PositionToText(state);
}

struct VariantFixture {
  VariantFixture() : plays(std::make_unique<PlayList>()) {}

  // Every legal play as its steps, sorted.
  std::vector<std::string> Plays(const GameState& state, Side side, int die1, int die2) {
    GenerateLegalPlays(state, side, die1, die2, *plays);
    std::vector<std::string> list;
    for (const VariantPlay& play : *plays) list.push_back(StepsText(play.Steps()));
    std::sort(list.begin(), list.end());
    return list;
  }

  // Every position a legal play reaches.
  std::set<std::string> Positions(const GameState& state, Side side, int die1, int die2) {
    GenerateLegalPlays(state, side, die1, die2, *plays);
    std::set<std::string> positions;
    for (const VariantPlay& play : *plays) positions.insert(After(state, side, play));
    return positions;
  }

  PrefixVerdict Check(const GameState& state, Side side, int die1, int die2,
                      std::vector<Step> steps) {
    return CheckPlayPrefix(state, side, die1, die2, steps, *plays);
  }

  std::unique_ptr<PlayList> plays;
};

}  // namespace tavli
