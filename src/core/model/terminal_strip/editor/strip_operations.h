#pragma once

#include "core/model/terminal_strip/editor/link_restoring.h"
#include "core/model/terminal_strip/editor/strip_parameters.h"

#include <QStringList>

namespace quimbel {

/// The operations of the editor's tab "Avancé", each of which acts at once on the strip.
enum class StripOperation {
    renameTerminal,
    swapLevels,
    swapTerminals,
    swapLevelsBetween,
    reorder,
    numberByRank,
    report,
    deleteTerminal,
    deleteTerminals,
    deleteLevel,
    addLevels,
    appendTerminals,
    insertLevels,
    insertTerminals,
};

/// One operation and what the tab says of it. Designations are ranks of levels over the whole
/// strip, from 0; -1 is none.
struct OperationRequest {
    StripOperation kind = StripOperation::renameTerminal;
    QString caption; ///< Of its radio button.
    int first = -1;
    int second = -1;
    QString newNumber;
    bool swapSymbols = true;
    std::vector<int> futureOrder; ///< Terminal indices, for the reordering.
    QStringList futureLines;
    bool currentLeft = false; ///< Terminals are left in "Ordre actuel".
    bool removeLinks = true;
    bool removeSymbols = true;
    int count = 1;
    int levels = 1;
    int position = 1;
    bool addLinks = true;
    QString addLinksCaption;
    QString baseName;
};

/// Why an operation cannot run. A stop also closes the report with its summary.
struct OperationRefusal {
    QString message;
    QString box; ///< The warning shown.
    bool stop = false;

    explicit operator bool() const { return !message.isEmpty(); }
};

/// The level of a rank, or none.
TerminalLevel levelOfRank(const TBornier& strip, int rank);

/// Checked before anything changes.
OperationRefusal checkOperation(const TBornier& strip, const OperationRequest& request);
/// The question to ask first when the operation would leave the strip empty; empty otherwise.
QString emptyingQuestion(const TBornier& strip, const OperationRequest& request);
/// Terminals made by an addition or insertion, for the check of the split.
int addedTerminals(const OperationRequest& request);

/// What the operations work with, made when they start.
struct OperationContext {
    TSchema& schematic;
    TBornier* strip; ///< Null once the strip is deleted.
    TListEnrBorne initial;
    LinkEnds ends;
    StripLooks looks;
    bool recomputePositions = false;

    OperationContext(TSchema& schematic, TBornier& strip, StripLooks looks,
                     bool recomputePositions);
    void regenerate();
    void restoreLinks(const TListEnrBorne& records);
};

/// Runs a checked operation under its title, reporting to the journal. The schematic is under an
/// edit.
void runOperation(OperationContext& context, const OperationRequest& request);

/// Steps that follow the checks: the dimensions and options of the other tabs when they changed,
/// then the operation, between the strip's state before and after. Returns false when the strip
/// was deleted.
bool runEditorOperation(TSchema& schematic, TBornier& strip, const StripParameters& wanted,
                        const OperationRequest& request);

/// The strip leaves the schematic; the journal says so.
void SupprimerBornier(OperationContext& context);

// Each family of operations, in its own file.
void runRenaming(OperationContext& context, const OperationRequest& request);
void runSwap(OperationContext& context, const OperationRequest& request);
void runReordering(OperationContext& context, const OperationRequest& request);
void runRemoval(OperationContext& context, const OperationRequest& request);
void runAddition(OperationContext& context, const OperationRequest& request);

} // namespace quimbel
