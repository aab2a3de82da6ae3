#pragma once
// Draws every live canvas of the UI model over the finished picture, in the UI's draw order:
// images (plain, sliced, filled), raw images and texts with their rich-text runs, each with its
// canvas groups' alpha and clipped by the masks above it. Canvas units become pixels by each
// canvas's scale factor for the window's size.
namespace engine {

class UiRenderer;

// Draws the canvases of the current engine onto a window of width × height pixels.
void DrawUi(UiRenderer& ui, int width, int height);

}  // namespace engine
