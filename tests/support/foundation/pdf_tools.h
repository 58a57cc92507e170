#pragma once

#include <QProcess>

#include <gtest/gtest.h>

namespace quimbel::test {

/// What an independent tool prints of a file.
inline std::string toolOutput(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    EXPECT_TRUE(tool.waitForFinished()) << qPrintable(program + ": " + tool.errorString());
    return tool.readAllStandardOutput().toStdString();
}

inline std::string pdfText(const QString& path)
{
    return toolOutput("pdftotext", {path, "-"});
}

} // namespace quimbel::test
