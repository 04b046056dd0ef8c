#include "cli/self_play.h"

#include <gtest/gtest.h>

#include <sstream>

#include "state/position_text.h"

namespace tavli {
namespace {

struct TranscriptLine {
  GameState before, after;
  int die1 = 0, die2 = 0;
};

TranscriptLine ParseLine(const std::string& line) {
  std::istringstream words(line);
  std::string before, after;
  TranscriptLine parsed;
  words >> before >> parsed.die1 >> parsed.die2 >> after;
  parsed.before = PositionFromText(before).value();
  parsed.after = PositionFromText(after).value();
  return parsed;
}

// Plays games and reads back the transcript, one entry per turn.
std::vector<TranscriptLine> PlayGames(std::uint64_t seed, int games, SelfPlayTally& tally) {
  Random rng(seed);
  std::ostringstream transcript;
  SelfPlay play(rng, &transcript);
  for (int game = 0; game < games; ++game) EXPECT_TRUE(play.PlayGame(tally)) << *tally.failure;
  std::istringstream lines(transcript.str());
  std::vector<TranscriptLine> turns;
  for (std::string line; std::getline(lines, line);) turns.push_back(ParseLine(line));
  return turns;
}

TEST(SelfPlay, EachTurnStartsFromThePreviousTurnSeenFromTheOtherSide) {
  SelfPlayTally tally;
  const auto turns = PlayGames(3, 1, tally);
  EXPECT_EQ(tally.firstWins + tally.secondWins, 1);
  ASSERT_EQ(static_cast<long>(turns.size()), tally.turns);
  EXPECT_EQ(PositionToText(turns.front().before), kOpeningPositionText);
  for (size_t t = 1; t < turns.size(); ++t)
    EXPECT_EQ(PositionToText(turns[t].before), PositionToText(Mirrored(turns[t - 1].after))) << t;
  EXPECT_EQ(turns.back().after.ComputerOff, kCheckersPerSide);
}

// A checker of the mover outside its home board was there after its last turn
// too, so it did not store that it was bearing off.
bool HasCheckersOutsideHome(const GameState& state) {
  for (int point = 7; point <= kPoints; ++point)
    if (ComputerTop(state, point) > 0) return true;
  return false;
}

TEST(SelfPlay, DoublesAreNotPlayedWhileTheMoverWaitsOnTheBarWithCheckersOutside) {
  SelfPlayTally tally;
  int barTurns = 0;
  for (const TranscriptLine& turn : PlayGames(8, 20, tally)) {
    if (turn.before.ComputerBar == 0 || !HasCheckersOutsideHome(turn.before)) continue;
    ++barTurns;
    EXPECT_NE(turn.die1, turn.die2);
  }
  EXPECT_GT(barTurns, 0);
}

}  // namespace
}  // namespace tavli
