// The script of tavli-cli play: one event of the game a line, as the window
// would give it, so that a game can be replayed exactly from a text file.
//
//   variant portes|plakoto|fevga
//                           the game New Game sets up, as the Game menu
//                           chooses it; setup lines after it read their
//                           POSITION in that game
//   setup POSITION          a running game in POSITION, the player to move,
//                           nothing thrown
//   new                     the New Game command
//   die                     a click on a die
//   dice D1 D2              the next throw not yet fixed, either side's, is D1 D2
//   click left|right IMAGE  a click on checker image 0..149
//   point left|right P      a click on point P's first image; P 1..24 or tray
//   undo                    the undo command
//   done                    "I'm Done! Your Turn"
//   answer yes|no           the answer to the next question box
//
// A # starts a comment; blank lines are skipped.
#pragma once

#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "game/game.h"
#include "testing/scripted_screen.h"

namespace tavli {

// settings: the window's settings, which the game reads.
using PlayEvent = std::function<void(Game& game, ScriptedScreen& screen, Settings& settings)>;

struct PlayScript {
  std::vector<PlayEvent> events;
  std::string error;  // "line N: ..." for the first line that does not read
};

PlayScript ReadPlayScript(std::istream& in);

}  // namespace tavli
