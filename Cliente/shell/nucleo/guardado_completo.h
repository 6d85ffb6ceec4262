#pragma once

class QSaveFile;

namespace GeneralQV {

// Puts a file written through QSaveFile in place only when all of it reached
// the disk: flushed without error and synced, then committed. QSaveFile's own
// commit reports success after a failed last flush (a full disk), leaving a
// cut file in place. False leaves the earlier file as it was; the temporary
// file goes with the QSaveFile, or at its cancelWriting.
bool TerminarGuardado(QSaveFile& archivo);

}  // namespace GeneralQV
