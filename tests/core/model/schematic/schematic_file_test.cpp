/*
 * Writes schematics to files and reads them back, checking that objects, lines and bytes survive
 * in UTF-8 and UTF-16. Comparisons with stored files and digests need a fixed signature and a
 * header without its machine lines, which the helpers see to. The encoding of a saved document
 * follows a global option, so the tests that change it put it back. Other tests feed old, damaged
 * or truncated text and check the refusal or warning, with its line number. Message handlers must
 * be in place before the reading that they are to answer.
 */
#include "core/model/schematic/file/schematic_file.h"

#include "core/foundation/files/text_file.h"
#include "core/foundation/line_format/line_writer.h"
#include "core/foundation/settings/folder_options.h"
#include "support/foundation/recorded_progress.h"
#include "support/foundation/scripted_messages.h"
#include "support/foundation/test_environment.h"
#include "support/model/every_kind_schematic.h"
#include "support/model/large_schematic.h"
#include "support/model/sketch.h"

#include "core/foundation/desktop/shipped_data.h"

#include <QCryptographicHash>

#include <gmock/gmock.h>

#include <random>

namespace quimbel {

namespace {

// Goes through a real file, so that decoding is tested along with parsing. Each call overwrites
// essai.kvs, the name that refusals are expected to quote.
TSchema schematicFromText(const QString& text, const SchematicReadOptions& options = {})
{
    const QString path = test::scratchPath("essai.kvs");
    writeTextFile(path, text, TextEncoding::Utf8);
    return readSchematic(path, options);
}

// Gives the message of the Error raised, or an empty string when the text was read, so a search in
// the result fails if nothing was refused.
QString refusalOf(const QString& text)
{
    try {
        schematicFromText(text);
    } catch (const Error& error) {
        return error.message();
    }
    return {};
}

/// A symbol is signed by whoever made it, on the day it was made: the stored files were made by
/// "root" on 28/12/2026, and a test that signs as today's user would pass on that day alone.
void signAsStored(TSchema& schema)
{
    const TAuteurSymbole stored{.Nom = "root", .Societe = "Veltrano", .Date = "28/12/2026"};
    for (TSymbole& symbol : schema.ListS)
        symbol.AuteurS = stored;
    // The supports of a folio hold symbols of their own, outside ListS, which would otherwise keep
    // today's signature.
    for (TFolioZV& folio : schema.ListFo)
        for (TSymboleSupport& support : folio.SymboleSupport)
            support.Symbole.AuteurS = stored;
}

/// Every kind of object, and texts that each encoding treats apart: accents, signs of CP1252, a
/// character beyond 16 bits, a lone surrogate, the marks of the format and line breaks.
TSchema awkwardSchematic()
{
    TSchema schema = everyKindSchematic();
    TTexte& text = schema.ListT[0];
    // The high surrogate is followed by a plain letter, so it pairs with nothing. It is added as a
    // QChar because it is not a valid character on its own.
    text.Text[0] = QStringLiteral(u"€‚ Ω 😀 a·b¤c\r\nd") + QChar(0xD800) + QChar(u'e');
    // Lone surrogates at both ends of the string, around a text that looks like the end mark of
    // the document.
    text.Text[1] = QChar(0xDC00) + QString("¤#FIN¤") + QChar(0xDBFF);
    text.Pos = {-12345, -1};
    // 0.1 has no exact binary form, and a number as small as -1e-7 is one that common formatting
    // turns to an exponent.
    schema.Dive1 = {0.1, -1e-7};
    for (TLogoQH& logo : schema.ListLo)
        logo.Fichier = "C:\\Plans\\danger.png"; // Not the test's own folder, which changes.
    signAsStored(schema);
    return schema;
}

// The mark takes three bytes in UTF-8 and two in UTF-16. The bytes must begin with one, as it is
// dropped without a look.
QByteArray withoutBom(const QByteArray& bytes, TextEncoding encoding)
{
    return bytes.sliced(encoding == TextEncoding::Utf8 ? 3 : 2);
}

/// Without the lines that name the machine, the system and the user, which follow the state of
/// Unicode in the header.
QByteArray withoutMachineLines(const QByteArray& bytes, TextEncoding encoding)
{
    // The marks are searched as encoded bytes. encodeText puts a byte order mark in front, which
    // stands only at the start of a file, so it is removed or the search would find nothing.
    const qsizetype first = bytes.indexOf(withoutBom(encodeText(u"actif\r\n", encoding), encoding));
    const qsizetype last =
        bytes.indexOf(withoutBom(encodeText(u"¤#Compteur¤", encoding), encoding));
    // indexOf gives -1 for a mark that is absent; this also checks that the two come in the right
    // order.
    EXPECT_TRUE(first > 0 && last > first);
    return bytes.first(first) + bytes.sliced(last);
}

/// Answers every message and keeps them, for a reading that may warn of several things.
class RecordedMessages : public MessageHandler {
public:
    // Installing gives back the handler replaced, which the destructor restores. Handlers must
    // therefore end in the reverse order of their installation, as nested scopes ensure.
    RecordedMessages() : previous_(installMessageHandler(this)) {}
    ~RecordedMessages() override { installMessageHandler(previous_); }

    Reply show(const Message& message) override
    {
        texts.push_back(message.text);
        // Answering Ok lets the reading go on, so that later warnings are kept too.
        return {Answer::Ok};
    }

    QStringList texts;

private:
    MessageHandler* previous_;
};

/// Replays the seed that QUIMBEL_SEED gives, else takes a fresh one; either way it is printed.
unsigned cutSeed()
{
    bool given = false;
    // A variable that is unset or not a number leaves `given` false, and a fresh seed is taken.
    const unsigned seed = qEnvironmentVariable("QUIMBEL_SEED").toUInt(&given);
    const unsigned used = given ? seed : std::random_device()();
    std::cout << "QUIMBEL_SEED=" << used << " replays the cuts\n";
    return used;
}

/// The last line that a file cut there holds whole: the format ends a line with CR, LF or both.
int lastWholeLine(const QByteArray& kept)
{
    const QString text = decodeText(kept);
    // With no line break, lastIndexOf gives -1 and the whole text is the partial line.
    const QStringView partial = QStringView(text).sliced(text.lastIndexOf(u'\n') + 1);
    // A cut between CR and LF leaves a whole line, and the end mark is whole without any break.
    const bool partialIsWhole = partial.endsWith(u'\r') || partial == u"¤#FIN¤";
    // "a\r\nb\r" has one LF and a whole partial line, so 2; "a\r\nb" gives 1.
    return int(text.count(u'\n')) + (partialIsWhole ? 1 : 0);
}

/// Spoils the origin of a symbol in the lines of a file; gives the number of that line.
int spoilSymbol(QStringList& lines, int symbol)
{
    const qsizetype block = lines.indexOf(QString("¤#Symbole·%1¤").arg(symbol));
    // Searched from the symbol's own mark on, because the same mark occurs in other sections.
    const qsizetype general = lines.indexOf("¤#Autre¤", block);
    lines[general + 1] = "x·y·";
    return int(general + 2);
}

} // namespace

TEST(SchematicHeader, ItsLineHasGrownByGroups)
{
    const QString line = "400·400·0·Zarvel·13·80·0··0·0·0·0·0·0·0·0·0·0·2·3·1·1·2·1·0·100·10·0·0·";
    EXPECT_EQ(toLine(TSchDiv0()), line);

    // The reserved field of an old line is not the start of the next group.
    const auto oldest = fromLine<TSchDiv0>(u"1·2·0·T·13·80·3·9·1·2·3·4·5·6·7·");
    // The old line holds six of the ten numbers. The 7 after them is the reserved field, so it
    // must not become the seventh number, and the last four stay 0.
    EXPECT_EQ(oldest.DernierNumT, (TTab10Integer{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(oldest.GestionNumeroFolio, TGestionNumeroFolio::gnfNumero);

    for (const auto& [stored, read] :
         {std::pair{"0,05", 1.0}, {"0,1", 0.1}, {"5", 5.0}, {"6", 1.0}})
        EXPECT_EQ(fromLine<TSchDiv0>(line.section(u'·', 0, 22) + "·" + stored).CoefRenvoiF, read);
}

TEST(SchematicFile, EveryKindOfObjectReopensEqualAndSavesTheSameLines)
{
    TSchema schema = everyKindSchematic();
    // Each list must hold something, or its kind would pass the comparison without being tested.
    for (const AnyFolioList* list : std::as_const(schema).folioLists())
        ASSERT_FALSE(list->objects().empty());
    // With two tables, the reading must also find where one ends and the next begins.
    schema.ListTab.push_back(schema.ListTab[0]);
    schema.Dive1 = {63.5, 254};
    schema.Compteur.Compteur = 90;
    schema.Filtre = {"M", "X9"};
    schema.StyleNum.FileName = "C:\\styles\\usine.stn";
    schema.LiaisonXLS = {true, "données.xlsx", TNatureLiaisonXLS::nxlsSurDemande,
                         TEmplacementXLS::exlsAutre, true};
    // Set before EcrireFichier, which is given no other path.
    schema.FileName = test::galleryPath("every_kind.kvs");
    EcrireFichier(schema);

    // Set up before the reading, to catch the progress states. The bar must have been shown and be
    // hidden again at the end.
    const RecordedProgress progress;
    const TSchema read = readSchematic(schema.FileName, {.ShowWaitBar = true});
    // Compared as lists of lines first, so that a failure shows the lines that differ; the
    // equalities that follow narrow it down to a list.
    EXPECT_EQ(schematicText(read).split('\n'), schematicText(schema).split('\n'));
    EXPECT_TRUE(read.ListFo == schema.ListFo);
    EXPECT_TRUE(read.ListS == schema.ListS);
    EXPECT_TRUE(read.ListB == schema.ListB);
    EXPECT_TRUE(read.ListTab == schema.ListTab);
    EXPECT_TRUE(read == schema);
    EXPECT_TRUE(!progress.states.empty() && !progress.visible);

    // With the folios alone, symbols are skipped and the counter stays 0 instead of the 90 stored.
    const TSchema preview = readSchematic(schema.FileName, {.LireUniquementFolio = true});
    EXPECT_EQ(preview.folioCount(), 3);
    EXPECT_TRUE(preview.ListS.empty() && preview.Compteur.Compteur == 0);

    for (const TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Utf16}) {
        const QString path = test::scratchPath("every_kind.kvs");
        writeTextFile(path, schematicText(schema), encoding);
        ASSERT_EQ(EncodageFichier(path), encoding);
        TSchema again = readSchematic(path);
        again.FileName = read.FileName;
        EXPECT_TRUE(again == read);
    }
}

TEST(SchematicFile, SavesTheSameBytesAsTheFilesStoredBeforeIt)
{
    const TSchema schema = awkwardSchematic();
    for (const auto& [unicode, stored] :
         {std::pair{false, "Awkward.kvs"}, std::pair{true, "Awkward16.kvs"}}) {
        // writeSchematic takes no encoding: it follows this option, as does documentEncoding
        // below.
        OptionDossier.International.Unicode = unicode;
        const QString path = test::scratchPath(stored);
        writeSchematic(schema, path);
        const TextEncoding encoding = documentEncoding();
        const QByteArray expected =
            readFile(test::sourcePath(QString("core/model/schematic/files/") + stored));
        EXPECT_TRUE(withoutMachineLines(readFile(path), encoding) ==
                    withoutMachineLines(expected, encoding))
            << stored;
    }
    // The option is shared by the whole process; left on, it would change the encoding of the
    // documents that later tests save.
    OptionDossier.International.Unicode = false;
}

TEST(SchematicFile, SavesALargeSchematicAsBeforeInEitherEncoding)
{
    // Lists this long are written in parts: the parts must join as one text would.
    constexpr int folios = 60;
    TSchema schema = largeSchematic(folios);
    // The digests cover the signatures, so the day and the user must not enter them.
    signAsStored(schema);
    for (const auto& [unicode, digest] :
         {std::pair{false, "a57728663a10c5600a1b302056b634aa8e83da5e39a77f6a5b28530efc21177c"},
          std::pair{true, "1e8675e7cf43adaa58ab8fd0ee27c266f93093e7c90503723999cf819844c7d0"}}) {
        OptionDossier.International.Unicode = unicode;
        const QString path = test::scratchPath("grand.kvs");
        writeSchematic(schema, path);
        // Taken out before hashing, or the digest would differ from one machine to the next.
        const QByteArray saved = withoutMachineLines(readFile(path), documentEncoding());
        EXPECT_EQ(QCryptographicHash::hash(saved, QCryptographicHash::Sha256).toHex().toStdString(),
                  digest);
    }
    OptionDossier.International.Unicode = false;
}

TEST(SchematicFile, ADocumentSavedInTheOldFormatWritesAllItsZonesSo)
{
    TSchema schema = everyKindSchematic();
    ASSERT_FALSE(schema.ListZt.empty() || schema.ListTab.empty());
    const TZoneTexte& zone = schema.ListZt[0];
    // A cell of a table holds a text zone of its own, which must follow the document's layout like
    // the zones of ListZt.
    const TZoneTexte& cell = schema.ListTab[0].ListCase.at(0).ZText;
    for (const auto layout :
         {FormatLigneZoneTexte::WithAttribute, FormatLigneZoneTexte::WithoutAttribute}) {
        schema.textZoneFormat = layout;
        const QStringList lines = schematicText(schema).split("\r\n");
        EXPECT_TRUE(lines.contains(toLine(ZoneLine{zone, layout})));
        EXPECT_TRUE(lines.contains(toLine(ZoneLine{cell, layout})));
    }
    // If both layouts gave the same line, the checks above could not tell which one was written.
    EXPECT_NE(toLine(ZoneLine{cell, FormatLigneZoneTexte::WithAttribute}),
              toLine(ZoneLine{cell, FormatLigneZoneTexte::WithoutAttribute}));
    EXPECT_EQ(TSchema().textZoneFormat, FormatLigneZoneTexte::WithAttribute);
}

TEST(SchematicFile, AnEmptySchematicIsItsFrameAlone)
{
    // Empty lines are dropped, so the indexes below count only lines that hold something.
    const QStringList lines = schematicText({}).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 30);
    EXPECT_EQ(lines[0], "<< Schéma Zarvel >>");
    EXPECT_EQ(lines.mid(9, 5).join(' '), "¤#Compteur¤ 0 ¤#NewCompteur¤ 0· ¤#Schema¤");
    EXPECT_EQ(lines.mid(15, 13).join(' '),
              "¤#Schema1¤ -1·-1·0· ¤#StyleNum¤ · ¤#Filtre¤ M,S,H· · 0· "
              "¤#LienXLS¤ 0·0·0· ·00· 0· ¤#ImageAP¤");
    EXPECT_EQ(lines[29], "¤#FIN¤");
}

TEST(SchematicFile, TheEarliestFilesLoad)
{
    const QString ruler = "1·1·500·1300·0·1·Arial·300·0·0·0·0·5·0·0·1·0·0·0·\n";
    // Builds the section of one folio: its mark, a line of settings with its index and name, two
    // rulers and an end mark.
    const auto folio = [&](const QString& index, const QString& name) {
        return "¤#Folio·" + index + "¤\n¤#Autre¤\n21000·29700·21000·29700·0·0·0·0·2·" + index +
               "·" + name + "·0·0·500·500·500·500·1·0·1·0·\n" + ruler + ruler + "¤#FIN¤\n";
    };
    // Numbers have a decimal comma and lines end with LF alone. The two wires differ only in their
    // fifth field, the folio: 1 exists, but 2 does not, since two folios are numbered 0 and 1.
    const TSchema schema = schematicFromText(
        "<< Schéma Vorrant >>\n¤#Version¤\n2·6·\n¤#Compteur¤\n7\n¤#Schema1¤\n63,5·31,75·0·\n"
        "¤#NombreFolio¤\n2·\n" +
        folio("0", "Un") + folio("1", "Deux") +
        "¤#FilBus¤\n0·0·800·0·1·1·20·0·0·\n0·0·800·0·2·1·20·0·0·\n¤#FIN¤\n");

    // The file states 2·6 under its version mark, yet 0.9 is the version kept here.
    EXPECT_EQ(schema.Dive0.Version, (FileVersion{0, 9}));
    EXPECT_EQ(schema.Compteur.Compteur, 7);
    EXPECT_EQ(schema.Dive1.Accro, 31.75);
    ASSERT_EQ(schema.folioCount(), 2);
    EXPECT_EQ(schema.folio(1).Nom, "Deux");
    EXPECT_EQ(schema.ListF.size(), 1) << "the other wire is on no folio";
}

TEST(SchematicFile, AHandWrittenUtf16FileLoadsItsAnnotationsAndWritesTheirLinesAgain)
{
    const QString stored = test::sourcePath("core/model/schematic/files/Annotations.kvs");
    ASSERT_EQ(EncodageFichier(stored), TextEncoding::Utf16);
    TSchema schema = readSchematic(stored);
    ASSERT_EQ(schema.folioCount(), 2);
    EXPECT_EQ(schema.folio(1).Nom, "Commande");
    EXPECT_EQ(std::tuple(schema.ListT.size(), schema.ListZt.size(), schema.ListZn.size(),
                         schema.ListDst.size(), schema.ListDat.size(), schema.ListDcb.size(),
                         schema.ListLo.size(), schema.ListTab.size()),
              std::tuple(1, 1, 1, 1, 1, 1, 1, 1));
    EXPECT_EQ(schema.ListT[0].Text[0], "Réglé à 5 Ω");
    EXPECT_EQ(schema.ListTab[0].CaseHG()->TexteExport('|'), "10 Ω|1 %");

    // The kind of a curve and the group of a drawing are not read back.
    const QStringList lines = schematicText(schema).split("\r\n");
    // Whole lines are compared, so a field lost, added or shifted shows even where the object read
    // looks right.
    for (const QString line :
         {"10·20·Réglé à 5 Ω·Client·1·6·Arial·250·90·255·1·14·2·0··2·tag·0·",
          "10·20·1·2·Arial·250·0·0·0·1·1·tag·un··",
          "10·20·1·0·Arial·300·0·255·0·10·1·www.a.example·0·0·un·www.b.example·",
          "100·200·300·400·2·1·255·20·0·0·1·16777215·0·0·",
          "0·0·900·0·5·450·-80·1·0·20·0·0·1·255·9 Ω·Arial·250·90·128·3·-1000·0·",
          "1·0·1·2·3·4·5·6·7·8·1·150·2·250·30·0·255·0·0·",
          "10·20·400·300·C:\\Plans\\a.png·0·1333·1·0·",
          "440·880·1·0·Arial·200·0·0·1·1·0··10 Ω·1 %·"})
        EXPECT_TRUE(lines.contains(line)) << qPrintable(line);

    TSchema saved = schema;
    saved.FileName = test::scratchPath("annotations.kvs");
    // Written in UTF-16 again, so the round trip stays in the encoding of the stored file.
    writeTextFile(saved.FileName, schematicText(saved), TextEncoding::Utf16);
    EXPECT_TRUE(readSchematic(saved.FileName) == schema);
}

TEST(SchematicFile, ManySymbolsReadSideBySideAsInTurnAndFailAtTheirFirstDamage)
{
    // Enough symbols that they are read in runs on several threads.
    TSchema schema = largeSchematic(60);
    // Guards the size of the sample: with too few symbols, the reading in runs would not be
    // exercised.
    ASSERT_GT(schema.ListS.size(), 2000);
    schema.FileName = test::scratchPath("grand.kvs");
    EcrireFichier(schema);
    TSchema read = readSchematic(schema.FileName);
    EXPECT_TRUE(read.ListS == schema.ListS);
    EXPECT_TRUE(read == schema);

    // The first damage in the file is the one told, whichever run reads it.
    const QStringList lines = readTextFile(schema.FileName).remove(u'\r').split(u'\n');
    const auto refusal = [&](std::initializer_list<int> spoiled) {
        QStringList damaged = lines;
        int first = 0;
        for (const int symbol : spoiled)
            first = first ? first : spoilSymbol(damaged, symbol);
        writeTextFile(schema.FileName, damaged.join(u'\n'), TextEncoding::Utf8);
        try {
            // The schematic is of no use here; the cast says that its result is dropped on
            // purpose.
            static_cast<void>(readSchematic(schema.FileName));
        } catch (const Error& error) {
            return std::pair(error.message(), first);
        }
        // Reached when nothing was refused: the empty message then fails the check on the line
        // number.
        return std::pair(QString(), first);
    };
    for (const auto& spoiled : {std::initializer_list<int>{100, 1900}, {1900, 2100}, {2100}}) {
        const auto [message, line] = refusal(spoiled);
        EXPECT_TRUE(message.contains(QString("igne %1:").arg(line))) << qPrintable(message);
    }
}

TEST(SchematicFile, DamageIsToldWithTheFileAndTheLine)
{
    // Among the cases are a letter in place of a number, a line too short, and a folio or symbol
    // count that cannot be.
    for (const QString damage :
         {"¤#Jonction¤\n1·x·0·20·", "¤#Jonction¤\n1·2·", "¤#Jonction¤\n1·2·-4·20·",
          "¤#Jonction¤\n1·2·0·20·99·", "¤#NombreFolio¤\n2000000000·", "¤#NombreSymbole¤\n-1·"}) {
        const QString message = refusalOf("bannière\n\n¤#Schema¤\n" + damage + "\n¤#FIN¤\n");
        EXPECT_TRUE(message.contains("essai.kvs") && message.contains("igne 5"))
            << qPrintable(damage + " -> " + message);
    }
    EXPECT_TRUE(refusalOf("Bonjour\n¤#Version¤\n2·6·\n").contains("n'est pas un schéma"));
    // A huge count of symbols is no error when none follow, and no symbol is made for it, whereas
    // -1 above is refused.
    EXPECT_TRUE(schematicFromText("¤#NombreSymbole¤\n2000000000·\n¤#FIN¤\n").ListS.empty());
}

TEST(SchematicFile, AFailedReadingLeavesTheSchematicAlone)
{
    TSchema schema = Sketch().junction({400, 400});
    const TSchema before = schema;
    schema.FileName = test::scratchPath("abîmé.kvs");
    // The stray "x" comes right after the mark of the logos, so the sections before it are read
    // without trouble. Nothing of them may reach the schematic once the reading fails.
    writeTextFile(schema.FileName,
                  schematicText(everyKindSchematic()).replace("¤#Logo¤", "¤#Logo¤\nx"),
                  TextEncoding::Utf16);
    EXPECT_THROW(LireFichier(schema), Error);
    // FileName was set after the copy was made, so this equality does not depend on it.
    EXPECT_TRUE(schema == before);
}

TEST(SchematicFile, ALostFolioIsReportedAndTheOthersKeepTheirObjects)
{
    const TSchema schema = Sketch(3).on(2).named("Dernier").junction({400, 400});
    ScriptedMessages messages;
    // Folios are told to the user from one: the folio of index 1, whose mark is removed below, is
    // named as 2.
    messages.expect("introuvables: \r2\r");
    const TSchema read = schematicFromText(schematicText(schema).remove("¤#Folio·1¤"));
    // The lost folio keeps its place in the count; otherwise the junction on folio 2 could point
    // at the wrong folio or past the end.
    ASSERT_EQ(read.folioCount(), 3);
    EXPECT_EQ(read.folio(read.ListJ[0].Folio).Nom, "Dernier");
}

TEST(SchematicFile, AFileCutShortIsRefusedWithItsLineOrOpenedWithAWarning)
{
    const QByteArray whole = readFile(shippedDocumentsFolder() + "zv-schema/Démarrage direct.kvs");
    std::vector<qsizetype> cuts;
    constexpr int lineStep = 10;
    for (qsizetype end = 0, line = 0; (end = whole.indexOf('\n', end) + 1) > 0;) {
        if (++line % lineStep == 0 && end < whole.size())
            cuts.push_back(end);
    }
    std::mt19937 random(cutSeed());
    constexpr int randomCuts = 12;
    for (int cut = 0; cut < randomCuts; ++cut)
        cuts.push_back(1 + qsizetype(random() % (whole.size() - 1)));

    const QString path = test::scratchPath("coupé.kvs");
    for (const qsizetype cut : cuts) {
        // Names the cut in any failure, since the same checks run for every one of them.
        SCOPED_TRACE("cut after byte " + std::to_string(cut));
        const QByteArray kept = whole.first(cut);
        writeFileAtomically(path, kept);
        const QString where = QString("ligne %1").arg(lastWholeLine(kept));
        // A new recorder for each cut, so that its list holds only the warnings of this reading.
        RecordedMessages messages;
        try {
            const TSchema schema = readSchematic(path);
            ASSERT_EQ(schema.readCutShort, (CutShort{path, lastWholeLine(kept)}));
            // Exactly one message must tell that the file is incomplete, and it must name the last
            // whole line.
            EXPECT_TRUE(messages.texts.filter("est incomplet").filter(where).size() == 1)
                << messages.texts.join("\n").toStdString();
        } catch (const Error& error) {
            // Refused or opened, the user gets the same two facts: the file is incomplete, and
            // where it stops.
            EXPECT_THAT(error.message().toStdString(),
                        testing::AllOf(testing::HasSubstr("est incomplet"),
                                       testing::HasSubstr(where.toStdString())));
        }
    }
    // The whole file must leave this empty, or every document would count as cut short.
    EXPECT_FALSE(
        readSchematic(shippedDocumentsFolder() + "zv-schema/Démarrage direct.kvs").readCutShort);
}

} // namespace quimbel
