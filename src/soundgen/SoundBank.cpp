/*
 * Turns a sound's name into a clip whose samples are found only when something asks for them. Get
 * looks the name up among the recipes and hands the clip a loader; when run, that loader reads a
 * cached WAV file or has Make run the recipe, then stores the result. One shared state holds the
 * clips handed out, the chosen cache folder and the folder last cleaned beside. Synthesize, Render
 * and WriteAll go straight to the recipes and use neither the clips nor the cache.
 */
#include "soundgen/SoundBank.h"

#include <filesystem>
#include <map>
#include <system_error>

#include "platform/audio/WavFile.h"
#include "platform/core/AppInfo.h"
#include "platform/core/Log.h"
#include "soundgen/SynthRecipes.h"

namespace fw::game {
namespace {

const std::vector<const SoundRecipe*>& Recipes() {
  static const std::vector<const SoundRecipe*> recipes = [] {
    std::vector<const SoundRecipe*> all;
    // Each list is a view, so the pointers kept below reach into the recipe tables themselves,
    // which must live as long as the program. The order here is the order of All, and Find takes
    // the first match if a name appears twice.
    for (auto list : {EngineSounds(), EffectSounds(), AmbienceSounds(), MusicSounds()}) {
      for (const SoundRecipe& r : list)
        all.push_back(&r);
    }
    return all;
  }();
  return recipes;
}

const SoundRecipe* Find(std::string_view name) {
  for (const SoundRecipe* r : Recipes()) {
    if (r->name == name) return r;
  }
  return nullptr;
}

SoundInfo InfoOf(const SoundRecipe& r) {
  return {r.name, r.channels, RecipeFrames(r.seconds), r.loops};
}

struct BankState {
  std::map<std::string, AudioClipPtr, std::less<>> clips;
  std::optional<std::string> cacheDir;  // unset: the data folder's
  std::string prunedBeside;             // the cache folder old versions were last cleared beside
};

BankState& State() {
  static BankState state;
  return state;
}

// A clip states its length and channels before anything is synthesised, so a recipe that comes out
// in another shape is logged and mixed into a buffer of the promised one.
std::vector<int16_t> Make(const SoundRecipe& r) {
  SampleBuffer buffer = r.make();
  const int64_t frames = RecipeFrames(r.seconds);
  if (buffer.frames() != frames || buffer.channels() != r.channels) {
    Log::Error("sound '{}' came out as {} frames × {} channels instead of {} × {}", r.name,
               buffer.frames(), buffer.channels(), frames, r.channels);
    SampleBuffer fixed(r.channels, frames);
    MixInto(fixed, buffer, 0);
    buffer = std::move(fixed);
  }
  return ToPcm16(buffer);
}

// Old builds' cache folders are of no further use; only folders the bank itself names are
// touched, and only real folders (the bank never makes links). The data folder is the
// player's: whatever stands in it, this must not throw out of a sound being made.
void PruneOldVersions(const std::filesystem::path& current) {
  BankState& state = State();
  if (state.prunedBeside == current.string()) return;
  // Noted before the scan, so a folder that cannot be read is not tried again at each new sound.
  state.prunedBeside = current.string();
  std::error_code ec;
  for (std::filesystem::directory_iterator it(current.parent_path(), ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::filesystem::directory_entry& entry = *it;
    const std::string name = entry.path().filename().string();
    if (entry.path() == current || name.rfind("sounds-", 0) != 0) continue;
    // The prefix is 7 characters long: "sounds-2" goes on to removal, while "sounds-2b" and a bare
    // "sounds-" are left alone. Any number but the current one qualifies, higher or lower.
    if (name.find_first_not_of("0123456789", 7) != std::string::npos || name.size() == 7) continue;
    std::error_code statusError;
    // symlink_status describes the link itself, where status would follow it and report a linked
    // folder as a real one.
    if (!std::filesystem::is_directory(entry.symlink_status(statusError))) continue;
    std::error_code removeError;
    std::filesystem::remove_all(entry.path(), removeError);
  }
}

// The samples of a sound: from the cache when it holds a file of the right shape, otherwise
// made now and stored for the next start.
std::vector<int16_t> Load(const SoundRecipe& r, const std::string& dir) {
  const SoundInfo info = InfoOf(r);
  std::string path;
  if (!dir.empty()) {
    path = dir + "/" + std::string(r.name) + ".wav";
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
      std::string error;
      auto wav = ReadWavFile(path, error);
      // WAV samples are interleaved, so a stereo sound must hold twice its frame count. A file
      // that fails any of these checks is made again and overwritten.
      if (wav && wav->channels == info.channels && wav->sampleRate == SoundBank::kSampleRate &&
          static_cast<int64_t>(wav->samples.size()) == info.frames * info.channels) {
        return std::move(wav->samples);
      }
      Log::Warning("sound cache file {} is unusable ({}); making it again", path,
                   wav ? "wrong length or format" : error);
    }
  }
  Log::Info("making the sound '{}'", r.name);
  std::vector<int16_t> samples = Make(r);
  if (!path.empty()) {
    std::error_code ec;
    // A failure here is not checked: the write below then fails too and logs it, and the samples
    // are still returned.
    std::filesystem::create_directories(dir, ec);
    PruneOldVersions(dir);
    std::string error;
    if (!WriteWavFile(path, info.channels, SoundBank::kSampleRate, samples, error)) {
      Log::Warning("cannot cache the sound '{}': {}", r.name, error);
    }
  }
  return samples;
}

}  // namespace

AudioClipPtr SoundBank::Get(std::string_view name) {
  BankState& state = State();
  if (auto it = state.clips.find(name); it != state.clips.end()) return it->second;
  const SoundRecipe* recipe = Find(name);
  if (!recipe) {
    Log::Warning("there is no sound called '{}'", name);
    return nullptr;
  }
  const SoundInfo info = InfoOf(*recipe);
  // The cache folder is fixed now, not when the samples load, so a later SetCacheDir does not
  // reach clips already handed out.
  AudioClipPtr clip =
      AudioClip::CreateDeferred(std::string(name), info.channels, kSampleRate, info.frames,
                                [recipe, dir = CacheDir()] { return Load(*recipe, dir); });
  state.clips.emplace(std::string(name), clip);
  return clip;
}

bool SoundBank::Has(std::string_view name) {
  return Find(name) != nullptr;
}

std::optional<SoundInfo> SoundBank::Info(std::string_view name) {
  const SoundRecipe* r = Find(name);
  if (!r) return std::nullopt;
  return InfoOf(*r);
}

std::vector<SoundInfo> SoundBank::All() {
  std::vector<SoundInfo> all;
  for (const SoundRecipe* r : Recipes())
    all.push_back(InfoOf(*r));
  return all;
}

// Gives the recipe's own buffer, without the shape check and 16-bit conversion that Render gets
// from Make.
std::optional<SampleBuffer> SoundBank::Synthesize(std::string_view name) {
  const SoundRecipe* r = Find(name);
  if (!r) return std::nullopt;
  return r->make();
}

std::optional<std::vector<int16_t>> SoundBank::Render(std::string_view name) {
  const SoundRecipe* r = Find(name);
  if (!r) return std::nullopt;
  return Make(*r);
}

void SoundBank::Preload() {
  for (const SoundRecipe* r : Recipes())
    Get(r->name)->data();
}

bool SoundBank::WriteAll(const std::string& dir, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    error = "cannot create " + dir + ": " + ec.message();
    return false;
  }
  for (const SoundRecipe* r : Recipes()) {
    const std::vector<int16_t> samples = Make(*r);
    if (!WriteWavFile(dir + "/" + std::string(r->name) + ".wav", r->channels, kSampleRate, samples,
                      error)) {
      return false;
    }
  }
  return true;
}

std::string SoundBank::CacheDir() {
  const BankState& state = State();
  // A folder set to an empty string counts as chosen and turns the cache off; only an unset one
  // falls back to the data folder.
  if (state.cacheDir) return *state.cacheDir;
  const std::string& data = AppInfo::DataDir();
  if (data.empty()) return {};
  return data + "/cache/sounds-" + std::to_string(kVersion);
}

void SoundBank::SetCacheDir(std::string dir) {
  State().cacheDir = std::move(dir);
}

void SoundBank::ClearMemory() {
  State().clips.clear();
}

void SoundBank::ResetStatics() {
  State().cacheDir.reset();
  State().prunedBeside.clear();
}

void SoundBank::InstallAsClipResolver() {
  // Asking Has first lets an unknown name resolve to null without the warning Get would log.
  SetAudioClipResolver([](std::string_view name) { return Has(name) ? Get(name) : nullptr; });
}

}  // namespace fw::game
