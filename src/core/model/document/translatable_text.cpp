/*
 * Rules a text out by a chain of early tests and accepts what passes them all.
 */
#include "core/model/document/translatable_text.h"

#include "core/foundation/text/cutting.h"
#include "core/foundation/text/number_parsing.h"
#include "core/model/product/text_code.h"

namespace quimbel {

bool EstTraduisible(const QString& text, bool codesCount)
{
    if (text.isEmpty())
        return false;
    if (LireReelLocal(text) || LireEntier(text)) // 12,5 and 12.5 alike.
        return false;
    const bool oneWord = !text.contains(u' ');
    // A text with a space skips this test: KM12 is refused here, "Pompe KM12" is not.
    if (oneWord && SeparerPrefixeNombre(text))
        return false;
    // One "www" anywhere refuses the whole text, even a long sentence.
    if (ExtraireLienWeb(text) || text.contains("www", Qt::CaseInsensitive))
        return false;
    return codesCount || CodeTexteDe(text) == TCodeTexte::tcNone;
}

} // namespace quimbel
