#pragma once
// The music object's track list. Unless the level lists its own, it holds every level track
// of the sound bank ("music_level_" and a number), in the bank's order.

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace fw {
template <class T>
class TypeBuilder;
}

namespace fw::game {

class GameMusicList : public Behaviour {
 public:
  GameMusicList();

  std::vector<AudioClipPtr> musicList;

  /// The bank's level tracks, in the bank's order.
  static std::vector<AudioClipPtr> LevelTracks();

  static void Reflect(TypeBuilder<GameMusicList>& t);
};

}  // namespace fw::game
