#pragma once

#include <QString>

namespace quimbel {

class EditScope;
class FolioDocument;
class TSymbole;

/// "Supprimer KM1 (Contacteur)": the question before a symbol is deleted, and its undo step.
QString deletionOf(const TSymbole& symbol);

/// Takes a symbol out of the document of an open edit, with the journal of the links that its
/// going frees. False when the user cancelled the question about a master's slaves: then nothing
/// changed.
bool removeSymbolWithJournal(const EditScope& edit, FolioDocument& document,
                             const TSymbole& symbol);

} // namespace quimbel
