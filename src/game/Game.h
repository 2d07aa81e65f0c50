#pragma once
// The game's side of the application: its command-line options, its start and its report.

#include "platform/app/Application.h"

namespace fw::game {

GameHooks MakeGameHooks();

}  // namespace fw::game
