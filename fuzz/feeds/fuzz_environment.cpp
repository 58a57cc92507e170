/*
 * Sets up the process for a Qt application; the environment comes first, because Qt picks its
 * platform plugin while the application is being constructed.
 */
#include "feeds/fuzz_environment.h"

#include <QGuiApplication>
#include <QTemporaryDir>

namespace quimbel::fuzz {

int initialise(int* argc, char*** argv)
{
    // Static, so that the folder outlasts this call.
    static const QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qunsetenv(name);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static const QGuiApplication application(*argc, *argv);
    return 0;
}

} // namespace quimbel::fuzz
