#pragma once
// The game itself, with two additions for the search: --trace FILE writes the car's state
// every frame (frame, game time, x, y, pitch, speed, grounded, time scale, and p/w/l for
// playing, won, lost), and --stop-when-over quits when a results panel shows. The rest of the
// command line is the game's.

namespace fw::solver {

/// Runs the game; `argv[0]` is taken as the program name.
int Play(int argc, char** argv);

}  // namespace fw::solver
