// Docking a control to an edge of the area it sits in, kept when that area resizes.
#pragma once

class QWidget;

namespace fli {

enum class Dock { None, Left, Top, Right, Bottom, Client };

// Places `control` against the given edge of its parent widget (keeping its width for
// Left/Right, its height for Top/Bottom) and keeps it there whenever the parent is
// resized. Each docked control takes the whole parent area as reference; docked
// controls do not make room for each other.
void keepDocked(QWidget* control, Dock dock);

} // namespace fli
