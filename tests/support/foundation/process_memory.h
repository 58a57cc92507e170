#pragma once

#include <QByteArrayView>

namespace quimbel::test {

/// A field of the kernel's account of this process, in MiB: "VmHWM" is the peak of its resident
/// memory, "VmRSS" the present one.
double mebibytes(QByteArrayView field);

/// Makes "VmHWM" start again from the present memory, so that a case can tell its own peak.
void resetPeakMemory();

/// Whether that peak is the program's own: the sanitizers hold freed memory back for a while.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool peakIsTheProgramsOwn = false;
#else
inline constexpr bool peakIsTheProgramsOwn = true;
#endif

} // namespace quimbel::test
