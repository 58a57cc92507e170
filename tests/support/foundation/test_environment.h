#pragma once

#include <QString>

#include <QApplication>

#include <iosfwd>
#include <memory>

class QImage;

namespace quimbel::test {

using ApplicationMaker = std::unique_ptr<QApplication> (*)(int& argc, char** argv);

/// Runs the tests without a display, in a home folder of their own that is removed afterwards,
/// under the application object that `make` gives.
int runTests(int argc, char** argv, ApplicationMaker make);

/// A path in a folder that belongs to the running test, and is empty when it starts.
QString scratchPath(const QString& name = {});

/// A file below tests/.
QString sourcePath(const QString& relative);

/// One of the suite's programs, as this build made it.
QString programPath(const QString& name);

/// A path in the build's gallery, where tests leave what a person should look at.
QString galleryPath(const QString& name);
void saveToGallery(const QImage& picture, const QString& name);

} // namespace quimbel::test

void PrintTo(const QString& text, std::ostream* out);

namespace quimbel {
struct TPoint;
struct TTaille;
void PrintTo(const TPoint& point, std::ostream* out);
void PrintTo(const TTaille& box, std::ostream* out);
} // namespace quimbel
