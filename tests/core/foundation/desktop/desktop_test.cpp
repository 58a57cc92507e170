/*
 * Exercises the program's dealings with the desktop: handing arguments to an instance already
 * running, launching programs and documents, and keeping secrets. RecordedLaunches notes what
 * would have been opened, and ScriptedMessages lists the messages a step should show and must be
 * told of them before that step runs. The single-instance test depends on lifetimes, since a name
 * is taken just as long as its first holder exists.
 */
#include "core/foundation/desktop/launch.h"
#include "core/foundation/desktop/secret_store.h"
#include "core/foundation/desktop/single_instance.h"
#include "core/foundation/files/text_file.h"
#include "support/foundation/recorded_launches.h"
#include "support/foundation/scripted_messages.h"
#include "support/foundation/test_environment.h"
#include "support/foundation/time_budget.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <gmock/gmock.h>

namespace quimbel {
namespace {

TEST(SingleInstance, ASecondStartHandsItsArgumentsToTheFirst)
{
    // Nobody holds the name yet, so there is no one to take the arguments.
    EXPECT_FALSE(handOverTo("Essai", {"a.kvs"}));
    {
        SingleInstance first("Essai");
        EXPECT_TRUE(first.isFirst());
        EXPECT_FALSE(SingleInstance("Essai").isFirst());

        ScriptedMessages messages;
        messages.expect("ESSAI: Ce programme est déjà en cours");
        // The name matches whatever its case: ESSAI finds the instance registered as Essai.
        EXPECT_TRUE(ProgrammeDejaOuvert("ESSAI", true));

        // The line break and the angle brackets have to arrive as part of the arguments, not as
        // separators.
        const QStringList sent = {"/plans/é\n.kvs", "<3>"};
        QList<QStringList> received;
        first.setReceiver([&](const QStringList& arguments) { received << arguments; });
        EXPECT_TRUE(handOverTo("Essai", sent));
        EXPECT_TRUE(handOverTo("Essai", {}));
        // Arguments arrive through the event loop, which qWaitFor keeps running until both lists
        // are in. The check after it does not rely on their order.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return received.size() == 2; }, int(test::budgetMs(5000))));
        EXPECT_THAT(received, testing::UnorderedElementsAre(sent, QStringList()));
    }
    // The first instance went away with the block above, which frees the name.
    EXPECT_FALSE(ProgrammeDejaOuvert("Essai", true));
    EXPECT_TRUE(SingleInstance("Essai").isFirst());
}

TEST(Launch, ArgumentsReachTheProgramUnparsed)
{
    // A shell would split this name at the spaces and the semicolon and run what is in $(c); here
    // it must end up as one file name.
    const QString name = "a b; \"$(c)\"";
    EXPECT_TRUE(LancerProcessusEtAttendre("touch", {name}, test::scratchPath()));
    EXPECT_TRUE(QFile::exists(test::scratchPath(name)));
    EXPECT_FALSE(LancerProcessusEtAttendre(test::scratchPath("absent"), {}));
}

TEST(Launch, OpensFilesAndWebAddressesOnly)
{
    const QString notice = test::scratchPath("notice #1.pdf");
    writeFileAtomically(notice, "");
    RecordedLaunches launches;
    // The folder in the path does not exist here, so the file is looked up by its name in the
    // folder given, whatever the case. The # must stay part of the path and not start a URL
    // fragment.
    EXPECT_TRUE(OuvrirFichierDansDossiers("D:\\docs\\Notice #1.pdf", test::scratchPath()));
    // The program is missing, so the file is opened in the default way, which is why the notice is
    // recorded twice.
    EXPECT_TRUE(OuvrirFichierAvecProgramme("/absent", notice));
    EXPECT_TRUE(OuvrirFichier("www.a.example"));
    EXPECT_FALSE(OuvrirFichier("run-me://now"));
    EXPECT_THAT(launches.opened,
                testing::ElementsAre(QUrl::fromLocalFile(notice), QUrl::fromLocalFile(notice),
                                     QUrl("https://www.a.example")));

    launches.succeeds = false;
    ScriptedMessages messages;
    messages.expect("Dossiers de recherche").expect("Erreur d'éxécution : cat \"");
    EXPECT_FALSE(OuvrirFichierDansDossiers("absent.pdf", test::scratchPath()));
    EXPECT_FALSE(OuvrirFichierAvecProgramme("cat", notice));
}

TEST(Launch, AFileThatADocumentNamesIsNeverRun)
{
    const QString script = test::scratchPath("notice.sh");
    const QString program = test::scratchPath("notice");
    const QString launcher = test::scratchPath("notice.desktop");
    const QString link = test::scratchPath("notice.pdf");
    writeFileAtomically(script, "#!/bin/sh\n");
    // The literal is split because E is a hexadecimal digit and would otherwise be taken into the
    // \x escape.
    writeFileAtomically(program, "\x7f"
                                 "ELF");
    QFile(program).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    writeFileAtomically(launcher, "[Desktop Entry]\nExec=true\n");
    // QFile::link does not replace an existing file, so a leftover has to go first. The .pdf name
    // hides a script, so the target of the link must decide, not its extension.
    QFile::remove(link);
    QFile::link(script, link);

    RecordedLaunches launches;
    ScriptedMessages messages;
    for (const QString& path : {script, program, launcher, link}) {
        messages.expect("il n'est pas ouvert depuis un document");
        EXPECT_FALSE(OuvrirFichierDansDossiers(path, test::scratchPath())) << path.toStdString();
    }
    // Found in the document's folder by its name, it is refused all the same.
    messages.expect("il n'est pas ouvert depuis un document");
    EXPECT_FALSE(OuvrirFichierDansDossiers("C:\\outils\\notice.desktop", test::scratchPath()));
    EXPECT_TRUE(launches.opened.isEmpty());
}

TEST(SecretStore, WithoutAKeyringAnswersAtOnceAndStoresNothing)
{
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(readSecret("mail"));
    EXPECT_FALSE(storeSecret("mail", "sésame"));
    // Storing reported failure, yet the secret can still be read back until it is forgotten.
    EXPECT_EQ(readSecret("mail"), "sésame");
    forgetSecret("mail");
    EXPECT_FALSE(readSecret("mail"));
    // A keyring that is asked for and missing makes each call wait for the bus's 25 s.
    EXPECT_LT(clock.elapsed(), test::budgetMs(2000));
}

} // namespace
} // namespace quimbel
