/*
 * Applies a list of link changes to a document and writes a journal entry for each. The kind of a
 * change decides its path: the numbering method's file is set directly, while pictures and linked
 * files go through ModifierLien, whose result is then listed by folio. Other kinds get only the
 * opening lines with the old and new path.
 */
#include "core/model/document/links/link_change.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/checks/linked_files.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/symbol/operations/descriptions.h"

namespace quimbel {

namespace {

QString folioLabel(const FolioDocument& document, int folio)
{
    return TexteFolio(document, folio, TCodeFormatFolio::f_space);
}

void reportRelinked(const FolioDocument& document, RelinkedObjects changed, const QString& newPath)
{
    // The parameter is taken by value, so sorting reorders this function's own selection, and
    // objects of the same folio keep their relative order.
    std::ranges::stable_sort(changed.pictures, {}, &TLogoQH::Folio);
    std::ranges::stable_sort(changed.symbols, {}, &TSymbole::Folio);
    if (!changed.pictures.empty()) {
        journal().Texte(tr("   Images concernées: "), clBlack, fsItalic);
        for (const TLogoQH* picture : changed.pictures)
            journal().Texte("   " + folioLabel(document, picture->Folio) + ": " + newPath);
    }
    if (!changed.symbols.empty()) {
        journal().Texte(tr("   Symboles concernés: "), clBlack, fsItalic);
        for (const TSymbole* symbol : changed.symbols)
            journal().Texte("   " + folioLabel(document, symbol->Folio) + ": " +
                            TexteInfo_sansGNF(*symbol, 5));
    }
}

void change(FolioDocument& document, const LinkChange& each)
{
    journal().Texte(each.oldPath, clBlack, fsBold);
    journal().Texte({tr("  Ancien lien: ") + each.oldPath, tr("  Nouveau lien: ") + each.newPath});
    switch (each.kind) {
    case TTypeObjet::toFichierSTN:
        // The document gives a null pointer when it has no numbering method to set; the journal
        // lines below do not depend on it.
        if (QString* numbering = document.numberingMethodFile())
            *numbering = each.newPath;
        journal().LigneVide();
        journal().Texte(tr("Fichier STN: "), clBlack, fsBold);
        journal().Texte({tr("Ancien lien: ") + each.oldPath, tr("Nouveau lien: ") + each.newPath});
        break;
    case TTypeObjet::toImage:
    case TTypeObjet::toFichierLie:
        // Only the paths are passed, not the kind, so a change of either kind reports both the
        // pictures and the symbols that ModifierLien gives back.
        reportRelinked(document, ModifierLien(document, each.oldPath, each.newPath), each.newPath);
        break;
    default:
        break;
    }
    journal().LigneVide();
}

} // namespace

int ModifierLiens(FolioDocument& document, const std::vector<LinkChange>& changes)
{
    for (const LinkChange& each : changes)
        change(document, each);
    // Counts the changes asked for, including one that found no object to re-point.
    return int(changes.size());
}

} // namespace quimbel
