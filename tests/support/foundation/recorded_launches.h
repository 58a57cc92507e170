#pragma once

#include "core/foundation/desktop/launch.h"

#include <QUrl>

namespace quimbel {

/// Keeps, while it lives, what would have been opened or started on the desktop.
class RecordedLaunches : public Launcher {
public:
    RecordedLaunches() : previous_(installLauncher(this)) {}
    ~RecordedLaunches() override { installLauncher(previous_); }

    bool open(const QUrl& address) override
    {
        opened << address;
        return succeeds;
    }

    bool start(const QString& program, const QStringList& arguments, const QString&) override
    {
        started << QStringList{program} + arguments;
        return succeeds;
    }

    QList<QUrl> opened;
    QList<QStringList> started; ///< The program, then its arguments.
    bool succeeds = true;

private:
    Launcher* previous_;
};

} // namespace quimbel
