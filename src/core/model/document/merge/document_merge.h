#pragma once

#include "core/model/document/merge/merge_kind.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace quimbel {

class FolioDocument;

/// What becomes of the names of the added symbols.
enum class TNomSymboleFusion {
    Aucun,     ///< Kept; the clashes are reported.
    PrefixeEx, ///< "Ex-" goes in front of each.
    Unicite,   ///< Those that clash get a new free name on their designator.
};

struct TOptionFusion {
    bool GarderNom = false;       ///< Else "Ex-" goes in front of the added folios' names.
    bool GarderNumero = true;     ///< Else in front of their numbers, and folios are renumbered.
    bool CopierImages = false;    ///< Collects the added documents' pictures to copy beside it.
    bool SymbolesSupport = false; ///< Takes the added folios' background symbols.
    bool CopierSupport = false;   ///< Takes the added folios' mounting plates, where they have one.
    bool ControlerNumeros = true; ///< Reports the folio numbers that several folios bear.
    TNomSymboleFusion NomSymbole = TNomSymboleFusion::Aucun;
};

/// Reads a document of the target's kind; an Error when it cannot.
using DocumentReader = std::function<std::unique_ptr<FolioDocument>(const QString& path)>;

/// Appends the folios and objects of each file, in order, and tells the journal each step.
/// Every file is read first: when together they would take the document over the limit of folios,
/// nothing changes and that is an Error. A file that is missing or unreadable is reported and
/// passed over. Gives the picture files that the added documents name, each once, when asked to.
QStringList FusionnerSchemas(FolioDocument& target, const QStringList& files,
                             const TOptionFusion& options, const DocumentReader& read,
                             const MergeKind& kind = schematicMerge());

/// Copies the files into the folder and tells the journal. Another file of the same name already
/// there is replaced only when the user says so.
void copyMergedPictures(const QStringList& files, const QString& folder,
                        const MergeWords& words = schematicMerge().words);

} // namespace quimbel
