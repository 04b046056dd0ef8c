#include <gtest/gtest.h>

#include "game/game_fixture.h"
#include "persona/fixed_texts.h"

namespace tavli {
namespace {

using UndoCommand = GameFixture;

constexpr std::string_view kMidGame = "p 1:2 12:5 17:3 19:5; c 24:2 13:5 8:3 6:5; dice 0-0";

// As if the player had thrown these dice this turn and played them.
void ThrownAndPlayed(Game& game, int die1, int die2) {
  GameProbe::Undo(game).UndoDie1 = static_cast<i16>(die1);
  GameProbe::Undo(game).UndoDie2 = static_cast<i16>(die2);
  GameProbe::State(game).Die1 = GameProbe::State(game).Die2 = 0;
}

TEST_F(UndoCommand, BeforeThePlayersFirstThrowThereIsNothingToTakeBack) {
  GameProbe::PlayerToMove(game, kMidGame);
  game.Undo();
  EXPECT_EQ(Boxes(), std::vector<std::string>{English(89)});
}

TEST_F(UndoCommand, WhileTheDiceWaitItIsRefusedAndNotCounted) {
  GameProbe::PlayerToMove(game, "p 1:2 12:5 17:3 19:5; c 24:2 13:5 8:3 6:5; dice 3-2");
  GameProbe::Undo(game).UndoDie1 = 3;
  GameProbe::Undo(game).UndoDie2 = 2;
  game.Undo();
  EXPECT_EQ(Boxes(), std::vector<std::string>{English(112)});
  EXPECT_EQ(GameProbe::Undo(game).UndoCount, 0);
}

TEST_F(UndoCommand, GivesBackThePositionAndDiceOfTheTurnStart) {
  GameProbe::PlayerToMove(game, "p 1:2 12:5 17:3 19:5; c 24:2 13:5 8:3 6:5; dice 3-2");
  const GameState start = State();
  GameProbe::Undo(game).UndoDie1 = 3;
  GameProbe::Undo(game).UndoDie2 = 2;
  Step(1, 4);
  Step(1, 3);
  ASSERT_EQ(State().Die1 + State().Die2, 0) << "the computer has played";

  game.Undo();
  EXPECT_TRUE(screen.messages.empty());
  EXPECT_EQ(State().Board, start.Board);
  EXPECT_EQ(State().Die1, 3);
  EXPECT_EQ(State().Die2, 2);
  EXPECT_EQ(State().ThrowKind, 1);
  EXPECT_EQ(State().TurnFlag, 1);
  EXPECT_EQ(game.View().boardDie1.picture, 3);
  EXPECT_EQ(game.View().throwDiePicture, kNoPicture);
  EXPECT_EQ(BrokenInvariant(State()), std::nullopt);
}

// A snapshot taken at a new game, before any throw, holds no throw kind.
TEST_F(UndoCommand, RestoresAThrowKindThatMatchesTheRestoredDice) {
  for (auto [die1, die2, kind] : {std::tuple{4, 4, 2}, {5, 2, 1}}) {
    Game fresh(screen, settings, folder);
    fresh.StartUp();
    fresh.NewGame();
    ThrownAndPlayed(fresh, die1, die2);
    fresh.Undo();
    EXPECT_EQ(GameProbe::State(fresh).ThrowKind, kind);
  }
}

TEST_F(UndoCommand, AfterAnUndoTheRestoredDoublesPlayWithoutInconsistency) {
  game.StartUp();
  game.NewGame();
  ThrownAndPlayed(game, 1, 1);
  GameProbe::Undo(game).UndoBoard = FromText(kMidGame)->Board;
  GameProbe::Undo(game).UndoThrowKind = 0;
  game.Undo();
  screen.Clear();
  Step(1, 2);
  Step(1, 2);
  Step(2, 3);
  Step(2, 3);
  for (const Message& box : screen.messages) EXPECT_NE(box.title, kErrorTitle);
  EXPECT_EQ(PlayerTop(State(), 3), 2);
  EXPECT_EQ(BrokenInvariant(State()), std::nullopt);
}

TEST_F(UndoCommand, FourUndosEndTheGameAndTheNextNewGamesRefuseOnceAndResume) {
  game.StartUp();
  game.NewGame();
  screen.Clear();
  for (int undo = 1; undo <= 4; ++undo) {
    ThrownAndPlayed(game, 3, 2);
    game.Undo();
  }
  EXPECT_EQ(Boxes(), (std::vector<std::string>{English(113), English(114), English(115)}));
  EXPECT_EQ(State().GamePhase, kNoGame);
  EXPECT_TRUE(Log().empty()) << "the game ends without a record";

  screen.Clear();
  Click(1);
  EXPECT_EQ(Boxes(), std::vector<std::string>{English(101)});

  screen.Clear();
  game.NewGame();
  EXPECT_EQ(Boxes(), std::vector<std::string>{English(116)});
  EXPECT_EQ(State().GamePhase, kRefused);
  screen.Clear();
  game.NewGame();
  EXPECT_TRUE(screen.messages.empty());
  EXPECT_EQ(State().GamePhase, kNoGame);
  screen.Clear();
  game.NewGame();
  ASSERT_FALSE(screen.messages.empty());
  EXPECT_EQ(screen.messages[0].text, English(117));
  EXPECT_EQ(State().GamePhase, kInPlay);
  EXPECT_EQ(GameProbe::Undo(game).UndoCount, 0);
}

struct Voices {
  i16 voiceMode;
  i16 soundOn;
  std::vector<std::string> sounds;
  bool line;
};

TEST_F(UndoCommand, TheFourthUndoSpeaksWithTheVoiceAndSoundsWithTheEffects) {
  const Voices cases[] = {
      {2, 1, {"2000oxipali.wav", "telos.wav"}, true},
      {2, 0, {"2000oxipali.wav"}, true},
      {1, 1, {"telos.wav"}, false},
      {1, 0, {}, false},
  };
  for (const Voices& c : cases) {
    SCOPED_TRACE(testing::Message() << "VoiceMode " << c.voiceMode << " SoundOn " << c.soundOn);
    settings.VoiceMode = c.voiceMode;
    settings.SoundOn = c.soundOn;
    GameProbe::PlayerToMove(game, kMidGame);
    GameProbe::Undo(game).UndoCount = 3;
    ThrownAndPlayed(game, 3, 2);
    screen.Clear();
    game.Undo();
    EXPECT_EQ(screen.sounds, c.sounds);
    EXPECT_EQ(screen.Lines("line: ").size(), c.line ? 1u : 0u);
    EXPECT_EQ(State().GamePhase, kNoGame);
  }
}

}  // namespace
}  // namespace tavli
