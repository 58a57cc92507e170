/*
 * Range tests, stepping, widening and the text form of folio sets. Stepping relies on the set
 * iterating in increasing order, and the text is written and read by the same line format, so a
 * stored choice can be read back.
 */
#include "core/model/object/folio_set_operations.h"

#include "core/foundation/line_format/line_reader.h"
#include "core/foundation/line_format/line_writer.h"
#include "core/foundation/text/translate.h"
#include <algorithm>

namespace quimbel {

bool PlageDansSetFolio(int first, int last, const TSetFolio& folios)
{
    // An empty range, with last below first, counts as contained.
    for (int folio = first; folio <= last; ++folio) {
        if (!folios.contains(folio))
            return false;
    }
    return true;
}

int FolioSuivantSetFolio(const TSetFolio& folios, int index)
{
    if (folios.empty())
        return -1;
    const auto next = std::ranges::upper_bound(folios, index);
    // The index need not be a member: in {2, 5, 9}, 4 gives 5, and 9 gives itself.
    return next != folios.end() ? *next : index;
}

int FolioPrecedentSetFolio(const TSetFolio& folios, int index)
{
    if (folios.empty())
        return -1;
    const auto notBefore = std::ranges::lower_bound(folios, index);
    return notBefore != folios.begin() ? *std::prev(notBefore) : index;
}

TSetFolio EtendreSetFolioApres(TSetFolio folios, int index, int count, int folioCount)
{
    if (index + count >= folioCount)
        return folios;
    // The same range seen from its far end: index 3 and count 2 add folios 3 to 5, which needs a
    // folioCount of at least 6.
    return EtendreSetFolioAvant(std::move(folios), index + count, count);
}

TSetFolio EtendreSetFolioAvant(TSetFolio folios, int index, int count)
{
    if (index < count)
        return folios;
    for (int folio = index - count; folio <= index; ++folio)
        folios.add(folio);
    return folios;
}

QString SetFolioEnTexte(const TSetFolio& folios)
{
    EncodedText text(TextEncoding::Utf16);
    LineWriter(text).rest(folios);
    return text.decoded();
}

TSetFolio SetFolioDepuisTexte(const QString& text)
{
    TSetFolio folios;
    for (LineReader line(text); !text.isEmpty() && !line.atEnd();)
        folios.add(line.next<int>());
    return folios;
}

TSetFolio LireSetFolioDialogue(const QString& stored, int defaultFolio)
{
    try {
        // Emptiness is tested here because SetFolioDepuisTexte turns an empty text into an empty
        // set, not an Error.
        return stored.isEmpty() ? TSetFolio{defaultFolio} : SetFolioDepuisTexte(stored);
    } catch (const Error&) {
        return {defaultFolio};
    }
}

QString TexteFoliosConcernes(const TSetFolio& folios)
{
    return folios.size() > 1 ? tr("Folios concernés") : tr("Folio concerné");
}

} // namespace quimbel
