#pragma once

#include "core/formats/online/completion_service.h"
#include "core/model/object/folio_set.h"

#include <QStringList>

#include <array>
#include <functional>
#include <vector>

// A machine translation of a document's texts, text by text, reported to the journal. The texts
// are found by the one text walk, kind by kind; each program hands in the kinds of its own.

namespace quimbel {

class FolioDocument;
struct Worksheet;

/// A kind of text placed on a folio that a program has besides the shared ones: the schematic's
/// wire numbers. Its texts are translated one by one.
struct TranslatedKind {
    QString key;  ///< Of the text walk.
    QString word; ///< For the journal, the workbook and the untranslatable list: "Numéro".
};

inline constexpr int translatedFieldCount = 8;

/// What a run translates, and how.
struct TranslationChoice {
    std::array<bool, translatedFieldCount> fields{true, true};
    bool makerName = false;
    bool makerRef1 = false;
    bool makerRef2 = false;
    bool comment = false;
    bool texts = false;
    bool textZones = false;
    /// Keys of the program's own kinds, in the order of their boxes.
    QStringList ownKinds;
    bool tables = false;
    bool folioNames = false;
    bool titleBlocks = false;

    bool ignoreFieldTexts = true; ///< Placed texts that show a symbol's field are left.
    bool zonesByLine = true;      ///< Else a zone's or a cell's lines go as one text.
    bool filterUntranslatable = true;

    bool anySymbolBox() const;
    bool anyBox() const;
};

/// A text that was not sent, being no words: a designation, a number, a code.
struct TMotNonTraduit {
    int Folio = 0;
    QString MotFR;
    QString TypeObjet;
    QString Nom;
    QString Position;
};

struct TranslationRequest {
    TranslationChoice choice;
    TSetFolio folios;
    std::vector<TranslatedKind> ownKinds;
    /// One request; an Error for a failure of the network ends the run there.
    std::function<CompletionResult(const QString& text)> translate;
    /// What the progress panel shows after each text; the windows repaint meanwhile.
    std::function<void(const QString& shown)> progress;
    /// One element examined.
    std::function<void()> step;
    /// Rows for the workbook of the translations; none without it.
    Worksheet* sheet = nullptr;
};

struct TranslationOutcome {
    int CtrTrad = 0; ///< Requests sent, answered or not.
    std::vector<TMotNonTraduit> ListMNT;
};

/// How many elements the run will examine, for the progress bar.
int translatedElementCount(const FolioDocument& document, const TranslationRequest& request);

/// Translates in place the texts of the chosen kinds on the chosen folios, writing each step in
/// the journal, whose header and summary are the caller's. A failed answer leaves its text and
/// counts a warning. `outcome` holds what was done even when an Error ends the run.
void LancerTraductionTextes(FolioDocument& document, const TranslationRequest& request,
                            TranslationOutcome& outcome);

} // namespace quimbel
