/*
 * Decides at start-up which product bases to open: with none configured it first tries to adopt
 * the shipped one, then opens those that the two switches in `OptionsCourantes` ask for, so the
 * options must be loaded beforehand.
 */
#include "schematic_editor/options/database_startup.h"

#include "core/editor/products/database_options.h"
#include "core/editor/products/permanent_bases.h"
#include "core/formats/database/connection_string.h"
#include "schematic_editor/options/options.h"
#include "schematic_editor/options/options_file.h"

#include <QFileInfo>

namespace quimbel::zarvel {

namespace {

void adoptShippedBase()
{
    TOptionZVBProduit products = LireOptionZVBProduit();
    // If the file named by the connection string is absent, nothing is changed or saved here.
    if (!QFileInfo::exists(connectionValue(products.ConnectionString, {"Data Source"})))
        return;
    products.BasePermanente.Active = true;
    EcrireOptionZVBProduit(products);
    // The switch must be set before returning, because `openBasesAtStartup` reads it straight
    // afterwards.
    OptionsCourantes.UseDusquel = true;
    EnregistrerOptions();
}

} // namespace

void openBasesAtStartup()
{
    if (!isProductBaseConfigured())
        adoptShippedBase();
    OuvrirBasesPermanentes(OptionsCourantes.UseDusquel, OptionsCourantes.UseTrabel);
    JournalOuvertureBases();
}

} // namespace quimbel::zarvel
