#pragma once

#include <QString>

#include <functional>

namespace quimbel {

class FolioDocument;
class TFolio;
struct TOptionFusion;

/// How the dialog and the journal of a merge name the documents of one kind.
struct MergeWords {
    QString caption;
    QString document; ///< The page and the preview: "Schéma".
    QString filesTitle;
    QString filesNote;
    QString keepHeading;
    QString copyPictures;
    QString backgroundsTitle;
    QString backgroundsBox;
    QString symbolNames;
    QString renameNote; ///< Under the unique names; none when empty.
    QString cannotAdd;
    QString noneChosen;
    QString toAdd;
    QString adding;
    QString addFailed;
    QString pictureList;
    QString refreshing;
    QString copyingPictures;
};

/// What one kind of document does in a merge besides the shared steps.
struct MergeKind {
    MergeWords words;
    /// Whether a folio has a mounting plate that the user may take along.
    bool hasPlate = false;
    /// Appends the added document's symbols, whose folios come after the first `shift`.
    std::function<void(FolioDocument& target, const FolioDocument& added, int shift)> addSymbols;
    /// Copies what a folio of this kind holds besides the shared page layout and objects.
    std::function<void(TFolio& copy, const TFolio& source, const TOptionFusion& options)> copyFolio;
};

MergeKind schematicMerge();

} // namespace quimbel
