#pragma once
// Opens a web address in the desktop's browser. Runs without a window open nothing (a test or
// a headless run must not start a browser); they log the address instead.

#include <functional>
#include <string>

namespace fw {

/// True when the desktop took the address.
bool OpenUrl(const std::string& url);

/// Tests: every address goes to `opener` instead (null: back to the desktop's browser).
void SetUrlOpenerForTests(std::function<bool(const std::string&)> opener);

}  // namespace fw
