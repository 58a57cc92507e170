/*
 * Exercises the checks made on a whole schematic: objects off the page, linked pictures and
 * drawings, and absent fonts. Each test starts from a fresh schematic with one object of many
 * kinds, damages it, queues the answers to the questions it expects, and runs a check. Results are
 * then read in three places: the schematic itself, the journal page and the journal's count of
 * points to verify.
 */
#include "core/foundation/files/text_file.h"
#include "core/foundation/journal/html.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/document/checks/font_checks.h"
#include "core/model/document/checks/linked_files.h"
#include "core/model/document/checks/outside_folio.h"
#include "core/model/schematic/file/schematic_file.h"
#include "support/foundation/scripted_messages.h"
#include "support/foundation/test_environment.h"
#include "support/model/every_kind_schematic.h"
#include "support/model/sketch.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace quimbel {

class DocumentChecks : public testing::Test {
protected:
    // The file name is set before the report begins because the report is opened under that name.
    // It also places the document in the scratch folder, where the picture and drawing checks look
    // for lost files.
    DocumentChecks()
    {
        schema.FileName = test::scratchPath("pompe.kvs");
        beginJournalReport(schema.FileName, "Essai");
    }

    // The journal page is HTML, so the wanted text is escaped the same way before the search;
    // accents or angle brackets would otherwise be missed.
    static bool journalSays(const QString& text)
    {
        return journal().page().contains(EchapperHTML(text));
    }

    TSchema schema = everyKindSchematic();
    ScriptedMessages messages;
};

TEST_F(DocumentChecks, ObjectsOffThePageAreListedAndRemovedOnlyOnRequest)
{
    const TSetFolio all = TSetFolio::all(3);
    EXPECT_EQ(ObjetHorsFolio(schema, all, {}), OutsideChoice::NoneFound);

    // One wire now ends far to the right at x 40000 and one symbol sits 20000 lower. The listing
    // should hold three lines: the folio heading, the symbol and the wire.
    schema.ListF.push_back({{1000, 1000}, {40000, 1000}, 1});
    schema.ListS[0].Deplacer({0, 20000});
    const QStringList lines = ObjetHorsFolio(schema, 1);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "FOLIO 02: ");
    EXPECT_TRUE(lines[1].startsWith("- Symbole: Folio 02 - "));
    EXPECT_TRUE(lines[2].startsWith("- Conducteur: "));

    // Two objects, whatever the heading line of their folio.
    const TSchema before = schema;
    // Answers are used up in the order queued, one for each of the three calls below: Cancel, No,
    // then Yes.
    messages.expect("folios ( 2 )", Answer::Cancel).expect("", Answer::No).expect("", Answer::Yes);
    EXPECT_EQ(ObjetHorsFolio(schema, all, {}), OutsideChoice::Cancelled);
    EXPECT_EQ(ObjetHorsFolio(schema, all, {}), OutsideChoice::Kept);
    // Neither Cancel nor No may touch the document, so one comparison after both calls covers
    // them.
    EXPECT_TRUE(schema == before);
    EXPECT_EQ(ObjetHorsFolio(schema, all, {}), OutsideChoice::Removed);
    EXPECT_EQ(schema.ListF.size(), before.ListF.size() - 1);
    // Removing the symbol moved off the page must also leave no other symbol marked as its master
    // or slave.
    EXPECT_TRUE(std::ranges::none_of(schema.ListS, &TSymbole::IsMaitreOrEsclave));
}

TEST_F(DocumentChecks, PicturesAreFoundAgainBesideTheDocument)
{
    // The stored folder does not hold the picture and the stored name differs in case from the one
    // expected below. The check must swap in the document's own folder and end with danger.png.
    schema.NewImageAP.Fichier = schema.ListLo[0].Fichier = "C:\\Images\\Danger.png";
    schema.NewImageAP.Visible = true;
    VerifierFichierNewImageAP(schema);
    VerifierFichierImage(schema);
    EXPECT_EQ(schema.NewImageAP.Fichier, test::scratchPath("danger.png"));
    EXPECT_TRUE(schema.NewImageAP.Visible && schema.NewImageAP.FichierValide);
    EXPECT_TRUE(journalSays("Tous les fichiers images sont présents"));
    EXPECT_EQ(NombrePointsAVerifier(), 0);
}

TEST_F(DocumentChecks, LostPicturesAreReported)
{
    schema.NewImageAP.Fichier = schema.ListLo[0].Fichier = "C:\\Images\\perdue.png";
    schema.NewImageAP.Visible = true;
    messages.expect("Nombre de fichiers images introuvables: 1");
    // A lost background picture is hidden by this first check. The second call counts one missing
    // picture in its message, yet the journal ends with two points to verify after both.
    VerifierFichierNewImageAP(schema);
    VerifierFichierImage(schema, {.ShowListe = true});
    EXPECT_FALSE(schema.NewImageAP.Visible);
    EXPECT_TRUE(journalSays("Liste des fichiers images absents ( 1 ) : "));
    EXPECT_EQ(NombrePointsAVerifier(), 2);
}

TEST_F(DocumentChecks, AnUndecodablePictureIsReportedAndTheDocumentStillOpens)
{
    const QString damaged = test::scratchPath("abîmée.jpg");
    // The file exists and has a picture's extension, but its content cannot be decoded. This
    // separates an invalid picture from an absent one.
    writeFileAtomically(damaged, "\xFF\xD8\xFF\xE0 la suite manque");
    schema.ListLo[0].Fichier = damaged;
    schema.NewImageAP.Fichier = damaged;
    schema.NewImageAP.Visible = true;
    EcrireFichier(schema);

    TSchema opened = readSchematic(schema.FileName);
    ASSERT_EQ(opened.ListLo.size(), schema.ListLo.size());
    EXPECT_FALSE(opened.ListLo[0].FichierValide);
    EXPECT_FALSE(opened.NewImageAP.FichierValide);
    // Comparing the text form of both documents shows that reading a bad picture loses none of the
    // saved data, its path included.
    EXPECT_EQ(schematicText(opened), schematicText(schema));

    // A file that exists but cannot be decoded is still counted with the pictures not found; the
    // journal gives the difference.
    messages.expect("Nombre de fichiers images introuvables: 1");
    VerifierFichierImage(opened);
    EXPECT_TRUE(journalSays("Fichier image non valide"));
    EXPECT_TRUE(journalSays(damaged));
}

TEST_F(DocumentChecks, BackgroundDrawingsAreRelinkedAsTheUserAnswers)
{
    const QString found = test::scratchPath("plan.dxf");
    // The temporary QFile closes at the end of this statement and leaves an empty plan.dxf. Its
    // presence under the right name is enough for it to be proposed.
    ASSERT_TRUE(QFile(found).open(QIODevice::WriteOnly));
    const QString lost = "D:\\plan.dxf";
    // Each run puts the lost path back on all folios first, because the run before has changed or
    // emptied it.
    const auto filesAfter = [&](Answer answer, bool tick) {
        for (TFolio& folio : schema.ListFo) {
            folio.DxfDwgAP.Visible = true;
            folio.DxfDwgAP.Fichier = lost;
        }
        messages.expect("Voulez vous utiliser ce fichier", answer, tick);
        VerifierFichierDxfDwgAP(schema);
        return std::pair(schema.folio(0).DxfDwgAP.Fichier, schema.folio(1).DxfDwgAP.Fichier);
    };
    // A ticked Yes relinks both folios from a single answer. An unticked Yes relinks the first and
    // leaves the second on its lost path, and No empties both.
    EXPECT_EQ(filesAfter(Answer::Yes, true), std::pair(found, found));
    EXPECT_EQ(filesAfter(Answer::Yes, false), std::pair(found, lost));
    EXPECT_EQ(filesAfter(Answer::No, false), std::pair(QString(), QString()));
}

TEST_F(DocumentChecks, MissingFontsAreListedThenReplaced)
{
    EXPECT_EQ(InformerPoliceAbsente(schema), 0);
    // One font name that is not installed and one empty name make the two absent fonts counted
    // below.
    schema.ListN[0].Police.Nom = "Introuvable";
    schema.folio(1).LCartoucheTex[0].Police.Nom.clear();

    messages.expect("Nombre de polices absentes: 2");
    VerifierPolice(schema, TSetFolio::all(3), {.ShowMessage = true});
    EXPECT_TRUE(journalSays("Police absente: Introuvable"));
    EXPECT_TRUE(journalSays("Police non définie [vide]"));

    // Replacing by a font that is itself absent cures nothing: the journal says so and the count
    // stays at 2.
    RemplacerPoliceAbsTjs(schema, "Autre introuvable");
    EXPECT_TRUE(journalSays("Cette police est absente."));
    EXPECT_EQ(InformerPoliceAbsente(schema), 2);
    // One absent font outlasts this call with false as its last argument; replacing the absent
    // fonts by Arial then brings the count to 0.
    RemplacerToutesPolices(schema, "Arial", false);
    EXPECT_EQ(InformerPoliceAbsente(schema), 1);
    RemplacerPoliceAbsTjs(schema, "Arial");
    EXPECT_EQ(InformerPoliceAbsente(schema), 0);
}

TEST_F(DocumentChecks, MissingFontsAreNamedOnceInTheOrderFoundHoweverManyObjects)
{
    // Enough texts for the walk to be cut into several parts, the names spread across them.
    constexpr int textCount = 20000;
    Sketch sketch(3);
    for (int index = 0; index < textCount; ++index)
        sketch.on(index % 3).text("a", {3000, 3000});
    TSchema many = sketch;
    many.FileName = schema.FileName;
    // Each entry gives a text's index, its font and its folio. Only folios 0 and 1 are checked, so
    // the B at 5000 is passed over and the order found is c at 100, A at 7000, B at 12000. That
    // order is not alphabetical, which would expose a list sorted by name or joined in the wrong
    // order.
    const std::vector<std::tuple<int, QString, int>> fonts{
        {100, "absente c", 0},  {5000, "Absente B", 2},  {7000, "Absente A", 1},
        {9000, "Absente C", 0}, {12000, "Absente B", 1}, {19999, "Absente D", 2}};
    for (const auto& [index, name, folio] : fonts) {
        many.ListT[index].Police.Nom = name;
        many.ListT[index].Folio = folio;
    }

    VerifierPolice(many, {0, 1}, {.Avertissement = false});
    const QString page = journal().page();
    const qsizetype list =
        page.indexOf(EchapperHTML(QStringLiteral("Liste des polices absentes: ")));
    // The page goes on with a list of objects that could name the same fonts again, so the search
    // is cut off where that list begins.
    const QString listed = page.mid(list, page.indexOf("Liste des objets", list) - list);
    EXPECT_TRUE(journalSays("Nombre de polices absentes: 3"));
    const qsizetype c = listed.indexOf("absente c");
    const qsizetype a = listed.indexOf("Absente A");
    const qsizetype b = listed.indexOf("Absente B");
    // A missing name gives -1, so the chain of comparisons also proves that all three names were
    // found.
    EXPECT_TRUE(c > 0 && c < a && a < b) << listed.toStdString();
    EXPECT_FALSE(listed.contains("Absente C")) << "the first spelling stands for all";
    EXPECT_FALSE(listed.contains("Absente D")) << "not on these folios";
}

} // namespace quimbel
