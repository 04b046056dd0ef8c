#pragma once

namespace tavli {

// Who plays the side opposite the computer in self-play: the same engine, or
// chance, any legal play as likely as any other.
enum class PlayerKind { Engine, Random };

}  // namespace tavli
