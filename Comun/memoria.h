#pragma once

namespace Comun {

// The heap settings the program runs with, made first thing in its main (and
// in the main of its tests and benchmarks, so that they measure and check the
// same program). A list of 100,000 declarants is a result of tens of
// megabytes, read afresh by each command that shows it: left to glibc's
// defaults, each result is mapped anew and faulted in page by page (tens of
// microseconds a page on a virtual machine), and freed memory goes back to
// the system. With these thresholds results come from the heap and the next
// list reuses what the last one freed; the heap keeps room for the longest
// lists from the start, asked in huge pages, so that even the first list is
// faulted in a few pages. False when the C library refused the thresholds.
bool AjustarMemoria();

}  // namespace Comun
