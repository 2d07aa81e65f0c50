/*
 * Feeds a made-up session into one InputSystem while it records, sends the recording through its
 * text form, and replays it in a second InputSystem, comparing what the actions show after each
 * frame. The other tests build recordings or streams by hand to pin down the text format, the
 * limits on files and sizes, the caller's own checks, and the return to live input. A recording is
 * an initial state, a list of frames and some headers; ToText and FromText must carry all three
 * without loss. Live devices are fed before the Update that should see them, in recording and
 * replay alike.
 */
#include "platform/input/InputRecording.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "InputTestKit.h"

namespace fw {
namespace {

using testkit::ActionText;
using testkit::Composite;
using testkit::Plain;

// The actions draw on the keyboard, pads, the touchscreen and the mouse, so a device lost in the
// recording shows up as a changed value. The Hold interactions depend on elapsed time, which makes
// the recorded frame lengths matter as well.
const std::vector<ActionText> kActions = {
    {"tilt",
     "Value",
     {Composite("1DAxis", {{"negative", "<Keyboard>/a"}, {"positive", "<Keyboard>/d"}}, "Press"),
      Composite("1DAxis", {{"negative", "<Gamepad>/leftStick/left"},
                           {"positive", "<Gamepad>/leftStick/right"}})},
     "Hold",
     true},
    {"throttle", "Value", {Plain("<Gamepad>/rightTrigger")}, "", true},
    {"jump",
     "Button",
     {Plain("<Keyboard>/space", "Hold(duration=0.3)"), Plain("*/{Submit}", "Press")}},
    {"finger",
     "Value",
     {Composite("1DAxis", {{"negative", "<Touchscreen>/delta/left"},
                           {"positive", "<Touchscreen>/delta/right"}})},
     "",
     true},
    {"point", "PassThrough", {Plain("<Pointer>/position")}, "", true},
    {"scroll", "PassThrough", {Plain("<Mouse>/scroll")}},
};

// Everything the game can see of the actions in one frame, as text.
std::string Observe(InputActionAsset& asset) {
  std::ostringstream out;
  // Nine significant digits tell any two different floats apart, so comparing the texts is as
  // strict as comparing the values.
  out.precision(9);
  for (InputAction* a : asset) {
    Vector2 v = a->ReadValue<Vector2>();
    out << a->name() << '=' << v.x << ',' << v.y << ' ' << static_cast<int>(a->phase())
        << a->IsPressed() << a->WasPressedThisFrame() << a->WasReleasedThisFrame() << a->triggered()
        << ' ';
  }
  return out.str();
}

// A made-up session: keys, a pad plugged in and out, a finger, the mouse, at uneven frame times.
struct Session {
  // A fixed seed gives the same session on each run. The arithmetic is unsigned, so it wraps round
  // by definition.
  uint32_t seed = 12345;
  uint32_t Next() { return seed = seed * 1664525u + 1013904223u; }
  // The remainder runs from 0 to 999, so both 0 and 1 can come up.
  float Unit() { return static_cast<float>(Next() % 1000) / 999.0f; }
  Gamepad* pad = nullptr;
  // Zero stands for no finger yet; BeginTouch gives ids above zero.
  int touch = 0;

  // Expects to be called once per frame, counting up from 0, before that frame's Update. The first
  // pad is there from frame 10 to 70 and the second from 90; the finger is down from 20 to 40, and
  // the touchscreen goes away at 50, after the finger has lifted.
  void Feed(InputSystem& input, int frame) {
    Keyboard& kb = input.keyboardDevice();
    if (frame % 7 == 0) kb.SetKey(Key::D, Next() % 2);
    if (frame % 11 == 0) kb.SetKey(Key::A, Next() % 2);
    // Down at frame 0 and up at frame 20: with the test's frame times that is 26/60, about 0.43
    // seconds, past the 0.3 that jump asks for.
    if (frame % 20 == 0) kb.SetKey(Key::Space, frame % 40 == 0);  // long enough to hold
    if (frame % 13 == 3) {                                        // a tap between two frames
      kb.SetKey(Key::Enter, true);
      kb.SetKey(Key::Enter, false);
    }
    // The comma in the name is deliberate: the text form separates a pad's kind from its name with
    // a comma, and the name must still read back whole.
    if (frame == 10) pad = input.ConnectGamepad(GamepadKind::Nintendo, "Pro, Controller");
    // The pointer keeps its old value until frame 90, so the frame ranges below are what stop the
    // unplugged pad from being fed.
    if (frame == 70 && pad) input.DisconnectGamepad(pad);
    if (frame == 90) pad = input.ConnectGamepad(GamepadKind::PlayStation, "second");
    if (frame > 90) pad->SetButton(GamepadButton::South, true);
    if (pad && frame > 10 && frame < 70) {
      // Stretches 0 to 1 into the stick's range of -1 to 1.
      pad->SetLeftStick({Unit() * 2 - 1, Unit() * 2 - 1});
      pad->SetAxis(GamepadAxis::RightTrigger, Unit());
      // Down for three frames out of every nine. East is the submit button on a Nintendo pad.
      pad->SetButton(GamepadButton::East, frame % 9 < 3);
    }
    Touchscreen& ts = input.touchscreenDevice();
    if (frame == 20) touch = ts.BeginTouch({Unit() * 800, Unit() * 600});
    if (touch && frame > 20 && frame < 40) ts.MoveTouch(touch, {Unit() * 800, Unit() * 600});
    if (frame == 40) ts.EndTouch(touch);
    input.mouseDevice().MoveBy({Unit() * 10 - 5, Unit() * 10 - 5});
    if (frame % 17 == 0) input.mouseDevice().AddScroll({0, 1});
    if (frame == 50) input.SetTouchscreenPresent(false);
  }
};

TEST(InputRecording, ReplayingASessionReproducesEveryActionValueFrameByFrame) {
  constexpr int kFrames = 120;
  InputRecording recording;
  std::vector<std::string> recorded;
  {
    InputSystem input;
    input.SetTouchscreenPresent(true);
    input.keyboardDevice().SetKey(Key::D, true);  // already held when the recording starts
    // Takes the held key into the state before recording begins, so it belongs to the initial
    // state and not to the first frame.
    input.Update(0.5);
    input.StartRecording(recording);
    std::string error;
    auto asset = InputActionAsset::FromJson(testkit::AssetJson(kActions), "t.json", &error, input);
    ASSERT_TRUE(asset) << error;
    asset->Enable();
    Session session;
    double now = 0.5;
    for (int f = 0; f < kFrames; ++f) {
      session.Feed(input, f);
      // Every third frame is twice as long as the others, so a replay that assumed a steady rate
      // would drift.
      now += (f % 3 == 0) ? 1.0 / 30 : 1.0 / 60;
      input.Update(now);
      recorded.push_back(Observe(*asset));
    }
    input.StopRecording();
  }
  recording.SetHeader("level", "3");
  recording.SetHeader("car", "Starter car; red");

  std::string error;
  auto reread = InputRecording::FromText(recording.ToText(), "session.replay", &error);
  ASSERT_TRUE(reread) << error;
  // Frames are compared as numbers, not as text, so lengths and positions must survive printing
  // and parsing exactly.
  EXPECT_EQ(reread->frames, recording.frames) << "the text form reads back bit for bit";
  EXPECT_EQ(reread->initial, recording.initial);
  EXPECT_EQ(reread->Header("car"), "Starter car; red");

  InputSystem replay;
  // Plays the copy that went through text, so a loss there would also show in the actions.
  // Playback starts before the asset is built and enabled, the same order as in the recording.
  replay.StartPlayback(std::make_shared<InputRecording>(*reread));
  auto asset = InputActionAsset::FromJson(testkit::AssetJson(kActions), "t.json", &error, replay);
  asset->Enable();
  for (int f = 0; f < kFrames; ++f) {
    replay.keyboardDevice().SetKey(Key::A, true);  // live input is ignored during a replay
    replay.Update(1000.0 + f);                     // and so is the live clock
    // Stops at the first frame that differs, because later ones would mostly repeat the same
    // fault.
    ASSERT_EQ(Observe(*asset), recorded[f]) << "frame " << f;
  }
  EXPECT_EQ(replay.playbackPosition(), static_cast<size_t>(kFrames));
  EXPECT_FALSE(replay.playingBack()) << "nothing left to play after the last frame";
  replay.keyboardDevice().SetKey(Key::W, true);
  // It takes one more update after the last frame to go back to live input. The session ended with
  // the second pad plugged in, so finding no pad shows that the replay's devices are gone.
  replay.Update(2000.0);
  EXPECT_EQ(replay.gamepad(), nullptr) << "the replay's devices are let go";
  EXPECT_TRUE(replay.keyboard()->IsPressed(Key::W)) << "and live input resumes";
}

TEST(InputRecording, UnchangedFramesFoldIntoOneLine) {
  InputRecording r;
  InputFrame held;
  held.dt = 1.0 / 60;
  held.keyboard.held.set(static_cast<size_t>(Key::W));
  r.frames.assign(500, held);
  std::string text = r.ToText();
  // The first frame is written out and the other 499 become a count. The length has as many digits
  // as it takes to read back the same double.
  EXPECT_NE(text.find("f dt:0.016666666666666666 k:w\nrepeat 499\n"), std::string::npos) << text;
  // Written one by one, 500 lines of 30 bytes each would take 15,000 bytes.
  EXPECT_LT(text.size(), 200u);
}

TEST(InputRecording, HeadersKeepOrderAndAnyText) {
  InputRecording r;
  EXPECT_TRUE(r.SetHeader("seed", "42"));
  // The format goes line by line and uses % for escapes, so a line break, spaces and a literal %20
  // must all be escaped to come back unchanged.
  EXPECT_TRUE(r.SetHeader("profile.g", "line one\nline two %20 = "));
  // Setting a key again replaces its value and keeps its place: two headers remain, with seed
  // still first.
  EXPECT_TRUE(r.SetHeader("seed", "43"));
  // A key that is empty or holds a space is refused, and nothing is added.
  EXPECT_FALSE(r.SetHeader("bad key", "x"));
  EXPECT_FALSE(r.SetHeader("", "x"));
  auto back = InputRecording::FromText(r.ToText(), "h", nullptr);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->headers().size(), 2u);
  EXPECT_EQ(back->headers()[0], (std::pair<std::string, std::string>{"seed", "43"}));
  EXPECT_EQ(back->Header("profile.g"), "line one\nline two %20 = ");
  EXPECT_FALSE(back->Header("level"));
}

TEST(InputRecording, DamagedStreamsNameTheLineAndNeverPlayHalfway) {
  // The smallest useful stream: the count is 2, one frame holds W, and the next has an empty key
  // list. It must load, or the damaged variants below would prove little.
  const std::string good = "flipwheel-input 1\nframes 2\ninitial\nf k:w\nf k:\nend\n";
  ASSERT_TRUE(InputRecording::FromText(good, "x", nullptr));
  // A few kilobytes that would unfold into gigabytes: sixteen pads with long names, in every
  // frame of the longest stream.
  std::string hoard = "flipwheel-input 1\nframes 1048576\ninitial\nf";
  for (int pad = 0; pad < InputRecording::kMaxGamepads; ++pad)
    hoard += " g" + std::to_string(pad) + ":Xbox," + std::string(1000, 'n');
  // One frame plus 1048575 repeats matches the declared count, so only the size check can refuse
  // it. Sixteen names of 1000 bytes in 1048576 frames would come to nearly 17 GB, and the error
  // falls on the repeat line, before anything is unfolded.
  hoard += "\nrepeat 1048575\nend\n";
  const std::pair<std::string, std::string> cases[] = {
      {"", "x line 0: empty file"},
      {"flipwheel-input 2\n", "x line 1: format version '2' is not 1"},
      {"hello\n", "x line 1: not an input recording"},
      {"flipwheel-input 1\nframes 2\ninitial\nf k:w\n", "cut short"},
      {"flipwheel-input 1\nframes 1\ninitial\nf k:w\nf\nend\n",
       "x line 5: more frames than the count"},
      {"flipwheel-input 1\nframes 3\ninitial\nf k:w\nrepeat 5\nend\n", "x line 5: more frames"},
      {"flipwheel-input 1\nframes 2\ninitial\nf k:w\nend\n",
       "the count says 2 frames but there are 1"},
      {"flipwheel-input 1\nframes 1\ninitial\nf k:jump\nend\n", "x line 4: bad value in 'k:jump'"},
      {"flipwheel-input 1\nframes 1\ninitial\nf dt:-1\nend\n", "bad value in 'dt:-1'"},
      {"flipwheel-input 1\nframes 1\ninitial\nf dt:nan\nend\n", "bad value"},
      {"flipwheel-input 1\nframes 1\ninitial\nf gb3:buttonSouth\nend\n", "not connected"},
      {"flipwheel-input 1\nframes 1\ninitial\nf g99:Xbox,pad\nend\n", "bad value"},
      {"flipwheel-input 1\nframes 1\ninitial\nf t:1,0,Began,1,2\nend\n", "bad value"},
      {"flipwheel-input 1\nframes 1\ninitial\nf t:2147483647,0,Began,1,2,0,0,1,2\nend\n",
       "bad value"},
      {"flipwheel-input 1\nframes 1\ninitial\nf wobble:3\nend\n", "unknown entry 'wobble:3'"},
      {"flipwheel-input 1\nframes 99999999\n", "bad frame count"},
      {"flipwheel-input 1\nheader a %zz\n", "bad header entry"},
      {good + "f\n", "text after 'end'"},
      {hoard, "x line 5: the recording is too large"},
  };
  for (const auto& [text, reason] : cases) {
    std::string error;
    EXPECT_FALSE(InputRecording::FromText(text, "x", &error)) << text;
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
}

// Live touches after a replay take ids above the replay's, whatever ids the replay held.
TEST(InputRecording, TouchesAfterAReplayGetFreshIds) {
  // The second id is the largest int, so no id above it exists. That is why the checks below ask
  // only for a positive id that differs from the replayed one.
  for (int replayed : {7, 2147483647}) {
    InputRecording r;
    r.initial.touchscreenPresent = true;
    // The frame starts as a copy of the initial state, which keeps the touchscreen present in it.
    r.frames.resize(1, r.initial);
    Touch t;
    t.touchId = replayed;
    t.phase = TouchPhase::Began;
    r.frames[0].touchscreen.touches = {t};
    r.frames[0].touchscreen.primaryTouchId = replayed;
    InputSystem input;
    input.StartPlayback(std::make_shared<InputRecording>(r));
    input.Update(1);
    input.Update(2);  // the replay is over
    const int id = input.touchscreenDevice().BeginTouch({5, 5});
    EXPECT_GT(id, 0) << replayed;
    EXPECT_NE(id, replayed);
  }
}

TEST(InputRecording, SavesAndLoadsFiles) {
  InputRecording r;
  r.SetHeader("level", "7");
  r.frames.resize(3);
  // Only the middle frame differs, so the last one has to read back as a return to the default
  // position.
  r.frames[1].mouse.position = {1.5f, -2.25f};
  // The process id keeps test runs that share the folder from using the same file.
  const std::string path =
      ::testing::TempDir() + "fw_input_recording_" + std::to_string(::getpid()) + ".replay";
  std::string error;
  ASSERT_TRUE(r.SaveToFile(path, &error)) << error;
  auto back = InputRecording::LoadFromFile(path, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->frames, r.frames);
  std::remove(path.c_str());
  EXPECT_FALSE(InputRecording::LoadFromFile(path, &error));
  EXPECT_EQ(error, path + ": no such file");
}

// Only a regular file within the cap is read: a device would be read for gigabytes, a pipe
// would wait for a writer for ever, a huge file would be read whole before it is refused.
TEST(InputRecording, ReadsOnlyRegularFilesWithinTheCap) {
  const std::string dir = ::testing::TempDir() + "fw_recording_files_" + std::to_string(::getpid());
  std::filesystem::create_directories(dir);
  const std::string fifo = dir + "/pipe.replay", huge = dir + "/huge.replay";
  // Nothing writes to this pipe, so a loader that waited on it would hang here instead of failing.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Sparse: it takes no room on the disk, but says it is one byte past the cap.
  std::ofstream(huge).put('x');
  // The smallest size that must be refused.
  std::filesystem::resize_file(huge, InputRecording::kMaxFileBytes + 1);
  const std::pair<std::string, std::string> cases[] = {
      {"/dev/zero", "'/dev/zero' is not a regular file"},
      {fifo, "'" + fifo + "' is not a regular file"},
      {dir, "'" + dir + "' is not a regular file"},
      {huge, "'" + huge + "' is larger than " + std::to_string(InputRecording::kMaxFileBytes)},
  };
  for (const auto& [path, reason] : cases) {
    std::string error;
    EXPECT_FALSE(InputRecording::LoadFromFile(path, &error)) << path;
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
  std::filesystem::remove_all(dir);
}

// The reader's checks refuse a stream on the line that holds the value, like damage does:
// a header entry as its line is read, a frame once its line is read (a repeat copies a frame
// that passed).
TEST(InputRecording, ChecksRefuseAValueOnItsLine) {
  // A check returns a message to refuse a value and nullopt to let it pass. The reader puts the
  // stream's name and line in front of that message.
  InputRecording::Checks checks;
  std::vector<std::string> seen;
  checks.header = [&seen](std::string_view key,
                          std::string_view value) -> std::optional<std::string> {
    seen.push_back(std::string(key) + "=" + std::string(value));
    if (key == "level" && value != "1") return "level must be 1";
    return std::nullopt;
  };
  checks.frame = [](const InputFrame& f) -> std::optional<std::string> {
    if (f.dt <= 0.0) return "a frame without a length";
    return std::nullopt;
  };
  const std::string head = "flipwheel-input 1\nheader game x%20y\n";
  const std::pair<std::string, std::string> cases[] = {
      {head + "header level 2\nframes 1\ninitial\nf dt:1\nend\n", "x line 3: level must be 1"},
      {head + "header level 1\nframes 2\ninitial\nf dt:1\nf dt:0\nend\n",
       "x line 7: a frame without a length"},
      // The first frame inherits the initial state's length, 0.
      {head + "frames 2\ninitial\nf k:w\nrepeat 1\nend\n", "x line 5: a frame without a length"},
  };
  for (const auto& [text, reason] : cases) {
    std::string error;
    EXPECT_FALSE(InputRecording::FromText(text, "x", &error, checks)) << text;
    // The whole message is compared, so the line number is checked along with the words.
    EXPECT_EQ(error, reason);
  }
  // The refused streams above also went through the header check and left entries behind.
  seen.clear();
  auto good = InputRecording::FromText(
      head + "header level 1\nframes 3\ninitial\nf dt:0.5\nrepeat 2\nend\n", "x", nullptr, checks);
  ASSERT_TRUE(good);
  EXPECT_EQ(good->frames.size(), 3u);
  EXPECT_EQ(seen, (std::vector<std::string>{"game=x y", "level=1"})) << "values as read";
}

}  // namespace
}  // namespace fw
