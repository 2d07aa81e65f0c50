// Flipwheel: the game's entry point. The engine runs the loop; the game plugs in its options,
// scenes and end-of-run report.

#include "game/Game.h"
#include "platform/app/Application.h"

int main(int argc, char** argv) { return fw::RunApplication(argc, argv, fw::game::MakeGameHooks()); }
