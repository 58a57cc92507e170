/*
 * Checks the two things that guard a document on disk: the lock file beside it, which tells who
 * has it open, and the numbered backup copies. Both are found from the document's path, so the
 * tests work out those names and look at the files directly.
 */
#include "core/foundation/desktop/system_info.h"
#include "core/foundation/files/backup_copies.h"
#include "core/foundation/files/lock_file.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/settings/ini_file.h"
#include "support/foundation/scripted_messages.h"
#include "support/foundation/test_environment.h"

#include <QFile>

#include <gmock/gmock.h>

namespace quimbel {
namespace {

TEST(LockFile, OnesOwnIsTakenSilentlyAndRemoved)
{
    const ScriptedMessages none;
    const QString document = test::scratchPath("plan.KVS");
    const QString lock = test::scratchPath("plan.~KVS");
    EXPECT_TRUE(VerifierFichierDejaOuvert(document));
    // Meeting one's own lock again is no conflict, so the second call succeeds without a message
    // too.
    EXPECT_TRUE(VerifierFichierDejaOuvert(document));
    EXPECT_EQ(EncodageFichier(lock), TextEncoding::Utf16);
    SupprimerFichierVerrou(document);
    EXPECT_FALSE(QFile::exists(lock));
}

TEST(LockFile, SomeoneElsesIsReportedAndNeverTouched)
{
    const QString document = test::scratchPath("plan.kvs");
    const QString lock = CheminFichierVerrou(document);
    // The lock carries the current user's name but another computer's, so the user name alone must
    // not make it one's own.
    TCAOIniFile(lock).WriteString("User", "by", NomUtilisateur());
    TCAOIniFile(lock).WriteString("User", "pc", "ATELIER");
    const QByteArray before = readFile(lock);

    ScriptedMessages messages;
    messages.expect("Nom du poste: ATELIER\r - Adresse IP: Erreur", Answer::No)
        .expect("Poursuivre  ?", Answer::Yes);
    EXPECT_FALSE(VerifierFichierDejaOuvert(document));
    // Answering Yes lets the document open but does not hand over the lock: writing and removing
    // it afterwards leave its bytes as they were.
    EXPECT_TRUE(VerifierFichierDejaOuvert(document));
    EXPECT_FALSE(EcrireFichierVerrou(document));
    SupprimerFichierVerrou(document);
    EXPECT_EQ(readFile(lock), before);
}

TEST(BackupCopies, ShiftUpAndTheOldestGoes)
{
    const QString document = test::scratchPath("plan.kvs");
    // The call shifts the older copies and gives the path for the new one. With 2 as the highest
    // number, four rounds leave 4 in copy 0, 3 in copy 1 and 2 in copy 2, and the first content is
    // gone.
    for (const char* content : {"1", "2", "3", "4"})
        writeFileAtomically(SauvegarderCopiesBak(document, "kvs", {}, 2, false), content);
    EXPECT_EQ(readFile(test::scratchPath("plan-0-kvs.bak")), "4");
    EXPECT_EQ(readFile(test::scratchPath("plan-2-kvs.bak")), "2");
    EXPECT_FALSE(QFile::exists(test::scratchPath("plan-3-kvs.bak")));
}

TEST(BackupCopies, StayBesideTheDocumentWhenTheirFolderIsMissing)
{
    ScriptedMessages messages;
    messages.expect("n'existe pas");
    EXPECT_EQ(SauvegarderCopiesBak("/plans/a.kvs", "kvs", test::scratchPath(), 3, true),
              test::scratchPath("a-0-kvs.bak"));
    EXPECT_EQ(SauvegarderCopiesBak("/plans/a.kvs", "kvs", test::scratchPath("absent"), 3, true),
              "/plans/a-0-kvs.bak");
}

} // namespace
} // namespace quimbel
