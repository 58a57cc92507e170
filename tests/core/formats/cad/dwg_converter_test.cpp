#include "core/formats/cad/dwg_converter.h"
#include "core/foundation/error.h"
#include "support/foundation/recorded_progress.h"
#include "support/foundation/test_environment.h"
#include "support/foundation/time_budget.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gmock/gmock.h>

namespace quimbel::cad {
namespace {

/// A converter folder that holds the stand-in script, which a word of the input drives.
DwgConverter fakeConverter()
{
    // QFile::copy does not overwrite, so a script already in the folder stays in use. The limits
    // keep their defaults until a test changes them.
    const QString folder = test::scratchPath("converter");
    QDir().mkpath(folder + "/node_modules");
    QFile::copy(test::sourcePath("core/formats/cad/fake_converter/convert.js"),
                folder + "/convert.js");
    return {.folder = folder};
}

std::string failureOf(const DwgConverter& converter, const QByteArray& dwg = "AC1032")
{
    // Without an error the result is an empty string, so a conversion that wrongly succeeds fails
    // the caller's substring check.
    try {
        converter.toDxf(dwg + " and nothing more");
    } catch (const Error& error) {
        return error.message().toStdString();
    }
    return std::string();
}

TEST(DwgConverter, AnAbsentFailingOrSlowConverterIsAnError)
{
    EXPECT_THAT(failureOf({.folder = test::scratchPath()}), testing::HasSubstr("pas installé"));
    EXPECT_THAT(failureOf({}), testing::HasSubstr("a échoué"));
    EXPECT_THAT(failureOf({.timeLimit = std::chrono::milliseconds(1)}),
                testing::HasSubstr("trop de temps"));
    // A large file is given time for its size.
    const QByteArray twoMegabytes(2'000'000, ' ');
    // At one minute per megabyte the input earns about two minutes on top of the 1 ms. The
    // converter therefore has time to reject the content, and its own failure is reported instead
    // of the timeout.
    EXPECT_THAT(failureOf({.timeLimit = std::chrono::milliseconds(1),
                           .timePerMegabyte = std::chrono::minutes(1)},
                          "AC1032" + twoMegabytes),
                testing::HasSubstr("a échoué"));
}

TEST(DwgConverter, ASlowTalkativeConverterFinishesWhileTheWaitWindowLives)
{
    const RecordedProgress recorder;
    EXPECT_EQ(fakeConverter().toDwg("slow"), "AC1032 converted");

    ASSERT_FALSE(recorder.states.empty());
    EXPECT_FALSE(recorder.visible);
    const ProgressState& last = recorder.states.back();
    EXPECT_EQ(last.caption, "Exportation au format DWG");
    EXPECT_EQ(last.action, "En cours: conversion du dessin DXF en DWG");
    EXPECT_TRUE(last.showTime);
    // The stand-in takes a second and a half: the window is fed many times, not at the ends only.
    constexpr size_t severalUpdates = 8;
    EXPECT_GE(recorder.states.size(), severalUpdates);
}

TEST(DwgConverter, AFailureGivesTheLastLineThatTheConverterWrote)
{
    const std::string message = failureOf(fakeConverter(), "AC1032 fail");
    EXPECT_THAT(message, testing::HasSubstr("a échoué"));
    // The line break in the expected ending shows that the converter's message stands on a line of
    // its own, at the very end.
    EXPECT_THAT(message, testing::EndsWith("\nentité inconnue à la ligne 12"));
}

TEST(DwgConverter, AConverterThatTakesMoreMemoryThanItsBoundFails)
{
    DwgConverter converter = fakeConverter();
    // The same input first succeeds under the default bound, which shows that the later failure
    // comes from the limit and not from the script.
    EXPECT_EQ(converter.toDxf("AC1032 greedy"), "AC1032 converted");
    // The shift makes this 200 MiB. The allowance per input byte is set to zero so that the
    // input's size cannot raise the bound.
    converter.memoryLimit = qint64(200) << 20;
    converter.memoryPerInputByte = 0;
    EXPECT_THAT(failureOf(converter, "AC1032 greedy"), testing::HasSubstr("a échoué"));
}

/// The exit code and the error output of node on those arguments.
std::pair<int, QString> runNode(const QStringList& arguments)
{
    QProcess node;
    node.start(QStandardPaths::findExecutable("node"), arguments);
    // Waits for at most Qt's default of 30 seconds; a node that is missing or still running fails
    // the test here.
    EXPECT_TRUE(node.waitForFinished());
    return {node.exitCode(), QString::fromUtf8(node.readAllStandardError())};
}

TEST(DwgConverter, ItsChangesToItsLibrariesStillFitThem)
{
    const QString folder = DwgConverter::shippedFolder();
    const auto [exitCode, errors] = runNode({folder + "/convert.js", "check"});
    EXPECT_EQ(exitCode, 0) << errors.toStdString();

    // A change whose target has gone says which.
    const QString gone = "import { replaceMethod } from 'file://" + folder +
                         "/patching.js'; replaceMethod(Object.prototype, 'gone', () => {});";
    // The inline module asks the shipped patching script to replace a method that Object.prototype
    // lacks; node must exit with an error that names it.
    const auto [failed, why] = runNode({"--input-type=module", "-e", gone});
    EXPECT_NE(failed, 0);
    EXPECT_THAT(why.toStdString(), testing::HasSubstr("Object.gone is missing"));
}

TEST(DwgConverter, AHungConverterIsStoppedAtItsTimeLimit)
{
    DwgConverter converter = fakeConverter();
    converter.timeLimit = std::chrono::milliseconds(500);
    // With no allowance for size, the limit is exactly the 500 ms set above.
    converter.timePerMegabyte = {};
    QElapsedTimer running;
    running.start();
    EXPECT_THAT(failureOf(converter, "AC1032 hang"), testing::HasSubstr("trop de temps"));
    // The converter is stopped, not left to run: its own speed is not measured here.
    const qint64 promptlyMilliseconds = test::budgetMs(3000);
    // The bound is well above the 500 ms limit, leaving room for starting and stopping the
    // process, yet a converter left hanging would exceed it.
    EXPECT_LT(running.elapsed(), promptlyMilliseconds);
}

} // namespace
} // namespace quimbel::cad
