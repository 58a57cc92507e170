#include "core/model/symbol/list/new_symbol_name.h"

#include "core/foundation/text/number_text.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/position_text.h"
#include "core/model/symbol/list/symbol_naming.h"

namespace quimbel {

namespace {

enum NamingMethod {
    folioLettersColumn = 1,
    folioLettersIndex,
    lettersFolioIndex,
    lettersFolioColumn,
    userPattern,
};

QString folioInName(const FolioDocument& document, int folio)
{
    return document.settings().GestionNumeroFolio == TGestionNumeroFolio::gnfOrdre
               ? TexteFolio(document, folio, TCodeFormatFolio::f_)
               : NumeroFolio(document, folio);
}

QString withIndexFreeOnFolio(const TListSym& symbols, int folio, const QString& stem,
                             const TOptionCNom& naming)
{
    for (int index = 1;; ++index) {
        const QString name = stem + QString::number(index);
        if (!symbols.NomExiste(folio, name) &&
            !symbols.NomExiste(folio, ComposerNumeroPrefixe(stem, index, naming)))
            return name;
    }
}

QString nameFromPattern(const FolioDocument& document, const TSymbole& symbol,
                        const TOptionCNom& naming)
{
    QString folio = folioInName(document, symbol.Folio);
    bool isNumber = false;
    if (const int number = folio.toInt(&isNumber); isNumber)
        folio = CompleterParZeros(QString::number(number), naming.NbChiffreFolio);

    QString pattern = naming.Autre;
    pattern.replace("<F>", folio)
        .replace("<Sa>", symbol.Divers.Designator)
        .replace("<Px>", PositionH(document, symbol.Origine, symbol.Folio))
        .replace("<Py>", PositionV(document, symbol.Origine, symbol.Folio));
    if (!pattern.contains("<Si>"))
        return pattern;

    for (int index = 1;; ++index) {
        const QString digits = CompleterParZeros(QString::number(index), naming.NbChiffreIndice);
        const QString name = QString(pattern).replace("<Si>", digits);
        if (!document.ListS.NomExiste(name))
            return name;
    }
}

} // namespace

QString ComposerNomSymbole(const FolioDocument& document, const TSymbole& symbol,
                           const TOptionCNom& naming)
{
    const TListSym& symbols = document.ListS;
    const QString& letters = symbol.Divers.Designator;
    if (!naming.Actif)
        return ComposerNumeroPrefixe(letters, GetNewDesignator_Int(symbols, letters, naming),
                                     naming);
    if (!document.FolioValide(symbol.Folio))
        return tr("Folio non valide");

    const QString folio = folioInName(document, symbol.Folio);
    const QString column = PositionH(document, symbol.Origine, symbol.Folio);
    const QString separator = QStringLiteral("/-.,;").mid(naming.IndexSeparateur, 1);
    switch (naming.Index) {
    case folioLettersColumn:
        return folio + letters + column;
    case folioLettersIndex:
        return withIndexFreeOnFolio(symbols, symbol.Folio, folio + letters, naming);
    case lettersFolioIndex:
        return withIndexFreeOnFolio(symbols, symbol.Folio, letters + folio + separator, naming);
    case lettersFolioColumn:
        return letters + folio + '.' + column;
    case userPattern:
        return nameFromPattern(document, symbol, naming);
    default:
        return {};
    }
}

} // namespace quimbel
