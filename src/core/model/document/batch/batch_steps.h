#pragma once

// The steps that the batch changes of every kind of document share.

#include "core/model/document/generation_mode.h"

#include <QStringList>

#include <functional>

namespace quimbel {

class FolioDocument;

/// For a change that was chosen, the journal's line that announces it; gives `chosen`.
bool announceChange(bool chosen, const QString& line);

/// Runs `resize` when every symbol may change its size; otherwise says why not, in a message on
/// the document and in the journal on a preview, and the other changes go on.
void resizeOrRefuse(FolioDocument& document, const std::function<void()>& resize,
                    TModeGeneration mode, const QStringList& refusal);

/// Deletes the objects that lie outside their folio, on every folio, listing them in the journal.
void deleteObjectsOutsideAndReport(FolioDocument& document);

/// The font changes of the "Polices" page.
enum class FontChange { missing, sizes, all };

QString captionOf(FontChange change);

struct FontChoices {
    QString forMissing;
    QString forAll;
    bool withFolios = false; ///< The frames and title blocks take the new font too.

    /// The change with its font, as the question and the journal name it.
    QString describe(FontChange change) const;
};

void applyFontChange(FolioDocument& document, FontChange change, const FontChoices& choices);

} // namespace quimbel
