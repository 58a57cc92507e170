/*
 * Takes one text at a time through a translation run. `translate` first lets `leftAsNoWords` hold
 * back what is not worth sending, then calls the request's own translation function and reports
 * the result to the progress callback, the workbook and the journal. The count and the
 * untranslatable list gather in the outcome. The request and the outcome are held by reference and
 * must outlive the translator.
 */
#include "core/model/document/translated_text.h"

#include "core/formats/workbook/workbook.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/style/font.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/translatable_text.h"

namespace quimbel {

namespace {

constexpr auto arrow = "--> ";

QString failureText()
{
    return tr("Erreur de traduction");
}

SheetCell textCell(const QString& text)
{
    return SheetCell{.text = text};
}

} // namespace

void TextTranslator::addRow(const QStringList& cells)
{
    // The workbook is optional; without one, rows are dropped.
    if (!request_.sheet)
        return;
    std::vector<SheetCell> row;
    for (const QString& cell : cells)
        row.push_back(textCell(cell));
    request_.sheet->appendRow(std::move(row));
}

// True means that the text has been reported and must not be sent.
bool TextTranslator::leftAsNoWords(const QString& text, const TextContext& context)
{
    if (!request_.choice.filterUntranslatable || EstTraduisible(text))
        return false;
    const QString shown = context.shownText.isEmpty() ? text : context.shownText;
    journal().Texte(context.name + ": " + shown + arrow + tr("Non traduisible"));
    addRow({context.word, context.name, context.position, shown, tr("Non traduisible")});
    outcome_.ListMNT.push_back({.Folio = context.folio,
                                .MotFR = shown,
                                .TypeObjet = context.word,
                                .Nom = context.name,
                                .Position = context.position});
    return true;
}

std::optional<QString> TextTranslator::translate(const QString& text, const TextContext& context)
{
    // The order matters for an empty text: with the filter on it is listed as untranslatable, with
    // the filter off it is passed over in silence.
    if (leftAsNoWords(text, context) || text.isEmpty())
        return std::nullopt;
    CompletionResult result = request_.translate(text);
    NettoyerReponseChatGPT(result.text);
    // Counts each text sent, failures included.
    ++outcome_.CtrTrad;
    if (request_.progress)
        request_.progress(result.error ? failureText() : text + " => " + result.text);
    const QString shown = context.shownText.isEmpty() ? text : context.shownText;
    // A failed text gets its row too, with the text of the failed result in the last column.
    addRow({context.workbookWord, context.name, context.position, shown, result.text});

    Journal& report = journal();
    if (result.error) {
        const QString line = context.failureLabel + shown;
        report.Texte(line + ": " + failureText(), context.redFailure ? clRed : clBlack,
                     context.redFailure ? fsBold : 0);
        report.Texte(result.text, clBlack, fsItalic);
        JournalAvertissement(true, {line, failureText()});
        return std::nullopt;
    }
    if (context.translationBelow) {
        report.Texte(context.successLabel + text);
        report.Texte(arrow + result.text);
    } else {
        // Success lines show the full text that was sent; `shownText` serves only the workbook and
        // the failures.
        report.Texte(context.successLabel + text + arrow + result.text);
    }
    return result.text;
}

void TextTranslator::translateInPlace(QString& text, const TextContext& context)
{
    if (const std::optional<QString> translation = translate(text, context))
        text = *translation;
}

} // namespace quimbel
