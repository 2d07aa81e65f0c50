#pragma once
// The audio libraries' own messages go to the game's log at debug level, not to the terminal.
// OpenAL Soft writes its log to stderr unless it is given a file before its first call, and
// ALSA, which it loads for its default driver, prints every failed lookup of a sound card;
// with no sound card that is a screen of noise before the game's own warning. Both are caught
// here: OpenAL's into a file this reads back, ALSA's through its error handler.

namespace fw {

/// Takes over the libraries' output. Call before the first OpenAL call; a second call does
/// nothing. A player who set ALSOFT_LOGFILE keeps OpenAL's log where they asked for it.
void CaptureAudioLibraryLog();

/// Moves what OpenAL wrote since the last call into the game's log (debug level).
void ForwardAudioLibraryLog();

}  // namespace fw
