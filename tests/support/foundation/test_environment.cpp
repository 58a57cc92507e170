/*
 * Sets up the process that tests run in and gives them their paths. runTests points HOME at a
 * temporary folder, and scratchPath builds on that home, so whatever tests write there goes when
 * the run ends. The other paths are taken from the folder above the one that holds the test
 * program.
 */
#include "support/foundation/test_environment.h"

#include "core/foundation/geometry/point.h"
#include "support/foundation/skips_in_ci.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace quimbel::test {

namespace {

void isolateFromUser(const QString& home)
{
    qputenv("HOME", home.toLocal8Bit());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                             "XDG_CURRENT_DESKTOP", "DISPLAY", "WAYLAND_DISPLAY"})
        qunsetenv(name);
    qputenv("XDG_RUNTIME_DIR", home.toLocal8Bit());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
}

QString buildPath(const QString& relative)
{
    // From a program in /build/tests, "bin/x" becomes /build/bin/x.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../" + relative);
}

} // namespace

int runTests(int argc, char** argv, ApplicationMaker make)
{
    testing::InitGoogleMock(&argc, argv);
    // Declared before the application, so it is destroyed after it: the folder outlives everything
    // that the application may still write. The environment has to be set in between, because Qt
    // picks its platform when the application is constructed.
    const QTemporaryDir home;
    isolateFromUser(home.path());
    const std::unique_ptr<QApplication> application = make(argc, argv);
    return failingSkipsInContinuousIntegration(RUN_ALL_TESTS());
}

QString scratchPath(const QString& name)
{
    // Needs a running test, whose suite and name make up the folder.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const QString folder =
        QDir::homePath() + "/scratch/" + test->test_suite_name() + "/" + test->name();
    QDir().mkpath(folder);
    return name.isEmpty() ? folder : folder + "/" + name;
}

QString sourcePath(const QString& relative)
{
    return buildPath("test_sources/" + relative);
}

QString programPath(const QString& name)
{
    return buildPath("bin/" + name);
}

QString galleryPath(const QString& name)
{
    QDir().mkpath(buildPath("gallery"));
    return buildPath("gallery/" + name);
}

void saveToGallery(const QImage& picture, const QString& name)
{
    EXPECT_TRUE(picture.save(galleryPath(name + ".png"))) << name.toStdString();
}

} // namespace quimbel::test

// GoogleTest finds PrintTo by the namespace of the argument's type, hence the global one for
// QString.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void quimbel::PrintTo(const TPoint& point, std::ostream* out)
{
    *out << '(' << point.X << ", " << point.Y << ')';
}

void quimbel::PrintTo(const TTaille& box, std::ostream* out)
{
    *out << '(' << box.Xmin << ", " << box.Ymin << ")-(" << box.Xmax << ", " << box.Ymax << ')';
}
