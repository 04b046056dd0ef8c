// Test support: one computer turn over a position given as text, with a host
// that writes down what the engine asked of the game.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/computer_turn.h"
#include "state/position_text.h"

namespace tavli {

class RecordingHost : public EngineHost {
 public:
  void AnimateStep(int from, int to) override {
    calls.push_back("step " + std::to_string(from) + ">" + std::to_string(to));
  }
  void HitRemark(bool withLine) override { calls.push_back(withLine ? "remark line" : "remark"); }
  void AnnounceComputerWin() override { calls.push_back("win message"); }
  void ComputerWonGame() override { calls.push_back("game won"); }
  void NothingToPlay() override { calls.push_back("nothing to play"); }

  std::vector<std::string> calls;
};

struct TurnFixture {
  explicit TurnFixture(std::string_view position, std::uint64_t seed = 1) : rng(seed) {
    std::string error;
    const auto parsed = FromText(position, &error);
    EXPECT_TRUE(parsed) << error;
    if (parsed) state = *parsed;
    state.GamePhase = kInPlay;
    state.ComputerBearing = static_cast<i16>(ComputerMayBearOff(state));
  }
  // The turn refers to the members.
  TurnFixture(const TurnFixture&) = delete;
  TurnFixture& operator=(const TurnFixture&) = delete;

  // Stores a candidate by hand in the next slot, as generation would; returns
  // the slot.
  int Add(std::initializer_list<std::array<int, 2>> steps, std::initializer_list<int> hits = {}) {
    const int c = std::max<int>(table.MoveCount, 1);
    int s = 1;
    for (auto [from, to] : steps) {
      table.MoveFrom(s, c) = static_cast<i16>(from);
      table.MoveTo(s, c) = static_cast<i16>(to);
      ++s;
    }
    int k = 1;
    for (int point : hits) table.MoveHit(k++, c) = static_cast<i16>(point);
    table.MoveCount = static_cast<i16>(c + 1);
    return c;
  }

  // The steps of candidate c as "F>T F>T", empty steps left out.
  std::string Steps(int c) const {
    std::string text;
    for (int s = 1; s <= 4; ++s)
      if (table.MoveFrom(s, c) > 0) {
        if (!text.empty()) text.push_back(' ');
        text.append(std::to_string(table.MoveFrom(s, c)));
        text.push_back('>');
        text.append(std::to_string(table.MoveTo(s, c)));
      }
    return text;
  }

  // Every candidate of the table as "c: steps".
  std::vector<std::string> Candidates() const {
    std::vector<std::string> list;
    for (int c = 1; c <= table.MoveCount; ++c)
      if (table.IsCandidate(c)) list.push_back(std::to_string(c) + ": " + Steps(c));
    return list;
  }

  GameState state;
  MoveTable table;
  Random rng;
  RecordingHost host;
  std::string report;
  ThinkBar thinkBar;
  Evaluation evaluation;
  ComputerTurn turn{state, table, rng, host, report, thinkBar, evaluation};
};

}  // namespace tavli
