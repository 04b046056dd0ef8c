// Positions the benchmarks of the usual decision and of the decision in form
// share, in the readable form of position_text.h.
#pragma once

#include <string_view>

namespace tavli {

inline constexpr std::string_view kPortesOpeningSixFive =
    "p 1:2 12:5 17:3 19:5; c 24:2 13:5 8:3 6:5; dice 6-5";
// The computer's points spread over the board: the candidate table filled to its limit.
inline constexpr std::string_view kPortesSpreadDoubles =
    "p 24:3 22:3 20:3 18:3 16:3; c 23:1 21:2 19:1 17:1 15:1 13:2 11:1 10:1 9:1 7:1 5:1 3:1 2:1; "
    "dice 2-2";
inline constexpr std::string_view kPlakotoOpeningSixFive =
    "p 1:15; c 24:15; dice 6-5; variant plakoto";
inline constexpr std::string_view kFevgaOpeningSixFive = "p 1:15; c 13:15; dice 6-5; variant fevga";
// Fifteen lone checkers spread so that four steps of 1 reach the most
// positions: a search over layouts found none heavier (2140 plays).
inline constexpr std::string_view kPlakotoHeaviest =
    "p 1:15; c 4:1 5:1 7:1 8:1 10:1 11:1 13:1 14:1 16:1 17:1 19:1 20:1 21:1 23:1 24:1; "
    "dice 1-1; variant plakoto";
// The same for Φεύγα, the player still on its start (2052 plays).
inline constexpr std::string_view kFevgaHeaviest =
    "p 1:15; c 2:1 3:1 4:1 6:1 7:1 9:1 10:1 13:1 14:1 15:1 17:1 18:1 20:1 21:1 22:1; "
    "dice 1-1; variant fevga";

}  // namespace tavli
