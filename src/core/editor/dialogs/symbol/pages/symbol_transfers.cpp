/*
 * Takes a symbol out of the dialog, either into a file the user names or into a support slot of a
 * folio.
 */
#include "core/editor/dialogs/symbol/pages/symbol_transfers.h"

#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/translate.h"
#include "core/model/symbol/symbol_file.h"
#include "core/widgets/dialog/file_chooser.h"

namespace quimbel {

void saveSymbolFile(QWidget* dialog, const TSymbole& symbol, const QString& fileName)
{
    const FileRequest request{.filter = tr("Fichier symbole XSY|*.xsy"),
                              .folder = OptionDossier.ZV_RepSym1,
                              .fileName = fileName,
                              .defaultSuffix = "xsy"};
    // A cancelled choice gives no path, and nothing is written.
    if (const auto path = chooseFileToSave(dialog, request))
        EcrireFichierDepuisSymbole(symbol, *path);
}

TSymboleSupport& placeSupportSymbol(TFolio& folio, int slot, const TSymbole& symbol, TPoint origin)
{
    TSymboleSupport& support = folio.SymboleSupport.at(slot);
    // The position is kept relative to PosOrigineCadreHG(): an origin of (500, 300) with that
    // point at (100, 100) stores X 400 and Y 200.
    const TPoint offset = origin - folio.PosOrigineCadreHG();
    support.Symbole = symbol;
    support.Visible = true;
    support.Situation = TSituationSupport::ssFixeXY;
    support.X = offset.X;
    support.Y = offset.Y;
    return support;
}

} // namespace quimbel
