#pragma once

#include "core/foundation/program/identity.h"

#include <QApplication>

namespace quimbel {

/// Gives the running QApplication the suite's language, look and icons, and puts real windows
/// behind messages, progress and the journal.
void setUpInterface();

/// The application object of every program. No exception ends it: each becomes a message, after
/// `failureNotifier()` has let the editors roll back.
class Application : public QApplication {
public:
    /// Also sets the program's identity and reads the suite's settings.
    Application(int& argc, char** argv, const QString& name, TSoft kind);

    /// With no program behind it yet, for tests that start one themselves.
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace quimbel
