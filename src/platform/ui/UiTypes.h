#pragma once
// Registration of the interface's component types with the type registry, so scene files
// can carry canvases, widgets and their handlers. The application and test fixtures call it
// once (calling again does nothing).

namespace fw::ui {

void RegisterUiTypes();

}  // namespace fw::ui
