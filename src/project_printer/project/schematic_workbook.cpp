/*
 * Resolves the linked texts of one schematic from the workbook its link names. load picks the
 * schematic and reads the file, cell and namedCell then answer from memory, and clear ends both.
 * The schematic is kept as a plain pointer, so it must outlive its use here.
 */
#include "project_printer/project/schematic_workbook.h"

#include "core/formats/workbook/workbook_file.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"
#include "core/model/product/text_code.h"
#include "core/model/schematic/links/linked_cells.h"
#include "core/model/schematic/schematic.h"
#include "core/widgets/application/failure.h"

#include <QFileInfo>

namespace quimbel::tessup {

void SchematicWorkbook::load(const TSchema& schema)
{
    clear();
    schema_ = &schema;
    if (!LiaisonXLS_IsPermanente(schema.LiaisonXLS))
        return;
    const QString path = LiaisonXLS_Fichier(schema);
    if (QFileInfo(path).isFile()) {
        // If the read throws, the assignment does not happen and workbook_ stays empty; lookups
        // then run with a null workbook.
        attempt([&] { workbook_ = readWorkbook(path); });
        return;
    }
    AfficherMessage(tr("Liaison XLS permanente: \rFichier non trouvé: ") + path + "\r\r" +
                    tr("Il faut revoir le fichier XLS lié à ce schéma, avec Zarvel:") + "\r" +
                    tr("Menu Fichier / Préférence / Onglet Liaison XLS") + ".");
}

void SchematicWorkbook::clear()
{
    schema_ = nullptr;
    workbook_.reset();
}

std::optional<LinkedValue> SchematicWorkbook::cell(const QString& link) const
{
    // No value at all means that no permanent link applies; a lookup that fails under such a link
    // still returns its text, marked as failed.
    if (!schema_ || !LiaisonXLS_IsPermanente(schema_->LiaisonXLS))
        return std::nullopt;
    const CellLookup found =
        lookUpCell(workbook_ ? &*workbook_ : nullptr, link, schema_->LiaisonXLS.IsTextFormated);
    return LinkedValue{found.text, found.failed};
}

std::optional<LinkedValue> SchematicWorkbook::namedCell(const QString& link, TLienXLS& parts) const
{
    if (!schema_ || !LiaisonXLS_IsPermanente(schema_->LiaisonXLS))
        return std::nullopt;
    const QString value = TexteLienXLSNom(*schema_, link, workbook_ ? &*workbook_ : nullptr, parts);
    // Columns count from zero here: column 0 is a hit, a negative one is a failure.
    const bool found = parts.has(data_Colonne) && parts.Valeur.Colonne >= 0;
    return LinkedValue{value, !found};
}

bool SchematicWorkbook::hasWorkbookLink() const
{
    return schema_ && LiaisonXLS_IsDefinie(schema_->LiaisonXLS);
}

} // namespace quimbel::tessup
