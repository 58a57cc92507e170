#pragma once

namespace quimbel {

class FolioDocument;
class TFolio;

/// How many objects of the kinds that make up a title block.
struct TitleBlockCounts {
    int texts = 0;
    int drawings = 0;
    int pictures = 0;

    int total() const { return texts + drawings + pictures; }
};

TitleBlockCounts titleBlockCounts(const TFolio& folio);

/// The pictures of a folio, and those of its texts and drawings that no generator made.
TitleBlockCounts titleBlockCandidates(const FolioDocument& document, int folio);
/// Moves them into its title block, where each text is labelled with what it shows.
void mergeIntoTitleBlock(FolioDocument& document, int folio);

} // namespace quimbel
