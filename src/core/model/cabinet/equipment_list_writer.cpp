/*
 * Builds the lines of an equipment list in one DocumentWriter, which is then either turned into
 * text or saved under a path. Both public functions go through listWriter, so the text and the
 * saved file have the same content. Each entry is checked for forbidden characters just before its
 * line is written; the check only feeds the journal and changes nothing in the entry.
 */
#include "core/model/cabinet/equipment_list_writer.h"

#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/line_format/document_writer.h"
#include "core/foundation/line_format/syntax.h"
#include "core/foundation/text/translate.h"

namespace quimbel {

namespace {

/// The texts of the line, with the words that the journal names them by.
std::vector<std::pair<QString, const QString*>> textFields(const TMkli& entry)
{
    // The pairs hold pointers into the entry, so they must not outlive it.
    return {{tr("Folio"), &entry.TexteFolio},
            {tr("Champ 1"), &entry.Champ.T1},
            {tr("Champ 2"), &entry.Champ.T2},
            {tr("Localisation"), &entry.Localisation},
            {tr("Dossier"), &entry.SymboleArmoire.Dossier},
            {tr("Fichier"), &entry.SymboleArmoire.Fichier},
            {tr("Taille"), &entry.Taille}};
}

/// The line writer puts the blanks; this says where.
void warnOfForbiddenCharacters(const TMkli& entry)
{
    for (const auto& [name, text] : textFields(entry)) {
        if (TexteSansCaractereInterdit(*text))
            continue;
        // An entry with two such texts gives two warnings, each with the field's label and the
        // text as it was before the replacement.
        JournalAvertissement(
            true, {entry.TexteInfo(1), name + ": \"" + *text +
                                           "\": " + tr("caractère interdit remplacé par un blanc") +
                                           " ( " + TexteCaracteresInterdits() + " )"});
    }
}

DocumentWriter listWriter(const std::vector<ListedEntry>& entries, const QString& templateName)
{
    DocumentWriter out(TextEncoding::Utf16);
    out.head(equipmentListKey);
    for (const ListedEntry& listed : entries) {
        warnOfForbiddenCharacters(listed.entry);
        out.line(MkliLine<const TMkli>{listed.entry, listed.indexed});
    }
    // Without a template name the head is left out too, not only the name.
    if (!templateName.isEmpty()) {
        out.head(equipmentTemplateKey);
        out.rawLine(templateName);
    }
    out.end();
    return out;
}

} // namespace

QString equipmentListText(const std::vector<ListedEntry>& entries, const QString& templateName)
{
    return listWriter(entries, templateName).text();
}

void EcrireListeMkli(const QString& path, const std::vector<ListedEntry>& entries,
                     const QString& templateName)
{
    listWriter(entries, templateName).save(path);
}

} // namespace quimbel
