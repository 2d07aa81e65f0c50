/*
 * Exercises the WAV encoder, the decoder and the file routines with small 16-bit samples. The
 * damage cases patch encoded bytes at fixed offsets, so they depend on the encoder writing a plain
 * 44-byte header: format chunk at 12, data chunk at 36, its size at 40. Decoding is tested in
 * memory. The two file tests each use a folder of their own under the test temp directory, emptied
 * first so that leftovers of a broken run do no harm.
 */
#include "platform/audio/WavFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace fw {
namespace {

// Eight values over two channels are four frames, so the data is 16 bytes and the whole file 60.
// Both ends of the 16-bit range are among them.
std::vector<uint8_t> Sample() {
  const std::vector<int16_t> samples = {0, 1000, -1000, 32767, -32768, 5, -5, 42};
  return EncodeWav(2, 22050, samples);
}

// Writes low byte first, as RIFF numbers are stored: 14 becomes 0E 00 00 00. It overwrites and
// never grows the vector, so all four bytes must already exist.
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

TEST(WavFileTest, RoundTripsSamples) {
  std::string error;
  auto wav = DecodeWav(Sample(), error);
  ASSERT_TRUE(wav) << error;
  EXPECT_EQ(wav->channels, 2);
  EXPECT_EQ(wav->sampleRate, 22050);
  EXPECT_EQ(wav->samples, (std::vector<int16_t>{0, 1000, -1000, 32767, -32768, 5, -5, 42}));
}

TEST(WavFileTest, SkipsChunksItDoesNotKnow) {
  std::vector<uint8_t> bytes = Sample();
  // A three-byte "LIST" chunk (padded to four) between the format and the data.
  const std::vector<uint8_t> extra = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  // The stored size, 3, leaves out the padding byte, so a reader stepping by exactly 3 would land
  // one byte before the data chunk and miss it.
  bytes.insert(bytes.begin() + 36, extra.begin(), extra.end());
  // The size at offset 4 counts everything after the first eight bytes, so it has to grow with the
  // inserted chunk.
  Put32(bytes, 4, static_cast<uint32_t>(bytes.size() - 8));
  std::string error;
  auto wav = DecodeWav(bytes, error);
  ASSERT_TRUE(wav) << error;
  EXPECT_EQ(wav->samples.size(), 8u);
}

TEST(WavFileTest, RejectsDamagedFiles) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}});
  cases.push_back({"not RIFF", [] {
                     auto b = Sample();
                     b[0] = 'X';
                     return b;
                   }()});
  cases.push_back({"cut short", [] {
                     auto b = Sample();
                     // The header still promises 16 bytes of data, but only 13 are left.
                     b.resize(b.size() - 3);
                     return b;
                   }()});
  cases.push_back({"header only", [] {
                     auto b = Sample();
                     b.resize(36);
                     return b;
                   }()});
  cases.push_back({"8-bit", [] {
                     auto b = Sample();
                     b[34] = 8;
                     return b;
                   }()});
  cases.push_back({"compressed", [] {
                     auto b = Sample();
                     b[20] = 2;
                     return b;
                   }()});
  cases.push_back({"six channels", [] {
                     auto b = Sample();
                     b[22] = 6;
                     // Six channels of two bytes make a 12-byte frame. Keeping the block size in
                     // step leaves the channel count as the thing to refuse.
                     b[32] = 12;
                     return b;
                   }()});
  cases.push_back({"zero rate", [] {
                     auto b = Sample();
                     Put32(b, 24, 0);
                     return b;
                   }()});
  cases.push_back({"block size off", [] {
                     auto b = Sample();
                     b[32] = 3;
                     return b;
                   }()});
  cases.push_back({"half a frame", [] {
                     auto b = Sample();
                     // 14 bytes are three and a half frames of four bytes. The buffer is trimmed
                     // to match, so the data is not simply cut short.
                     Put32(b, 40, 14);
                     b.resize(b.size() - 2);
                     return b;
                   }()});
  cases.push_back({"huge data size", [] {
                     auto b = Sample();
                     // Close to the top of 32 bits: added to the data's offset of 44 in 32-bit
                     // arithmetic it would wrap round to 28, which looks well inside the file.
                     Put32(b, 40, 0xFFFFFFF0u);
                     return b;
                   }()});
  cases.push_back({"data before format", [] {
                     auto b = Sample();
                     std::memcpy(&b[12], "data", 4);
                     return b;
                   }()});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(DecodeWav(c.bytes, error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(WavFileTest, WritesThroughATemporaryFile) {
  const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "wav_write_test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "tone.wav").string();
  const std::vector<int16_t> samples = {1, 2, 3, 4};
  std::string error;
  ASSERT_TRUE(WriteWavFile(path, 1, 44100, samples, error)) << error;
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  auto wav = ReadWavFile(path, error);
  ASSERT_TRUE(wav) << error;
  EXPECT_EQ(wav->samples, samples);
  // The parent folder does not exist, and writing must report that as a failure.
  EXPECT_FALSE(WriteWavFile((dir / "missing" / "x.wav").string(), 1, 44100, samples, error));
  EXPECT_FALSE(ReadWavFile((dir / "nothing.wav").string(), error));
  std::filesystem::remove_all(dir);
}

// A cache file is outside input: whatever stands in its place is refused, and at once (a pipe
// would otherwise wait for a writer that never comes and hold the game with it).
TEST(WavFileTest, ReadsOnlyFiles) {
  const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "wav_read_test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string folder = (dir / "folder.wav").string(), pipe = (dir / "pipe.wav").string();
  std::filesystem::create_directory(folder);
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& path : {folder, pipe}) {
    std::string error;
    EXPECT_FALSE(ReadWavFile(path, error)) << path;
    EXPECT_NE(error.find(path), std::string::npos) << error;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace fw
