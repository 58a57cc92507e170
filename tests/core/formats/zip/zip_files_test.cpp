/*
 * Makes archives from files on disk, lists them with Python's zipfile and reads them with
 * ZipReader, so that the writer is not judged by its own reader alone. The first tests cover where
 * an archive goes, what its entries are called and what happens when a file is missing. The others
 * go the opposite way: they decode stored names and extract archives, some of them built in memory
 * by encodeZip.
 */
#include "core/formats/workbook/zipped/zip_archive.h"
#include "core/formats/zip/zip_files.h"
#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"
#include "support/foundation/scripted_messages.h"
#include "support/foundation/test_environment.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace quimbel {

namespace {

QString makeFile(const QString& name, const QByteArray& contents)
{
    const QString path = test::scratchPath(name);
    // The name may hold folders, as in a/logo.png, and they must exist before the file is written.
    QDir().mkpath(QFileInfo(path).path());
    writeFileAtomically(path, contents);
    return path;
}

/// What Python's zipfile reads in the archive.
QStringList listedByPython(const QString& archive, const QStringList& more = {})
{
    QProcess python;
    python.start("/usr/bin/python3",
                 QStringList{test::sourcePath("core/formats/zip/zip_tools.py"), "list", archive} +
                     more);
    python.waitForFinished(60000);
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

ZipReader readArchive(const QString& path)
{
    return ZipReader(readFile(path));
}

} // namespace

TEST(ZipFiles, AnArchiveIsMadeAnewInAPrivateFolderUnderItsSourcesName)
{
    const QString source = makeFile("projets/machine 12.kvs", "premier");
    QString archive;
    ASSERT_TRUE(ZipperFichier(source, archive));
    EXPECT_EQ(archive, DossierZip() + "machine 12.zip");
    EXPECT_EQ(QFile(DossierZip()).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);

    // The archive of the same source is made a second time. One entry with the new content shows
    // that it was replaced, not added to.
    writeFileAtomically(source, "second");
    ASSERT_TRUE(ZipperFichier(source, archive));
    EXPECT_EQ(listedByPython(archive), QStringList{"machine 12.kvs"});
    EXPECT_EQ(readArchive(archive).read("machine 12.kvs"), "second");
}

TEST(ZipFiles, TwoFilesOfOneNameGetNamesOfTheirOwnAndTheArchiveIsFlat)
{
    // Names that differ just in case count as the same, so Logo.png becomes Logo (2).png, with the
    // number before the extension. A name without an extension, such as plan, gets it at the end.
    const QStringList files = {makeFile("a/logo.png", "a"), makeFile("b/Logo.png", "b"),
                               makeFile("b/plan", "c"), makeFile("c/plan", "d")};
    EXPECT_EQ(zipEntryNames(files), QStringList({"logo.png", "Logo (2).png", "plan", "plan (2)"}));
    QString archive;
    ASSERT_TRUE(ZipperListeFichiers("liens.kvs", files, archive));
    EXPECT_EQ(listedByPython(archive), zipEntryNames(files));
    EXPECT_EQ(readArchive(archive).read("Logo (2).png"), "b");
}

TEST(ZipFiles, AMissingFileAnywhereInTheListFailsWithAWarning)
{
    const QString present = makeFile("présent.txt", "x");
    const QString missing = test::scratchPath("absent.txt");
    // The missing file comes first in one list and last in the other, so a result taken from the
    // last file alone would be caught.
    for (const QStringList& files :
         {QStringList{missing, present}, QStringList{present, missing}}) {
        ScriptedMessages messages;
        messages.expect("Erreur lors de la création du fichier ZIP");
        QString archive;
        EXPECT_FALSE(ZipperListeFichiers("liste", files, archive));
        EXPECT_EQ(archive, DossierZip() + "liste.zip");
    }
}

TEST(ZipFiles, AStoredNameIsReadAsTheArchiveSays)
{
    const QByteArray stored = QString("schéma.kvs").toUtf8();
    // é is C3 A9 in UTF-8. With the flag off, the bytes are read as code page 437, where those two
    // show as ├⌐ and 82 is é.
    EXPECT_EQ(NomEntreeZip(true, stored), "schéma.kvs");
    EXPECT_EQ(NomEntreeZip(false, stored), "sch├⌐ma.kvs");
    EXPECT_EQ(NomEntreeZip(false, "sch\x82ma.kvs"), "schéma.kvs");

    const ZipReader archive(encodeZip({{stored, "x"}}));
    ASSERT_EQ(archive.entries().size(), 1U);
    const ZipEntryInfo entry = archive.entries()[0];
    EXPECT_EQ(NomEntreeZip(entry.utf8, entry.storedName), "schéma.kvs");
}

TEST(ZipFiles, ExtractionRefusesNamesThatLeaveTheFolderBeforeWritingAnything)
{
    const QString link = test::scratchPath("lien.zip");
    QProcess python;
    python.start("/usr/bin/python3",
                 {test::sourcePath("core/formats/zip/zip_tools.py"), "link", link, "lien"});
    python.waitForFinished(60000);
    // Without this archive, a throw from the extraction below would prove nothing about its
    // contents.
    ASSERT_EQ(python.exitCode(), 0);

    const QString folder = test::scratchPath("extrait");
    QDir().mkpath(folder);
    for (const QByteArray& name : {QByteArray("../x"), QByteArray("/abs"), QByteArray("a\\b")}) {
        // The harmless entry comes first, so an extractor that checked names while writing would
        // leave it in the folder, and the isEmpty check below would fail.
        const ZipReader archive(encodeZip({{"sym_a/bon.xsy", "1"}, {name, "2"}}));
        EXPECT_THROW(extractZip(archive, folder), Error) << name.toStdString();
    }
    EXPECT_THROW(extractZip(readArchive(link), folder), Error);
    EXPECT_TRUE(QDir(folder).isEmpty());

    // The same entry extracts when it is alone, so it was the second name that got the archives
    // refused.
    extractZip(ZipReader(encodeZip({{"sym_a/bon.xsy", "1"}})), folder);
    EXPECT_EQ(readFile(folder + "/sym_a/bon.xsy"), "1");
}

} // namespace quimbel
