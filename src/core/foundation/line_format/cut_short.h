#pragma once

#include <QString>

// A document ends with its own "¤#FIN¤". One that stops before it (a copy that stopped, a disk that
// filled, a file cut at any byte) is never read as if it were whole: a reader either refuses it or
// shows what it holds with a warning, and then asks before writing over it.

namespace quimbel {

class Error;

/// Where a document that lacks its end stops.
struct CutShort {
    QString path;
    int lastLine = 0; ///< The last whole line that the file holds, from 1.

    bool operator==(const CutShort&) const = default;

    /// "Le fichier ... est incomplet: il s'arrête à la ligne ..."
    QString message() const;
};

/// The refusal of a reader that cannot show a part of its document, with the reason it gave, if
/// any.
Error cutShortError(const CutShort& cut, const QString& cause = {});

/// The message of a reader that shows what was read.
void warnOfCutShort(const CutShort& cut);

/// The finding of the journal's report on the opening, so that it does not end in a success.
void journalCutShort(const CutShort& cut);

/// Whether to write a document over the file it was read from while that file was cut short.
bool confirmSavingOverCutShort(const CutShort& cut);

} // namespace quimbel
