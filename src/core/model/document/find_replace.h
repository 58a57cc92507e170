#pragma once

#include "core/model/object/folio_set.h"
#include "core/model/object/text_slot.h"

#include <QStringList>

namespace quimbel {

class FolioDocument;
struct Worksheet;

struct TOptionChercherRemplacer {
    TReplaceFlags flags{.all = false, .ignoreCase = false};
    bool wholeWord = false;    ///< Takes a text only where the searched one stands between spaces.
    bool exactContent = false; ///< Takes a text only when it is the searched one, in any case.
};

/// Where to replace: the folios, and the kinds of object by their keys (text_walk.h).
struct FindReplaceScope {
    TSetFolio folios;
    QStringList kinds;
};

/// Whether a content is taken for a searched text.
bool TexteTrouve(const QString& wanted, const QString& content,
                 const TOptionChercherRemplacer& options);

/// Replaces `wanted` by `replacement` in the texts that the options take. Gives how many texts
/// changed.
int PasseChercherRemplacer(FolioDocument& document, const FindReplaceScope& scope,
                           const QString& wanted, const QString& replacement,
                           const TOptionChercherRemplacer& options);

/// One pass for each row of the sheet, column A replaced by column B, with a line of the journal
/// for each; a row without both cells, or with an empty A, is a warning and changes nothing.
void ChercherRemplacerTableau(FolioDocument& document, const FindReplaceScope& scope,
                              const Worksheet& sheet, const TOptionChercherRemplacer& options);

} // namespace quimbel
