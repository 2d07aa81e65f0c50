#pragma once
// The screen as the game sees it: its size in pixels, its density, the part safe from
// notches and rounded corners, full screen and resolution changes, and the mouse cursor.
//
// The application attaches the window's backend at start (app/WireUi.cpp); until then, and in
// headless runs, the screen is a fixed-size surface (1280 × 720, as drawing assumes headless)
// that tests may resize.

#include <string>
#include <vector>

#include "platform/math/Vector2.h"

namespace fw::ui {

struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 0;  ///< hertz, 0 when unknown
  bool operator==(const Resolution&) const = default;
};

/// A rectangle in screen pixels, origin at the bottom-left corner, y up (like pointer
/// positions given to the interface).
struct ScreenRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

/// What the window provides; the application implements it over SDL.
class ScreenBackend {
 public:
  virtual ~ScreenBackend() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual float dpi() const = 0;
  virtual bool fullScreen() const = 0;
  virtual void SetFullScreen(bool fullScreen) = 0;
  /// Resizes the window (or the full-screen mode) to width × height pixels.
  virtual void SetResolution(int width, int height, bool fullScreen) = 0;
  /// The display's modes, largest first.
  virtual std::vector<Resolution> resolutions() const = 0;
  virtual Resolution currentResolution() const = 0;
  virtual bool cursorVisible() const = 0;
  virtual void SetCursorVisible(bool visible) = 0;
};

class Screen {
 public:
  static int width();
  static int height();
  /// Pixels per inch of the display (96 when it cannot be told).
  static float dpi();
  /// The part of the screen free of cut-outs; the whole screen on the desktop.
  static ScreenRect safeArea();
  static bool fullScreen();
  static void SetFullScreen(bool fullScreen);
  static void SetResolution(int width, int height, bool fullScreen);
  /// The display's modes, largest first; in headless runs only the current size.
  static std::vector<Resolution> resolutions();
  static Resolution currentResolution();
  /// The mouse cursor (locking it to the window is the input module's: InputSystem).
  static bool cursorVisible();
  static void SetCursorVisible(bool visible);

  /// Attaches the window's backend (null: back to the headless surface). Not owned.
  static void SetBackend(ScreenBackend* backend);
  /// The size of the headless surface (tests).
  static void SetHeadlessSize(int width, int height);
};

}  // namespace fw::ui
