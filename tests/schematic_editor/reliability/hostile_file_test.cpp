/*
 * Writes schematic files with a few fields spoiled at random and expects each to be refused with
 * an `Error` or to survive painting, checking and a save that reads back the same. The text of one
 * sound schematic is split into fields once; each attempt damages a copy of them, writes it to a
 * scratch file and reads it back.
 */
#include "core/foundation/files/text_file.h"
#include "core/model/schematic/file/schematic_file.h"
#include "core/model/wiring/rules/rule_options.h"
#include "core/model/wiring/rules/rules_check.h"
#include "core/render/folio/folio_preview.h"
#include "support/foundation/seed.h"
#include "support/foundation/test_environment.h"
#include "support/foundation/text_diff.h"
#include "support/model/every_kind_schematic.h"
#include "support/widgets/modals.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <random>

namespace quimbel {

namespace {

/// Gives a few fields of a sound file extreme values.
QString damaged(QStringList fields, std::mt19937& random)
{
    const QStringList values = {"0",     "-1",         "1",           "7", "255",
                                "99999", "2147483647", "-2147483648", "",  "x"};
    // Both draws are with replacement, so one field can be hit twice, or be given the value it
    // already had.
    for (int count = 0; count < 3; ++count)
        fields[random() % fields.size()] = values[random() % values.size()];
    return fields.join(u'·');
}

/// Painted, checked, and saved as a file that reads as the same document.
void useEverything(const TSchema& schema, const QString& copy)
{
    QImage picture(400, 300, QImage::Format_RGB32);
    QPainter painter(&picture);
    for (int folio = 0; folio < schema.folioCount(); ++folio)
        paintFolioPreview(painter, picture.rect(), schema, folio);
    TListVRE findings;
    LancerVRE_Autre(schema, {}, findings);
    LancerVRE_Potentiel_107p1_p3(schema, {}, false, findings);
    writeSchematic(schema, copy);
    TSchema reread = readSchematic(copy);
    // The copy was read from another path, so it takes the original's name before the two texts
    // are compared.
    reread.FileName = schema.FileName;
    const QString expected = schematicText(schema);
    const QString again = schematicText(reread);
    EXPECT_TRUE(again == expected) << "saved and read again: " << test::lineDiff(expected, again);
}

} // namespace

TEST(HostileFile, IsRefusedOrIsPaintedCheckedAndSaved)
{
    // An unset or non-numeric variable reads as 0, which gives 100 attempts; the variable can
    // raise that number but not lower it.
    const int attempts = std::max(qEnvironmentVariableIntValue("QUIMBEL_ACTIONS"), 100);
    const QStringList fields = schematicText(everyKindSchematic()).split(u'·');
    const QString path = test::scratchPath("hostile.kvs");
    const unsigned seed = test::randomSeed();
    SCOPED_TRACE("QUIMBEL_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);
    test::answerOtherModals([](QWidget& message) { message.close(); });

    int used = 0;
    // Stopping at the first failure leaves the file that caused it on disk at `path`.
    for (int attempt = 0; attempt < attempts && !testing::Test::HasFailure(); ++attempt) {
        SCOPED_TRACE(attempt);
        writeTextFile(path, damaged(fields, random), TextEncoding::Utf8);
        try {
            useEverything(readSchematic(path), test::scratchPath("copie.kvs"));
            ++used;
        } catch (const Error&) {
            // A refusal is a sound outcome; a crash, a hang or another exception is not.
        }
    }
    // Guards against a run that refuses nearly everything and so tests little: with 100 attempts,
    // at least 11 files must get through.
    EXPECT_GT(used, attempts / 10);
}

} // namespace quimbel
