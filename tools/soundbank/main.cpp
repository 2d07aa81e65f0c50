// soundbank DIR: writes every sound and track of the game, as it synthesises them, to 16-bit
// WAV files in DIR, to listen to them outside the game.

#include <cstdio>
#include <string>

#include "soundgen/SoundBank.h"

int main(int argc, char** argv) {
  if (argc != 2 || std::string(argv[1]) == "--help" || argv[1][0] == '\0') {
    std::fprintf(stderr,
                 "usage: soundbank DIR\n  writes every sound of the game as a WAV file into DIR\n");
    return argc == 2 && std::string(argv[1]) == "--help" ? 0 : 2;
  }
  std::string error;
  if (!fw::game::SoundBank::WriteAll(argv[1], error)) {
    std::fprintf(stderr, "soundbank: %s\n", error.c_str());
    return 1;
  }
  const auto all = fw::game::SoundBank::All();
  std::printf("soundbank: wrote %zu sounds to %s\n", all.size(), argv[1]);
  return 0;
}
