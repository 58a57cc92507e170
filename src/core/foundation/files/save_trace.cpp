/*
 * Appends one line per save step to the file that an environment variable names, and does nothing
 * when it is unset or empty.
 */
#include "core/foundation/files/save_trace.h"

#include <QByteArray>
#include <QtGlobal>

#include <array>

#include <fcntl.h>
#include <unistd.h>

namespace quimbel {

namespace {

const QByteArray& tracePath()
{
    // Read once, at the first call: a later change of the environment has no effect.
    static const QByteArray path = qgetenv("QUIMBEL_SAVE_TRACE");
    return path;
}

// Indexed by SaveStep, so the order must follow that enumeration.
constexpr std::array<const char*, 3> stepLines{"command\n", "writing\n", "written\n"};

} // namespace

bool isSaveTraced()
{
    return !tracePath().isEmpty();
}

void traceSave(SaveStep step)
{
    if (!isSaveTraced())
        return;
    // Written at once and unbuffered: the process may be killed on the next instruction.
    const int file = open(tracePath().constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    // A trace that cannot be opened must not disturb the save.
    if (file < 0)
        return;
    const QByteArray line = stepLines[std::size_t(step)];
    [[maybe_unused]] const ssize_t written =
        write(file, line.constData(), std::size_t(line.size()));
    close(file);
}

} // namespace quimbel
