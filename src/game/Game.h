#pragma once
// The game's side of the application: its command-line options, its start and its report.

#include <memory>

#include "platform/app/Application.h"

namespace fw::game {

class GameSession;

GameHooks MakeGameHooks();
/// The hooks around a session made beforehand (one that replays a recording in memory).
GameHooks MakeGameHooks(std::shared_ptr<GameSession> session);

}  // namespace fw::game
