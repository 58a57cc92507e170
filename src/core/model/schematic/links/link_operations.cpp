/*
 * Lists, rewrites or replaces the spreadsheet links in the objects of a scope. The three entry
 * points share one pattern: they write their captions, let ConcernedLinks visit the objects, and
 * handle each text through a reference into the object, so an assignment changes the visited
 * object itself. Each text is classified first, and that code decides whether it is described,
 * skipped, reported as an error or changed. A refused change leaves the text as it was and goes to
 * the journal's errors.
 */
#include "core/model/schematic/links/link_operations.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/line_format/syntax.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_text.h"
#include "core/model/schematic/links/concerned_links.h"
#include "core/model/schematic/links/link_workbooks.h"
#include "core/model/schematic/schematic.h"

namespace quimbel {
namespace {

// The default branch describes a link from its parsed parts, so `link` has to be filled by the
// analysis for those codes. The named cases do not read it.
QString kindText(TCodeTexte code, const TLienXLS& link)
{
    switch (code) {
    case TCodeTexte::tcNone:
        return tr("Texte - Non concerné");
    case TCodeTexte::tcChampBDD:
        return tr("Champ BDD - Non concerné");
    case TCodeTexte::tcExposant:
        return tr("Texte + Exposant - Non concerné");
    case TCodeTexte::tcIndice:
        return tr("Texte + Indice - Non concerné");
    case TCodeTexte::tcErreur:
        return tr("Erreur de syntaxe");
    default:
        return DecrireLienXLS(link) + ", " + tr("Composition") + ": " +
               TexteChampsLienXLS(link.SetData);
    }
}

// The analysis yields both the code and the parts, and the description needs the two from the same
// text.
QString kindOf(const QString& text)
{
    TLienXLS link;
    const TCodeTexte code = AnalyserCodeTexte(text, link);
    return kindText(code, link);
}

/// The line of a text that no operation touches; empty for a link, a plain text or an error.
QString untouchedKind(TCodeTexte code)
{
    switch (code) {
    case TCodeTexte::tcChampBDD:
    case TCodeTexte::tcExposant:
    case TCodeTexte::tcIndice:
        return kindText(code, {});
    default:
        return {};
    }
}

/// The common refusal of the characters that a document's lines cannot hold, on one line.
QString forbiddenCharactersLine()
{
    // The double breaks go first. In the other order "a\r\rb" would become "a", two spaces and "b"
    // instead of having a single space.
    return TexteCaracteresInterdits().replace("\r\r", " ").replace('\r', ' ');
}

// An object without a heading adds no line at all.
void writeHeading(const QStringList& heading)
{
    if (!heading.isEmpty())
        journal().Texte(heading, clBlack, fsBold);
}

// Writes the error twice: in red at the text's place in the journal, and among the important
// errors, where the folio and the longer label are needed to find the object again.
void reportSyntaxError(const LinkedText& text, const QString& folio, const QString& what)
{
    journal().Texte(text.label + ": " + tr("Erreur de syntaxe"), clRed, fsBold);
    JournalErreurImportante(true, {folio + ": " + text.errorLabel, what});
}

// Rewrites one link according to the requested change. It holds references only, so the schematic
// and the change must stay alive for the whole walk.
class Modifier {
public:
    Modifier(const TSchema& schema, const TModificationLienXLS& change)
        : schema_(schema), change_(change)
    {
    }

    void operator()(LinkedText& text) const
    {
        TLienXLS before;
        const TCodeTexte code = AnalyserCodeTexte(text.text, before);
        // Untouched kinds are named in the journal and left. A plain text gives an empty kind
        // here, is no syntax error either, and so drops out without a line at the link test below.
        if (const QString kind = untouchedKind(code); !kind.isEmpty())
            return journal().Texte(text.label + ": " + kind);
        if (code == TCodeTexte::tcErreur) {
            return reportSyntaxError(text, folioOf(text),
                                     text.label + ": " + tr("Erreur de syntaxe"));
        }
        if (!isSpreadsheetLink(code))
            return;

        // The change is made on a copy, so that a refusal can leave the link intact and both
        // reports can show the old text beside the new one.
        QString changed = text.text;
        const std::optional<TLienXLS> after = AppliquerModificationLienXLS(changed, change_);
        // Tested on the finished text, since a forbidden character may come in with any of the
        // replaced parts.
        if (!TexteSansCaractereInterdit(changed)) {
            JournalErreurImportante(true,
                                    {folioOf(text) + ": " + text.errorLabel,
                                     text.text + " --> " + changed, TexteCaracteresInterdits()});
            return;
        }
        // `before` was parsed ahead of the change, so the line can describe the old link and the
        // new one together.
        journal().Texte({text.label + ": " + text.text + " --> " + changed,
                         "   ( " + DecrireLienXLS(before) + ' ' + tr("devient") + ' ' +
                             DecrireLienXLS(*after) + " )"});
        text.text = changed;
    }

private:
    QString folioOf(const LinkedText& text) const
    {
        return TexteFolio(schema_, text.folio, TCodeFormatFolio::f_space);
    }

    const TSchema& schema_;
    const TModificationLienXLS& change_;
};

// Replaces links by position with cell values. Calling it is not const because its workbooks are
// cached as they are read; one instance serves a whole run, so a file named by many links is read
// once.
class Replacer {
public:
    Replacer(const TSchema& schema, const QString& workbookPath) : workbooks_(schema, workbookPath)
    {
    }

    void operator()(LinkedText& text)
    {
        TLienXLS link;
        const TCodeTexte code = AnalyserCodeTexte(text.text, link);
        if (const QString kind = untouchedKind(code); !kind.isEmpty())
            return journal().Texte(text.label + ": " + kind);
        if (code == TCodeTexte::tcErreur) {
            journal().Texte(text.label + ": " + tr("Erreur de syntaxe"), clRed, fsBold);
            JournalErreurImportante(true, {tr("Remplacement du lien XLS: ") + text.text + ": " +
                                           tr("Erreur lien XLS: Erreur de syntaxe")});
            return;
        }
        // Only these two codes go on to a lookup. Links by name, like plain texts, stay as they
        // are and get no line.
        if (code != TCodeTexte::tcLienXLSAbs && code != TCodeTexte::tcLienXLS_Autre)
            return;

        // The symbol matters for a link that names no file: its first linked file is tried before
        // the document's workbook.
        const LinkedCell cell = workbooks_.cell(link, text.symbol);
        if (!cell.fault.isEmpty())
            return reportFault(text, link, cell);
        // Unlike the breaking of the permanent link, which puts spaces in place of forbidden
        // characters, this refuses the whole value and keeps the link.
        if (!TexteSansCaractereInterdit(cell.value)) {
            return reportFault(
                text, link,
                {.file = cell.file, .fault = tr("Erreur lien XLS: ") + forbiddenCharactersLine()});
        }
        journal().Texte(
            {tr("Remplacement du lien XLS: ") + text.text + ' ' + tr("devient") + ' ' + cell.value,
             tr("( Fichier: ") + cell.file + " )"});
        journal().LigneVide();
        text.text = cell.value;
    }

private:
    // Reports the failure without touching the text, so the link can be replaced in a later run.
    // The cell supplies the file that was tried even when it was not found.
    static void reportFault(const LinkedText& text, const TLienXLS& link, const LinkedCell& cell)
    {
        JournalErreurImportante(true,
                                {tr("Remplacement du lien XLS: ") + text.text + ": " + cell.fault,
                                 DecrireLienXLS(link), tr("( Fichier: ") + cell.file + " )",
                                 text.label + ": " + cell.fault});
    }

    LinkWorkbooks workbooks_;
};

} // namespace

// Reads the texts without changing them. Every text gets a line, plain ones included, because
// kindOf has a wording for them too.
void JournalValeurLiensXLS(TSchema& schema, const LinkScope& scope)
{
    ConcernedLinks(schema, scope).forEach([](const ConcernedObject& object) {
        writeHeading(object.heading);
        for (const LinkedText& text : object.texts)
            journal().Texte(text.listed + " --> " + kindOf(text.text));
        journal().LigneVide();
    });
}

void ModifierLienXLS(TSchema& schema, const LinkScope& scope, const TModificationLienXLS& change,
                     const LinkModificationCaptions& captions)
{
    journal().SousTitre(tr("Modification des liens XLS"), captions.selectedCell);
    journal().Texte(tr("Données à modifier: "), clBlack, fsBold);
    journal().Texte({tr("Fichier: ") + TexteModeModificationXLS(change.ActionFi),
                     tr("Feuille: ") + TexteModeModificationXLS(change.ActionFe),
                     tr("Colonne: ") + TexteModeModificationXLS(change.ActionCo),
                     tr("Ligne: ") + TexteModeModificationXLS(change.ActionLi),
                     tr("Nom: ") + TexteModeModificationXLS(change.ActionNo), captions.objects,
                     captions.folios, captions.selectedCell});
    journal().LigneVide();

    const Modifier modify(schema, change);
    // Objects are headed by `modificationHeading` here, while the listing and the replacement use
    // `heading`.
    ConcernedLinks(schema, scope).forEach([&](ConcernedObject& object) {
        writeHeading(object.modificationHeading);
        for (LinkedText& text : object.texts)
            modify(text);
        journal().LigneVide();
    });
}

void RemplacerLiensXLS(TSchema& schema, const LinkScope& scope, const QString& workbookPath)
{
    journal().SousTitre(tr("Liaison XLS sur demande"), tr("Remplacement des liens XLS"));
    journal().Texte(tr("> Remplacement des liens XLS"), clBlack, fsBold);
    // The caller's scope is constant, so a copy has its cable choices cleared. ConcernedLinks
    // keeps a reference to it, so the copy must last until the walk ends.
    LinkScope replaced = scope;
    replaced.cables = {};
    Replacer replace(schema, workbookPath);
    QString lastFamily;
    ConcernedLinks(schema, replaced).forEach([&](ConcernedObject& object) {
        // The family heading is written only when it differs from the previous object's. Two
        // symbols followed by a text give two headings, one above the first symbol and one above
        // the text; this relies on the families being visited one after the other.
        if (object.familyHeading != lastFamily)
            journal().Texte(object.familyHeading, clBlack, fsBold);
        lastFamily = object.familyHeading;
        writeHeading(object.heading);
        if (object.symbol) {
            // Shows the file that serves those links of the symbol which name none.
            const QString file = object.symbol->LienExterne.Fichier1;
            journal().Texte(tr("Fichier (lié) 1: ") + (file.isEmpty() ? tr("(vide)") : file));
        }
        for (LinkedText& text : object.texts)
            replace(text);
    });
}

} // namespace quimbel
