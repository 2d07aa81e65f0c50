// The drawing test opens a hidden window, and SDL's video start-up leaves a message-bus
// buffer that only the system library could free. The leak checker of the sanitizer build
// reads this list when it is linked in; other builds ignore it.

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}
