#pragma once

#include "core/model/cabinet/equipment_list.h"
#include "core/model/cabinet/views/view_placement.h"

// Bringing an equipment-list file into a cabinet: the first import, or the merge of a newer list
// with the one that the cabinet already holds. Everything goes to the journal.

namespace quimbel {

class TArmoire;

/// How a newer list joins the one that the cabinet holds.
enum class MkliMerge {
    reportOnly = 0,  ///< Nothing is read: the final report alone.
    firstImport = 1, ///< The cabinet held none: the file becomes its list, nothing placed.
    addAll = 10,     ///< Every entry of the file is appended.
    addNew = 20,     ///< Only the entries that the list lacks.
    synchronise = 30 ///< Those, and the entries that the file lacks go.
};

struct MkliImport {
    MkliMerge merge = MkliMerge::firstImport;
    /// With `synchronise`: mounted symbols that no entry names are deleted too.
    bool withMounted = false;
    QString mergeTitle;  ///< The update dialog's caption and heading, for the journal.
    QString mergeLabel;  ///< The chosen method's label and caption.
    QString mountedText; ///< The caption of the option on mounted symbols.
};

/// What an import did.
struct MkliImportResult {
    int added = 0;        ///< Entries that it added to the list.
    int unplaceable = 0;  ///< Entries of the whole list that cannot be placed.
    int removed = 0;      ///< Entries that it took out.
    int removedViews = 0; ///< Mounted symbols that it deleted.
};

/// Reads and checks the whole file before the cabinet changes: a damaged line is an Error that
/// names the file and the line, and leaves the cabinet as it was. The library's sub-folders are
/// gathered once.
MkliImportResult importEquipmentList(TArmoire& cabinet, const QString& path,
                                     const MkliImport& import, const ViewLibraries& libraries);

/// Checks that each entry can be placed, in the journal; gives the number that cannot, whose
/// descriptions go to `unplaceable`.
int NbSymbolesNonValide(TListMkli& list, const ViewLibraries& libraries,
                        const ViewIndex& subFolders, QStringList& unplaceable);

/// The journal's record of the template that a received list's cabinet was made from.
void reportTransferTemplate(TSourceMkmo source, bool templateOption, const QString& templatePath);

} // namespace quimbel
