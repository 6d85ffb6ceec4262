#pragma once

class QTreeView;

namespace GeneralQV {

// Hides the list's first column, which holds each row's key, and keeps the
// list's current cell out of it: the arrow keys move from the current cell,
// and from a hidden one they would highlight another row than the one they
// make current.
void OcultarColumnaClave(QTreeView* lista);

}  // namespace GeneralQV
