/*
 * Checks where the Internet dialog and the free functions for mail and links send the user.
 * Requests are caught at two levels: RecordedLaunches notes what is asked of the launcher, while
 * FakePrograms puts scripts first in the PATH and so shows the arguments a real child process
 * receives. NoDesktop refuses to open addresses, which pushes the link code on to starting a
 * program. Both helpers change state of the whole process in their constructor and put it back in
 * their destructor, so they must live as locals around the call under test.
 */
#include "core/editor/online/internet_resources_dialog.h"

#include "core/editor/online/web_links.h"
#include "core/formats/online/mail_options.h"
#include "core/foundation/files/text_file.h"
#include "support/foundation/recorded_launches.h"
#include "support/foundation/scripted_messages.h"
#include "support/foundation/test_environment.h"
#include "support/widgets/ui.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

namespace quimbel {
namespace {

// The wait ends as soon as the fake has written; the bound only keeps a broken run finite.
constexpr int fakeWaitMs = 60000;

/// A desktop that cannot open addresses itself, so that programs are really started.
class NoDesktop : public Launcher {
public:
    // installLauncher() hands back the launcher it replaces. The destructor reinstalls that one,
    // so nested launchers must end in the reverse order of their creation.
    NoDesktop() : previous_(installLauncher(this)) {}
    ~NoDesktop() override { installLauncher(previous_); }
    bool open(const QUrl&) override { return false; }

private:
    Launcher* previous_;
};

/// Fake desktop programs first in the PATH, each writing its arguments one a line.
class FakePrograms {
public:
    // bin_ and path_ are initialised in the order of their declaration. The old PATH is saved
    // before the body below changes it.
    FakePrograms() : bin_(test::scratchPath("bin")), path_(qgetenv("PATH"))
    {
        QDir().mkpath(bin_);
        qputenv("PATH", (bin_ + ":").toLocal8Bit() + path_);
    }
    ~FakePrograms() { qputenv("PATH", path_); }

    void add(const QString& name)
    {
        const QString script = bin_ + "/" + name;
        // The script writes to a .tmp file and then renames it. arguments() waits for the final
        // name to exist, so it cannot read a list that is half written.
        writeFileAtomically(script, QString("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; "
                                            "done > '%1.tmp' && mv '%1.tmp' '%1'\n")
                                        .arg(output(name))
                                        .toUtf8());
        // Without the execute permission the PATH search would pass over the script and could find
        // a real program of that name.
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    /// Waits for the program to have run.
    QStringList arguments(const QString& name) const
    {
        QElapsedTimer clock;
        clock.start();
        while (!QFile::exists(output(name)) && clock.elapsed() < fakeWaitMs)
            QTest::qWait(20);
        QStringList lines = QString::fromUtf8(readFile(output(name))).split('\n');
        // The output ends in a line feed, so "a\nb\n" splits into "a", "b" and an empty piece,
        // which is dropped here. An argument that holds a line break comes back as several lines.
        lines.removeLast();
        return lines;
    }

private:
    QString output(const QString& name) const { return bin_ + "/" + name + ".out"; }

    QString bin_;
    QByteArray path_;
};

TEST(InternetResources, ButtonsOpenTheirPagesAndUpdateOpensOverTheDialog)
{
    QWidget* updateOwner = nullptr;
    TDlgInternetZV dialog(nullptr, [&updateOwner](QWidget* owner) { updateOwner = owner; });
    test::Ui ui(dialog);
    RecordedLaunches launches;
    ui.click("BtnNews").click("BtnMokran").click("BtnQuensel").click("BtnForum");
    // Stops the test on a wrong count, since the lines below index the list directly.
    ASSERT_EQ(launches.opened.size(), 4);
    EXPECT_EQ(launches.opened[0].toString(), productPage("news"));
    EXPECT_EQ(launches.opened[1].toString(), productPage("mokran"));
    EXPECT_EQ(launches.opened[2].toString(), productPage("quensel"));
    EXPECT_EQ(launches.opened[3].toString(), forumAddress());
    EXPECT_EQ(ui.text("BtnSite"), productSite());
    ui.click("BtnMAJ");
    // The update callback receives the dialog itself as owner, so the update window opens over it.
    EXPECT_EQ(updateOwner, &dialog);
    ui.gallery("internet_resources_dialog");
}

TEST(InternetResources, TheContactMailGoesToTheDesktopMailProgram)
{
    FakePrograms fakes;
    fakes.add("xdg-email");
    // Left behind on purpose as if by an earlier mail. The missing --attach further down shows
    // that the contact mail starts from fresh options.
    OptionEnvoiMail().aPJ = "/leftover.zip";
    ScriptedMessages messages;
    messages.expect("Message envoyé avec MAPI.");
    EnvoyerMailContact();
    const QStringList arguments = fakes.arguments("xdg-email");
    ASSERT_GE(arguments.size(), 6);
    EXPECT_EQ(arguments.last(), contactAddress());
    EXPECT_FALSE(arguments.contains("--attach")) << "the options were reset";
    EXPECT_TRUE(arguments.contains("< Votre message >"));
    // Takes the argument that follows the flag. If the flag were missing, indexOf() would give -1
    // and the check would fall on argument 0.
    EXPECT_TRUE(arguments[arguments.indexOf("--subject") + 1].startsWith("Zarvel ( Version "));
}

TEST(InternetResources, AnAddressReachesTheBrowserAsOneArgumentAndOtherSchemesNever)
{
    FakePrograms fakes;
    fakes.add("xdg-open");
    const NoDesktop desktop;
    OuvrirLienInternet("http://x; rm -rf ~");
    // A list of one line means one argument. Split at its blanks, as by a shell, the same text
    // would have arrived in pieces or run a second command.
    EXPECT_EQ(fakes.arguments("xdg-open"), QStringList{"http://x; rm -rf ~"});

    RecordedLaunches launches;
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm"})
        OuvrirLienInternet(refused);
    // Both lists count: a refused scheme must reach neither the launcher's open nor a program
    // start.
    EXPECT_TRUE(launches.opened.isEmpty());
    EXPECT_TRUE(launches.started.isEmpty());
}

} // namespace
} // namespace quimbel
