/*
 * Adds to a text zone what is particular to a note: a status, a title and a look of its own. The
 * status is a plain index into the list of texts.
 */
#include "core/model/text/note.h"

#include "core/foundation/text/cutting.h"
#include "core/foundation/text/number_text.h"
#include "core/model/object/fonts.h"

namespace quimbel {

QStringList noteStatusTexts()
{
    return {tr("A EXAMINER"),  tr("A MESURER"),      tr("A CALCULER"),      tr("A FINIR"),
            tr("A TRAITER"),   tr("A TRANSMETTRE"),  tr("A VOIR"),          tr("A VERIFIER"),
            tr("A SUPPRIMER"), tr("A ANNULER"),      tr("URGENT"),          tr("TRES URGENT"),
            tr("IMPORTANT"),   tr("TRES IMPORTANT"), tr("ERREUR CRITIQUE"), tr("ERREUR GRAVE"),
            tr("REMARQUE"),    tr("NOTE"),           tr("EXPLICATION"),     tr("COMMENTAIRE")};
}

QString TexteStatutNote(int status)
{
    // `value` gives an empty text for a status outside 0 to 19, where indexing would fail.
    return noteStatusTexts().value(status);
}

TZoneNote::TZoneNote(int folio) : TZoneTexte(folio)
{
    // The base class is built first, so these settings replace its own.
    Police.Haut = 300;
    Police.Color = clRed;
}

void TZoneNote::visitFonts(const FontVisitor& visit)
{
    const auto nature = [] { return tr("Note"); };
    const auto info = [this] { return firstLine(); };
    visit({Police, nature, info, Pos});
}

std::optional<QString> TZoneNote::HasLienWeb() const
{
    const auto inTitle = ExtraireLienWeb(Note.Titre.Text);
    // A link in the title wins; the note's text is searched only when there is none.
    return inTitle ? inTitle : TZoneTexte::HasLienWeb();
}

QString TZoneNote::TexteInfo1() const
{
    // A single `arg` call replaces all the markers at once, so a "%4" typed in the title stays as
    // typed.
    return tr("Statut: %1, Vis.: %2, Titre: %3, Vis.: %4")
        .arg(QString::number(Note.Statut.Valeur),
             TexteBooleen(Note.Statut.Visible, BooleanWords::ON), Note.Titre.Text,
             TexteBooleen(Note.Titre.Visible, BooleanWords::ON));
}

} // namespace quimbel
