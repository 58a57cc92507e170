/*
 * Reads and resets the memory figures that the kernel keeps for this process under /proc/self.
 */
#include "support/foundation/process_memory.h"

#include <QFile>

namespace quimbel::test {

double mebibytes(QByteArrayView field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The extra 1 skips the colon after the name: "VmRSS:   2048 kB" gives 2048 / 1024 = 2.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.sliced(field.size() + 1).trimmed().split(' ').front().toDouble() / 1024;
    return 0;
}

void resetPeakMemory()
{
    constexpr char resetPeak[] = "5";
    QFile control("/proc/self/clear_refs");
    if (control.open(QIODevice::WriteOnly))
        control.write(resetPeak);
}

} // namespace quimbel::test
