#pragma once

class QFile;
class QSaveFile;

namespace GeneralQV {

// Puts a file written through QSaveFile in place only when all of it reached
// the disk: flushed without error and synced, then committed. QSaveFile's own
// commit reports success after a failed last flush (a full disk), leaving a
// cut file in place. False leaves the earlier file as it was; the temporary
// file goes with the QSaveFile, or at its cancelWriting.
bool TerminarGuardado(QSaveFile& archivo);

// Closes a file written in place (a log) once all of it reached the disk:
// flushed without error and synced. A plain write to a buffered file succeeds
// on a full disk; only the flush and the close fail. True when every byte
// written is on the disk; a file closed already answers what its close left.
bool TerminarEscritura(QFile& archivo);

}  // namespace GeneralQV
