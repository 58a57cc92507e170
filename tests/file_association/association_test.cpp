#include "file_association/association_window.h"

#include "core/foundation/files/text_file.h"
#include "file_association/associations.h"
#include "support/widgets/ui.h"

#include <QProcess>

namespace quimbel::kalvet {
namespace {

using namespace test;
using testing::HasSubstr;

// A tool that cannot start or does not end in time fails the test but still returns, with an empty
// text. The trimming drops the newline that ends a tool's output.
QString outputOf(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished()) << tool.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString fakeEditor(const QString& name = "Zarvel")
{
    const QString path = scratchPath(name);
    writeFileAtomically(path, "#!/bin/sh\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
    return path;
}

QString defaultEntry()
{
    return outputOf("xdg-mime", {"query", "default", "application/x-quimbel-schematic"});
}

TEST(Kalvet, RegistersAndRemovesTheSchematicTypeAndSparesOtherChoices)
{
    const QString choices = QDir::homePath() + "/.config/mimeapps.list";
    // The é checks that a list with text beyond ASCII comes back byte for byte after a
    // registration and its removal.
    const QByteArray others = "[Added Associations]\ntext/plain=é.desktop;\n\n[Default "
                              "Applications]\ntext/plain=b.desktop\n";
    QDir().mkpath(QFileInfo(choices).path());
    writeFileAtomically(choices, others);

    TForm1 window(fakeEditor());
    Ui ui(window);
    expectMessage("Association réalisée avec succès");
    ui.click("Button4").gallery("kalvet");
    EXPECT_EQ(defaultEntry(), "quimbel-zarvel.desktop");
    EXPECT_THAT(readFile(QDir::homePath() + "/.local/share/mime/globs").toStdString(),
                HasSubstr("application/x-quimbel-schematic:*.kvs"));
    EXPECT_EQ(ui.items("LB").first(), ".kvs  -->   " + scratchPath("Zarvel"));

    // Nothing is selected yet, so the removal only reports; the next one works on the selected
    // line.
    expectMessage("Aucune association sélectionnée.");
    ui.click("Button2");
    expectMessage(".kvs: \rAssociation retirée avec succès");
    ui.choose("LB", 0).click("Button2");
    EXPECT_EQ(defaultEntry(), "");
    EXPECT_EQ(ui.items("LB").first(), ".kvs  -->   Pas de logiciel associé");
    EXPECT_EQ(readFile(choices), others);
}

TEST(Kalvet, RemovingAllReportsOnEachListedExtension)
{
    TForm1 window(fakeEditor());
    Ui ui(window);
    ui.click("Button3");
    for (const QString& extension : ExtensionsGerees())
        expectMessage(extension + ": \rErreur lors du retrait de l'association");
    ui.click("Button3");
}

TEST(Kalvet, AMissingEditorIsNotRegistered)
{
    TForm1 window(scratchPath("absent"));
    expectMessage("Ce fichier est introuvable");
    Ui(window).click("Button4");
    EXPECT_EQ(defaultEntry(), "");
}

TEST(Kalvet, DesktopEntriesAreValidWhateverThePath)
{
    ASSERT_TRUE(EcrireAssociation(".kvs", "Zarvel", fakeEditor("a $(b) \"c\" 5%"), "Schéma"));
    const QString written = QDir::homePath() + "/.local/share/applications/quimbel-zarvel.desktop";
    // In the entry a dollar or a quote takes two backslashes and a percent sign is doubled, so 5%
    // becomes 5%%; the quote before %f closes the quoted path.
    EXPECT_THAT(readFile(written).toStdString(), HasSubstr(R"(/a \\$(b) \\"c\\" 5%%" %f)"));
    EXPECT_EQ(outputOf("desktop-file-validate", {written}), "");
    EXPECT_TRUE(SupprimerAssociation(".kvs"));
}

} // namespace
} // namespace quimbel::kalvet
