/*
 * Checks that links taken from documents open documents and web pages, but no programs. Files that
 * could run are written to a scratch folder and handed to the opening functions as path and as
 * URL; texts with links are cut to a web address or to nothing. Launches are recorded instead of
 * carried out, so a test can tell what would have been opened.
 */
#include "core/foundation/desktop/launch.h"
#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/text/cutting.h"
#include "support/foundation/recorded_launches.h"
#include "support/foundation/test_environment.h"

#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>

namespace quimbel {

namespace {

/// A script, a program, a desktop launcher and a link to the script, as a document could name
/// them.
QStringList runnableFiles()
{
    const QString script = test::scratchPath("notice.sh");
    const QString program = test::scratchPath("notice");
    const QString launcher = test::scratchPath("notice.desktop");
    const QString link = test::scratchPath("notice.pdf");
    writeFileAtomically(script, "#!/bin/sh\n");
    // Two literals, because the E would be read as part of the hex escape.
    writeFileAtomically(program, "\x7f"
                                 "ELF");
    QFile(program).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    writeFileAtomically(launcher, "[Desktop Entry]\nExec=true\n");
    // QFile::link does not replace a file, so one left at that place must go first.
    QFile::remove(link);
    QFile::link(script, link);
    return {script, program, launcher, link};
}

} // namespace

TEST(StrangersLinks, ALinkThatNamesAProgramIsNeverOpened)
{
    RecordedLaunches launches;
    for (const QString& path : runnableFiles()) {
        // The path and its file URL must be refused alike; the browser function throws where the
        // other returns false.
        const QString url = QUrl::fromLocalFile(path).toString();
        EXPECT_FALSE(OuvrirFichier(path)) << path.toStdString();
        EXPECT_FALSE(OuvrirFichier(url)) << url.toStdString();
        EXPECT_THROW(OuvrirNavigateur(url), Error) << url.toStdString();
    }
    EXPECT_TRUE(launches.opened.isEmpty());

    // A document beside them still opens.
    const QString notice = test::scratchPath("notice.txt");
    writeFileAtomically(notice, "Notice");
    EXPECT_TRUE(OuvrirFichier(QUrl::fromLocalFile(notice).toString()));
    EXPECT_EQ(launches.opened, QList<QUrl>{QUrl::fromLocalFile(notice)});
}

TEST(StrangersLinks, ASymbolsWebLinkGivesOnlyAWebAddress)
{
    struct Case {
        const char* text;
        std::optional<QString> address;
    };
    // The address ends at a character that cannot belong to it: in the last text the quote stops
    // it, and "; xterm" is dropped.
    const Case cases[] = {
        {"Voir https://a.example/notice.pdf ici", "https://a.example/notice.pdf"},
        {"file:///usr/share/applications/xterm.desktop", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"run-me://now", std::nullopt},
        {"/usr/bin/xterm", std::nullopt},
        {"http://a.example/\"; xterm", "http://a.example/"},
    };
    RecordedLaunches launches;
    for (const Case& one : cases) {
        EXPECT_EQ(ExtraireLienWeb(one.text), one.address) << one.text;
        if (one.address) {
            EXPECT_TRUE(OuvrirFichier(*one.address)) << one.text;
        }
    }
    for (const QUrl& opened : launches.opened)
        EXPECT_TRUE(opened.scheme() == "http" || opened.scheme() == "https")
            << opened.toString().toStdString();
}

} // namespace quimbel
