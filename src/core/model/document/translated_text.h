#pragma once

#include "core/model/document/translation_run.h"

// One text of a run: filtered, sent, journalled, put in the workbook and, on success, replaced.

namespace quimbel {

/// Where a text is and how the journal tells of it.
struct TextContext {
    QString word;         ///< The kind for the filter and the untranslatable list.
    QString workbookWord; ///< The kind for the workbook.
    QString name;
    QString position;
    int folio = 0;
    QString successLabel; ///< Before the text on a success line: "Texte: ".
    QString failureLabel; ///< Before the text on a failure line: "Texte ".
    bool redFailure = true;
    bool translationBelow = false; ///< The translation on a line of its own.
    QString shownText;             ///< In the workbook and the failure lines, when not the text.
};

class TextTranslator {
public:
    TextTranslator(const TranslationRequest& request, TranslationOutcome& outcome)
        : request_(request), outcome_(outcome)
    {
    }

    /// The translation when it succeeded; the text is then to be replaced by it.
    std::optional<QString> translate(const QString& text, const TextContext& context);
    /// Translates the text in place.
    void translateInPlace(QString& text, const TextContext& context);

private:
    bool leftAsNoWords(const QString& text, const TextContext& context);
    void addRow(const QStringList& cells);

    const TranslationRequest& request_;
    TranslationOutcome& outcome_;
};

} // namespace quimbel
