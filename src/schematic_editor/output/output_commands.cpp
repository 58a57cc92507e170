#include "schematic_editor/output/output_commands.h"

#include "core/editor/dialogs/output/print/print_dialog.h"
#include "core/editor/dialogs/text_list/text_list_dialog.h"
#include "core/model/document/field_text.h"
#include "core/render/wiring/wire_painter.h"
#include "schematic_editor/tools/drawing/connected_equipment_page.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {
namespace {

void Btn_Imprimer(SchematicHost& host)
{
    const auto completeSettings = [&options = host.options()](PaintSettings& settings,
                                                              bool wiresDiffer) {
        settings.JonctionCoef = options.Jonction.Impression.factor();
        if (wiresDiffer) {
            settings.printedWires = printedTypes(options.Fil.CaracEcran, options.Fil.CaracImp);
            settings.printedCables = printedTypes(options.Cable.CaracEcran, options.Cable.CaracImp);
        }
    };
    const auto editTexts = [&host] { MenuEditerTexte(host, connectedEquipmentPage(host)); };

    ActualiserTexteChamp(host.documentWithoutUndo());
    TDlg114(host, {.completeSettings = completeSettings, .editTexts = editTexts}).exec();
    host.Rafraichir();
}

} // namespace

void bindOutputCommands(const Binder& bind)
{
    bind.onDocument(Cmd::Print, Btn_Imprimer);
}

} // namespace quimbel::zarvel
