#pragma once

#include <functional>

// Pages that write files from a document. Their buttons act at once, and close nothing.

namespace quimbel {

class EditorHost;
class Form;
class FormDialog;

/// Saves every placed symbol as a library file. The journal is shown afterwards when a file could
/// not be written, or when `showJournal` says so; without it, always.
void addSymbolExport(const Form& page, EditorHost& host, std::function<bool()> showJournal = {});

/// A picture of each chosen folio. The journal is shown afterwards if `showJournal` says so.
void addPngExport(const Form& page, EditorHost& host, FormDialog& dialog,
                  std::function<bool()> showJournal);

} // namespace quimbel
