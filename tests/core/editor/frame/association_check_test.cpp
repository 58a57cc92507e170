/*
 * Checks the question asked at start when documents open with another program. The desktop's
 * choice is set by writing a desktop entry and the user's list of default applications, which the
 * check then reads. The same helper is called twice, for another program and then for the expected
 * one, and the second call replaces the first choice.
 */
#include "core/editor/frame/association_check.h"
#include "core/foundation/files/text_file.h"
#include "support/foundation/test_environment.h"
#include "support/widgets/modals.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

namespace quimbel {
namespace {

/// Makes the desktop open schematics with a program of that name.
void associateSchematicsWith(const QString& program)
{
    const QString applications = QDir::homePath() + "/.local/share/applications/";
    QDir().mkpath(applications);
    writeFileAtomically(applications + "essai-schema.desktop",
                        "[Desktop Entry]\nType=Application\nName=Essai\nExec=" +
                            test::scratchPath(program).toUtf8() +
                            " %f\nMimeType=application/x-quimbel-schematic;\n");
    // The entry above only declares that it can open the type; this list makes it the default, by
    // the entry's file name.
    const QString choices = QDir::homePath() + "/.config/mimeapps.list";
    QDir().mkpath(QFileInfo(choices).path());
    writeFileAtomically(choices, "[Default Applications]\n"
                                 "application/x-quimbel-schematic=essai-schema.desktop\n");
}

TEST(AssociationCheck, AsksOnlyWhenAskedToAndTheDocumentsOpenElsewhere)
{
    associateSchematicsWith("Autre");
    EXPECT_FALSE(isAssociatedWith(".kvs", "Zarvel"));
    // The association is wrong here, but the first argument is false, so no message is expected.
    checkFileAssociationAtStart(false, ".kvs", "Zarvel");

    test::expectMessage("Les fichiers KVS ne s'ouvrent pas avec Zarvel", Answer::No);
    checkFileAssociationAtStart(true, ".kvs", "Zarvel");
    // The question also names the program that opens the documents now.
    EXPECT_TRUE(test::lastMessage().contains("Autre")) << qPrintable(test::lastMessage());

    associateSchematicsWith("Zarvel");
    EXPECT_TRUE(isAssociatedWith(".kvs", "Zarvel"));
    // Asking is allowed again, but the association now matches, so there is nothing to ask.
    checkFileAssociationAtStart(true, ".kvs", "Zarvel");
}

} // namespace
} // namespace quimbel
