/*
 * Converts between interleaved 16-bit samples and the bytes of a WAV file, and moves those bytes
 * to and from disk. Writing builds the whole image in memory first, then puts it in place by way
 * of a temporary file. Reading loads the whole file and hands it to the decoder, which walks the
 * chunks in order and stops at the first data chunk. Failures come back as an empty result or
 * false, with the reason in the caller's error string.
 */
#include "platform/audio/WavFile.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fw {
namespace {

// Shifting out the low byte first gives the little-endian order WAV needs whatever the host's own
// order: 0x01020304 becomes 04 03 02 01.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
// Copies exactly four characters without a terminator, so the tag needs at least four; "fmt "
// relies on its trailing space.
void PutTag(std::vector<uint8_t>& out, const char* tag) {
  out.insert(out.end(), tag, tag + 4);
}

// Does no bounds check: the caller must already know that four bytes are there.
uint32_t Get32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Get16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

}  // namespace

std::vector<uint8_t> EncodeWav(int channels, int sampleRate, std::span<const int16_t> samples) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  // The header is 44 bytes: 12 for RIFF and WAVE, 24 for the format chunk and 8 for the data
  // chunk's own header.
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field, hence 44 - 8 = 36 plus the data.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, static_cast<uint16_t>(channels));
  Put32(out, static_cast<uint32_t>(sampleRate));
  Put32(out, static_cast<uint32_t>(sampleRate * channels * 2));
  Put16(out, static_cast<uint16_t>(channels * 2));
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (int16_t s : samples)
    Put16(out, static_cast<uint16_t>(s));
  return out;
}

std::optional<WavData> DecodeWav(std::span<const uint8_t> bytes, std::string& error) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    error = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  bool haveFormat = false;
  WavData wav;
  size_t pos = 12;
  // Needs a full eight-byte chunk header, which also keeps body within the file, so the
  // subtraction below cannot wrap. Fewer than eight leftover bytes end the walk.
  while (pos + 8 <= bytes.size()) {
    const uint8_t* chunk = bytes.data() + pos;
    const uint64_t size = Get32(chunk + 4);
    const size_t body = pos + 8;
    if (size > bytes.size() - body) {
      error = "a chunk runs past the end of the file";
      return std::nullopt;
    }
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      // A longer format chunk is accepted; its extra bytes are stepped over by the chunk size.
      if (size < 16) {
        error = "the format chunk is too short";
        return std::nullopt;
      }
      const uint8_t* f = bytes.data() + body;
      const uint16_t format = Get16(f);
      const uint16_t channels = Get16(f + 2);
      const uint32_t rate = Get32(f + 4);
      const uint16_t blockAlign = Get16(f + 12);
      const uint16_t bits = Get16(f + 14);
      if (format != 1 || bits != 16) {
        error = "only 16-bit PCM is supported";
        return std::nullopt;
      }
      if (channels < 1 || channels > 2) {
        error = "only mono and stereo are supported";
        return std::nullopt;
      }
      if (rate < 1000 || rate > 384000) {
        error = "the sample rate is out of range";
        return std::nullopt;
      }
      if (blockAlign != channels * 2) {
        error = "the block size does not match the channels";
        return std::nullopt;
      }
      wav.channels = channels;
      wav.sampleRate = static_cast<int>(rate);
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // Without this check the default channel count in wav would be used to split the data into
      // frames.
      if (!haveFormat) {
        error = "the data chunk comes before the format chunk";
        return std::nullopt;
      }
      // A stereo frame is 4 bytes, so 10 bytes of data are refused. A size of zero passes and
      // gives an empty clip.
      if (size % (wav.channels * 2) != 0) {
        error = "the data chunk ends inside a frame";
        return std::nullopt;
      }
      wav.samples.resize(size / 2);
      const uint8_t* d = bytes.data() + body;
      for (size_t i = 0; i < wav.samples.size(); ++i) {
        // The cast restores the sign: 0xFFFF becomes -1.
        wav.samples[i] = static_cast<int16_t>(Get16(d + 2 * i));
      }
      return wav;
    }
    // Chunks are padded to an even size.
    pos = body + size + (size & 1);
  }
  error = haveFormat ? "no data chunk" : "no format chunk";
  return std::nullopt;
}

bool WriteWavFile(const std::string& path, int channels, int sampleRate,
                  std::span<const int16_t> samples, std::string& error) {
  const std::vector<uint8_t> bytes = EncodeWav(channels, sampleRate, samples);
  // Placed beside the target, so the rename stays within one folder.
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = "cannot create " + temporary;
      return false;
    }
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Flushing pushes buffered bytes out now, so a full disk shows up in the check below and not
    // in the destructor, where it would go unnoticed. The enclosing scope then closes the file
    // before the rename.
    out.flush();
    if (!out) {
      error = "cannot write " + temporary;
      out.close();
      std::remove(temporary.c_str());
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    error = "cannot rename " + temporary + ": " + ec.message();
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

std::optional<WavData> ReadWavFile(const std::string& path, std::string& error) {
  // Only a regular file is read: opening a pipe would wait for a writer, and reading a folder
  // throws out of the stream.
  std::error_code ec;
  // Follows symbolic links, so a link to a regular file is accepted.
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::is_regular_file(status)) {
    error = std::filesystem::exists(status) ? path + " is not a file" : "cannot open " + path;
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return std::nullopt;
  }
  // The stream turns a failed read into its state rather than an exception.
  std::vector<uint8_t> bytes;
  char chunk[16384];
  // The last short read sets the fail state but still delivers bytes, which gcount() catches:
  // 20000 bytes arrive as 16384, then 3616, then 0, which ends the loop.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
    bytes.insert(bytes.end(), chunk, chunk + in.gcount());
  // Reaching the end of the file sets only the eof and fail bits, so bad() singles out a real read
  // error.
  if (in.bad()) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  return DecodeWav(bytes, error);
}

}  // namespace fw
