/*
 * Turns the numeric code of a field into the text it shows. `TexteChampDyn` computes the fields
 * that follow the document, and `ActualiserTexteChamp` writes them into `Text[0]`; creation and
 * revision dates are instead stamped by `TexteChampStat` at chosen moments, and a refresh leaves
 * them as they are. Each function covers both the texts of the folios, in `document.ListT`, and
 * those of the title blocks, in `LCartoucheTex`, unless it is given one list or is meant for title
 * blocks alone.
 */
#include "core/model/document/field_text.h"

#include "core/foundation/files/file_names.h"
#include "core/foundation/program/identity.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/number_text.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/text/field_codes.h"

#include <array>

namespace quimbel {

namespace {

/// The first code of each run of fields.
enum FieldRun {
    // A run ends where the next begins, and the code less the start of its run is the `form` that
    // the functions below receive: 16 is form 2 of the creation date. The tests by `<` need the
    // values to stay in rising order.
    folioNumberFields = 0, // On one, two and three digits.
    folioCountFields = 3,  // The same.
    folioNameField = 6,
    todayFields = 7, // Day, month, year, then time.
    fileNameFields = 11,
    creationDateFields = 14,
    editingTimeField = 17,
    revisionDateFields = 18,
    connectedDeviceField = 21,
    lastRevisionFields = 22,
    nextFolioFields = 27, // The three numbers, then the name.
    previousFolioFields = 31,
    signatureFields = 35, // Drawn, checked, approved.
    pageSizeFields = 38,
    firstFolioField = 40,
    lastFolioField = 41,
    backgroundFileFields = 42,
    // One past the last fixed code, not a field itself.
    fixedFieldCount = 45,
};

QString dateField(int form, const QDateTime& now)
{
    // The `h` between the hours and the minutes is quoted, or Qt would read it as another hour.
    // Only today's run reaches the fourth pattern; the creation and revision runs have three
    // codes.
    constexpr std::array patterns{"dd/MM/yyyy", "MM/yyyy", "yyyy", "HH'h'mm"};
    return now.toString(patterns.at(form));
}

QString folioNumberField(const FolioDocument& document, int folio, int form)
{
    // Form 0 takes the plain number, while forms 1 and 2 ask for 2 and 3 digits.
    return form == 0 ? NumeroFolio(document, folio) : NumeroFolioFormat(document, folio, form + 1);
}

// Accepts a folio that does not exist, such as -1 before the first one, and shows a dash for it.
QString neighbourField(const FolioDocument& document, int folio, int form)
{
    constexpr int nameForm = 3;
    if (!document.FolioValide(folio))
        return " - ";
    return form == nameForm ? document.folio(folio).Nom : folioNumberField(document, folio, form);
}

QString fileNameField(const QString& path, int form)
{
    return form == 0 ? path : form == 1 ? fileNameOf(path) : NomFichierSansExtension(path);
}

QString lastRevisionField(const FolioDocument& document, int form)
{
    const int count = document.ListRev.size();
    // Must come before `back()`, which is undefined on an empty list.
    if (count == 0)
        return tr("Aucune révision");
    const TRevision& last = document.ListRev.back();
    const std::array texts{document.RevLe ? NumeroEnLettres(count) : QString::number(count),
                           TexteDeuxChiffres(count), last.Date, last.Auteur, last.Objet};
    // Codes 22 to 26 give forms 0 to 4: code 25, for one, is form 3, the author.
    return texts.at(form);
}

// Gives a reference into the folio itself: read-only for a constant folio, writable for
// `ModifierCartouche`. The array is local but holds only pointers, so the reference outlives it.
auto& signatureOf(auto& folio, int code)
{
    auto& names = folio.InfoRevision;
    const std::array signatures{&names.DessinerPar, &names.VerifierPar, &names.ApprouverPar};
    return *signatures.at(code - signatureFields);
}

/// The fields from `nextFolioFields` on.
QString sheetField(const FolioDocument& document, int code, int folio)
{
    if (code < previousFolioFields)
        return neighbourField(document, folio + 1, code - nextFolioFields);
    if (code < signatureFields)
        return neighbourField(document, folio - 1, code - previousFolioFields);
    // Needs no current folio, so it is answered before the folio is looked up.
    if (code == firstFolioField || code == lastFolioField)
        return NumeroFolio(document, code == firstFolioField ? 0 : document.folioCount() - 1);

    const TFolio* sheet = document.GetFolio(folio);
    if (!sheet)
        return {};
    if (code < pageSizeFields)
        return signatureOf(*sheet, code);
    // Codes 40 and 41 have already been answered, which leaves 38 and 39 for the page size and 42
    // to 44 for the background file.
    return code < backgroundFileFields ? sheet->TexteDimension(code)
                                       : sheet->TexteChampDynDxfDwgAP(code);
}

void refreshFields(const FolioDocument& document, TTexte& text, int folio, const QDateTime& now)
{
    if (text.IsChamp())
        text.Text[0] = TexteChampDyn(document, text, text.IndexChamp, folio, now);
}

void stampDates(TListTexte& texts, bool (*concerns)(int code))
{
    for (TTexte& text : texts) {
        // The code alone selects the texts, and the date they showed is replaced.
        if (concerns(text.IndexChamp))
            text.Text[0] = TexteChampStat(text, text.IndexChamp);
    }
}

void stampDates(FolioDocument& document, bool (*concerns)(int code))
{
    stampDates(document.ListT, concerns);
    for (TFolio* folio : document.folios().all())
        stampDates(folio->LCartoucheTex, concerns);
}

// In a title block text, `Text[1]` is the label and `Text[0]` what is shown. Every text with that
// label is changed, in all the folios.
void forEachLabelled(FolioDocument& document, const QString& label, const auto& change)
{
    for (TFolio* folio : document.folios().all()) {
        for (TTexte& text : folio->LCartoucheTex) {
            if (TextesEgaux(text.Text[1], label))
                change(*folio, text);
        }
    }
}

} // namespace

QString TexteChampDyn(const FolioDocument& document, const TTexte& text, int code, int folio,
                      const QDateTime& now)
{
    // These codes are outside the fixed ones, so they must be caught before the range test below.
    if (code >= firstFolioNameField && code <= firstFolioNameField + maxFolioCount)
        return TexteNomFolio(document, code - firstFolioNameField);
    if (code < 0 || code >= fixedFieldCount)
        return NomEditeur();
    if (code < folioCountFields)
        return folioNumberField(document, folio, code - folioNumberFields);
    // Code 5 asks for the number of folios on 5 - 3 + 1 = 3 digits.
    if (code < folioNameField)
        return TexteNumeroFormat(document.folioCount(), code - folioCountFields + 1);
    if (code == folioNameField)
        return TexteNomFolio(document, folio);
    if (code < fileNameFields)
        return dateField(code - todayFields, now);
    if (code < creationDateFields)
        return fileNameField(document.FileName, code - fileNameFields);
    // Has to stand before the next test, which would also catch code 17 and freeze the editing
    // time.
    if (code == editingTimeField)
        return FormaterDuree(document.Compteur.Compteur);
    // What is left below 22 is the creation dates, the revision dates and the connected device:
    // they keep their present text.
    if (code < lastRevisionFields)
        return text.Text[0];
    if (code < nextFolioFields)
        return lastRevisionField(document, code - lastRevisionFields);
    return sheetField(document, code, folio);
}

QString TexteChampStat(const TTexte& text, int code, const QDateTime& now)
{
    if (isCreationDateField(code))
        return dateField(code - creationDateFields, now);
    if (isRevisionDateField(code))
        return dateField(code - revisionDateFields, now);
    return code == connectedDeviceField ? text.Text[0] : NomEditeur();
}

void ActualiserTexteChamp(FolioDocument& document)
{
    // Read once, so that all the fields show the same moment even if the minute changes during the
    // loop.
    const QDateTime now = QDateTime::currentDateTime();
    for (TTexte& text : document.ListT)
        refreshFields(document, text, text.Folio, now);
    for (int folio = 0; folio < document.folioCount(); ++folio) {
        for (TTexte& text : document.folio(folio).LCartoucheTex)
            refreshFields(document, text, folio, now);
    }
}

// Refreshes the fields placed on this folio only. Those of other folios that quote it, such as the
// name of the next folio, keep their old text until they are refreshed too.
void ActualiserTexteChamp(FolioDocument& document, int folio)
{
    const QDateTime now = QDateTime::currentDateTime();
    for (TTexte* text : document.ListT.onFolio(folio))
        refreshFields(document, *text, folio, now);
    for (TTexte& text : document.folio(folio).LCartoucheTex)
        refreshFields(document, text, folio, now);
}

void ActualiserTexteChamp_Actualisable(FolioDocument& document)
{
    stampDates(document, isRevisionDateField);
}

void ActualiserTexteChamp_DateDeCreation(FolioDocument& document)
{
    stampDates(document, isCreationDateField);
}

void ActualiserTexteChamp_DateDeCreation(TListTexte& texts)
{
    stampDates(texts, isCreationDateField);
}

int NbChampDateDeCreation(const FolioDocument& document)
{
    int count = document.ListT.NbChampDateDeCreation();
    for (const TFolio* folio : document.folios().all())
        count += folio->LCartoucheTex.NbChampDateDeCreation();
    return count;
}

void ModifierCartouche(FolioDocument& document, const QString& label, const QString& newText)
{
    forEachLabelled(document, label, [&](TFolio& folio, TTexte& text) {
        text.Text[0] = newText;
        // The name is also stored in the folio. Without this, the next refresh would read the old
        // name there and put it back.
        if (text.IndexChamp >= signatureFields && text.IndexChamp < pageSizeFields)
            signatureOf(folio, text.IndexChamp) = newText;
    });
}

void ModifierCartouche(FolioDocument& document, const QString& label, int newHeight)
{
    forEachLabelled(document, label, [&](TFolio&, TTexte& text) { text.Police.Haut = newHeight; });
}

} // namespace quimbel
