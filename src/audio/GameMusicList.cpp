/*
 * Gathers the sound bank's clips whose names start with the level prefix, in the constructor, so
 * the list is already filled before a level's own field values arrive.
 */
#include "audio/GameMusicList.h"

#include <string_view>

#include "platform/core/Reflection.h"
#include "soundgen/SoundBank.h"

namespace fw::game {
namespace {

constexpr std::string_view kLevelTrackPrefix = "music_level_";

}  // namespace

GameMusicList::GameMusicList() : musicList(LevelTracks()) {}

std::vector<AudioClipPtr> GameMusicList::LevelTracks() {
  // With no matching name the list stays empty.
  std::vector<AudioClipPtr> tracks;
  for (const SoundInfo& info : SoundBank::All()) {
    if (info.name.starts_with(kLevelTrackPrefix)) tracks.push_back(SoundBank::Get(info.name));
  }
  return tracks;
}

void GameMusicList::Reflect(TypeBuilder<GameMusicList>& t) {
  t.Field("musicList", &GameMusicList::musicList);
}

}  // namespace fw::game
