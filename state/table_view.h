// What the game shows besides the board: dice pictures, the cups, the think
// bar, the player's name. The game writes it; the window paints it on Redraw
// and Refresh. Positions are in twips, as the game draws them.
#pragma once

#include <bitset>
#include <string>

#include "state/game_state.h"

namespace tavli {

inline constexpr int kNoPicture = -1;

// Where the computer's last play took checkers from and where it put them:
// points 1..24, and kHerTray for her tray (the bar she entered from, the
// checkers she bore off).
struct PlayMarks {
  static constexpr int kHerTray = 0;
  std::bitset<kPoints + 1> from;
  std::bitset<kPoints + 1> to;
  bool operator==(const PlayMarks&) const = default;
};

// The think bar's range and position.
struct ThinkBar {
  int maximum = 100;
  int value = 0;
};

struct DieView {
  bool visible = false;
  int picture = kNoPicture;  // 0..6: "Zar" + picture + ".GIF"; 0 asks the player to throw
  int top = 0;
  int left = 0;
};

struct TableView {
  DieView boardDie1;                 // ZA1R(0)
  DieView boardDie2;                 // ZA2R(0)
  int throwDiePicture = kNoPicture;  // ZA1R(1) in the bottom strip
  bool personaCupShown = false;      // Image2
  bool playerDrinkShown = true;      // Image1 shows the chosen drink (none for "Nothing")
  bool startPageShown = true;        // STARTPIC until the first new game
  std::string playerName;            // name1
  bool nameMovedRight = false;       // name1 at 2700 twips instead of 90
  int zari1 = 0;                     // the throw as drawn, for the opening's totals
  int zari2 = 0;
  bool selectPlayerEnabled = true;  // menu Command3
  ThinkBar thinkBar;
  PlayMarks lastPlay;  // kept until the player's first click on the board
};

}  // namespace tavli
