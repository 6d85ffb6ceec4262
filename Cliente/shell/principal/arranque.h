#pragma once

namespace GeneralQV {

// The program's start: the paths, the upgrade of the user database, the
// settings, the splash window and then the main window. A failure is shown
// (a failure of a data file in words the user can act on, any other with its
// number and description) and leaves no window open; the program then has
// nothing to run.
void Main();

}  // namespace GeneralQV
