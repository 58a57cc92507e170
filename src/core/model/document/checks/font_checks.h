#pragma once

#include "core/model/object/folio_set.h"

#include <QString>

// A document is also a set of `Fonts`: the other operations on them are in object/fonts.h.

namespace quimbel {

class FolioDocument;

/// With `withFolios`, the frames, title blocks and background symbols too.
void RemplacerToutesPolices(FolioDocument& document, const QString& name, bool withFolios);

struct FontCheck {
    bool EffacerJournal = false;
    bool ShowMessage = false;
    bool Avertissement = true; ///< Missing fonts count as a warning of the journal.
    bool ShowFileName = false; ///< At the start of the message,
    QString InfoSup = {};      ///< and this at its end.
};

/// Tells the journal which fonts of these folios are not installed, and where they are used.
void VerifierPolice(const FolioDocument& document, const TSetFolio& folios,
                    const FontCheck& check = {});
/// Replaces the missing fonts of the whole document, and says so in the journal.
void RemplacerPoliceAbsTjs(FolioDocument& document, const QString& name);
/// Lists in the journal the objects whose font is missing or not set. Gives how many.
int InformerPoliceAbsente(const FolioDocument& document);

} // namespace quimbel
