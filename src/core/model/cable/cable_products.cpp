/*
 * Compares the product references of cable definitions and writes them as text, testing with
 * hasProductAt before each access by index. A reference that does not exist gives an error, a
 * message or an empty text, depending on the function.
 */
#include "core/model/cable/cable_products.h"

namespace quimbel {

bool ProduitsIdentiques(const TDefCable& a, const TDefCable& b)
{
    // Lists of different lengths never match, and repeats count: A, A, B differs from A, B, B.
    return std::ranges::is_permutation(a.LPd, b.LPd, &TNewProduitData::IdentiqueA);
}

QString TexteProduit(const TDefCable& cable, int index)
{
    if (!hasProductAt(cable, index))
        throwBadIndex(index);
    return cable.LPd[index].Classe + "/" + cable.LPd[index].Code;
}

QString TexteProduitSiExiste(const TDefCable& cable, int index)
{
    return hasProductAt(cable, index) ? TexteProduit(cable, index)
                                      : tr("Produit %1: Non valide").arg(index + 1);
}

QString TexteProduitData(const TDefCable& cable, int code, int index)
{
    if (!hasProductAt(cable, index))
        return {};
    switch (code) {
    case 1:
        // This is the overload with two parameters, so the function does not call itself.
        return TexteProduitData(cable, index);
    case 2:
        return productStateText(cable.LPd[index]);
    case 3:
        return cable.LPd[index].TexteInfo(1);
    default:
        return {};
    }
}

QString TextePremierProduit(const TDefCable& cable, QChar lineSeparator)
{
    constexpr int listed = 3;
    const QString separator = lineSeparator == u',' ? QStringLiteral(", ") : QString(lineSeparator);
    QString text;
    for (int index = 0; index < listed && hasProductAt(cable, index); ++index)
        text += tr("Produit %1 : ").arg(index + 1) + productStateText(cable.LPd[index]) + separator;
    // With five references, three are listed, then ".../..." and the total of 5.
    if (hasProductAt(cable, listed))
        text +=
            ".../..." + separator + tr("( Nombre total de produits: %1 )\r").arg(cable.LPd.size());
    return text;
}

} // namespace quimbel
