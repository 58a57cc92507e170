/*
 * Turns a size option from 1 to 3 into a scaled symbol, the next size and a button face. Each
 * function lets other values pass without effect.
 */
#include "core/editor/library/placing_size.h"

#include "core/foundation/text/translate.h"
#include "core/model/symbol/symbol.h"

#include <QAbstractButton>

namespace quimbel {

void applyPlacingSize(TSymbole& symbol, int size)
{
    if (size == halfSize || size == doubleSize)
        symbol.Agrandir(2, size == doubleSize, TDirHV::dirHV);
}

int nextPlacingSize(int size)
{
    // Walks 1, 2, 3 and back to 1: 3 % 3 + 1 is 1, while 0 or 4 is returned unchanged.
    return size >= halfSize && size <= doubleSize ? size % doubleSize + 1 : size;
}

void showPlacingSize(QAbstractButton& button, int size)
{
    const auto show = [&button](const QString& caption, const QString& hint) {
        button.setText(caption);
        button.setToolTip(hint);
    };
    if (size == halfSize)
        show("--", tr("Taille: Petite"));
    else if (size == normalSize)
        show(tr("No."), tr("Taille: Normale"));
    else if (size == doubleSize)
        show("++", tr("Taille: Grande"));
}

} // namespace quimbel
