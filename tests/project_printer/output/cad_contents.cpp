/*
 * Starts python3 to read a DXF file and parses the "|"-separated lines its script prints into a
 * Contents. A failed script fails the calling test, so callers ask haveEzdxf first and skip.
 */
#include "project_printer/output/cad_contents.h"

#include "support/foundation/test_environment.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace quimbel::tessup {

bool haveEzdxf()
{
    QProcess probe;
    probe.start("/usr/bin/python3", {"-c", "import ezdxf"});
    // A python3 that cannot start counts as a missing module too.
    return probe.waitForFinished() && probe.exitCode() == 0;
}

Contents contentsOf(const QString& dxf)
{
    QProcess process;
    process.start("/usr/bin/python3",
                  {test::sourcePath("project_printer/output/cad_contents.py"), dxf});
    EXPECT_TRUE(process.waitForFinished(120'000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    Contents contents;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n')) {
        // An empty line still splits into one empty part, so parts[0] exists after the last
        // newline.
        const QStringList parts = line.split('|');
        if (parts[0] == "layer")
            contents.layers << parts[1];
        else if (parts[0] == "block") {
            contents.blocks << parts[1];
            contents.tags[parts[1]] = parts[2].split(',', Qt::SkipEmptyParts);
        } else if (parts[0] == "insert")
            contents.insertedIn[parts[1]] = parts[2];
    }
    return contents;
}

} // namespace quimbel::tessup
