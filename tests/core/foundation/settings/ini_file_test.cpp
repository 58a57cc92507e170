/*
 * Checks TCAOIniFile against what is on disk: values are read or changed through the object, then
 * the values or the bytes of the file are compared. Changes have reached the disk by the time the
 * object is destroyed, so some tests close a scope before they look at the file. Sections and keys
 * are found in any letter case.
 */
#include "core/foundation/files/text_file.h"
#include "core/foundation/settings/ini_file.h"
#include "support/foundation/scripted_messages.h"
#include "support/foundation/test_environment.h"

#include <gmock/gmock.h>

namespace quimbel {
namespace {

TEST(IniFile, KeepsOrderCommentsAndUnknownKeysInBothEncodings)
{
    const QString path = test::scratchPath("a.ini");
    const QString before = "[Z]\r\n; à garder\r\nDevise=€\r\nsep= \r\n\r\n[A]\r\nn=1\r\n\r\n";
    // The changed value keeps its place, the new key follows the last key of [A], and the line
    // break inside the written value becomes a space, so that the value stays on one line.
    const QString after = QString(before).replace("n=1", "n=2\r\nnew=a b");
    for (const TextEncoding stored : {TextEncoding::Ansi, TextEncoding::Utf16}) {
        for (const bool unicode : {false, true}) {
            writeTextFile(path, before, stored);
            {
                TCAOIniFile file(path, unicode);
                EXPECT_EQ(file.ReadString("z", "DEVISE"), "€");
                EXPECT_EQ(file.ReadString("z", "sep"), " ");
                file.WriteInteger("a", "N", 2);
                file.WriteString("a", "new", "a\nb");
            }
            // The unicode argument alone decides the encoding written; the one the file was stored
            // in does not matter.
            EXPECT_EQ(readFile(path),
                      encodeText(after, unicode ? TextEncoding::Utf16 : TextEncoding::Ansi));
        }
    }
}

TEST(IniFile, LosesNoCharacterToTheCodePage)
{
    const QString path = test::scratchPath("new/folder/a.ini");
    // The temporary is destroyed at the end of this statement, so the value is saved before the
    // next line opens the same path.
    TCAOIniFile(path, false).WriteString("S", "k", "Ωмега");
    EXPECT_EQ(TCAOIniFile(path).ReadString("S", "k"), "Ωмега");
}

TEST(IniFile, AGarbledFileGivesDefaultsAndIsNotRewrittenByReading)
{
    const QString path = test::scratchPath("a.ini");
    const QByteArray garbled = "\x01\xff\n=\n[\n[]\nx\n[S]\n n = 12 \nbad=1x\nreal=0,3\non=7";
    writeFileAtomically(path, garbled);
    {
        const TCAOIniFile file(path);
        // Spaces around key and value are dropped, while 1x is no integer at all and gives the
        // default 5.
        EXPECT_EQ(file.ReadInteger("S", "n"), 12);
        EXPECT_EQ(file.ReadInteger("S", "bad", 5), 5);
        EXPECT_EQ(file.ReadFloat("S", "real"), 0.3);
        EXPECT_TRUE(file.ReadBool("S", "on"));
    }
    EXPECT_EQ(readFile(path), garbled);
}

TEST(IniFile, ErasesKeysAndSections)
{
    const QString path = test::scratchPath("a.ini");
    writeFileAtomically(path, "[A]\na=1\nb=2\n[B]\nc=3\n");
    TCAOIniFile file(path);
    file.DeleteKey("a", "A");
    file.EraseSection("b");
    EXPECT_EQ(file.ReadInteger("A", "b"), 2);
    // Saving ends lines with CR LF even though the file came with LF alone.
    file.UpdateFile();
    EXPECT_EQ(readFile(path), "[A]\r\nb=2\r\n\r\n");
}

TEST(IniFile, TellsOnceThatItCannotBeSaved)
{
    writeFileAtomically(test::scratchPath("file"), "");
    ScriptedMessages messages;
    messages.expect("a.ini");
    // The parent "file" is a plain file, so no a.ini can be created in it. The object is destroyed
    // before the script, which would still receive a second message.
    TCAOIniFile file(test::scratchPath("file/a.ini"));
    file.WriteBool("S", "k", true);
    EXPECT_FALSE(file.saveOrReport());
}

} // namespace
} // namespace quimbel
