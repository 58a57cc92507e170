/*
 * Shows a sample of each wire or cable type and lets the user edit, reorder, load and save them.
 * The Cable radio button picks which of the two tables in the options is worked on, and the mouse
 * release caught by eventFilter() decides between edit() for a click and move() for a drag.
 * Changes go straight into the options held by reference, so refresh() has to follow them to
 * redraw the samples.
 */
#include "schematic_editor/dialogs/options/wire_type_editor.h"

#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/translate.h"
#include "schematic_editor/dialogs/wiring/wire_sample.h"
#include "schematic_editor/dialogs/wiring/wire_style_dialog.h"
#include "schematic_editor/options/color_roles.h"
#include "schematic_editor/options/options_file.h"

#include <QMouseEvent>

namespace quimbel::zarvel {

namespace {

FileRequest typeSetFiles()
{
    return {.filter = tr("Câbles/Conducteurs Zarvel KVC|*.kvc"),
            .folder = OptionDossier.ZV_RepExt,
            .defaultSuffix = "kvc"};
}

} // namespace

WireTypeEditor::WireTypeEditor(TOption& options) : options_(options)
{
    constexpr int typesPerColumn = 10;
    const Form form(this);
    const Form kind = form.row();
    kind.radio("Conducteur", tr("Conducteur"));
    // One handler is enough: this button toggles whichever of the two is picked.
    cables_ = kind.radio("Cable", tr("Câble")).onChange([this] { refresh(); });
    kind.stretch();
    kind.button("OuvrirTypes", tr("Ouvrir..."), [this] { openSet(); });
    kind.button("SauverTypes", tr("Sauver..."), [this] { saveSet(); });

    const Form columns = form.row();
    Form column;
    for (int type = 0; type < wireTypeCount; ++type) {
        if (type % typesPerColumn == 0)
            column = columns.column();
        samples_[type] = column.add(new WireSample(options.Couleur[ColorRole::background]),
                                    "Type" + QString::number(type + 1));
        samples_[type]->viewport()->setCursor(Qt::PointingHandCursor);
        // The filter sits on the viewports, where a scroll area receives its mouse events;
        // eventFilter() searches for the same widgets.
        samples_[type]->viewport()->installEventFilter(this);
    }

    // Without a new set, the two buttons below would exclude the wire and cable choices above.
    form.newRadioSet();
    // The hint above its two choices: beside them, it overflows a small screen.
    form.label(tr("- Cliquer sur l'aperçu pour modifier   - Glisser / Déposer pour :"),
               Tone::muted);
    const Form dropping = form.row();
    dropping.radio("Inverser", tr("Inverser les positions"));
    inserting_ = dropping.radio("Inserer", tr("Insérer à la position"));
    dropping.stretch();
    refresh();
}

void WireTypeEditor::refresh()
{
    for (int type = 0; type < wireTypeCount; ++type)
        samples_[type]->setType(types().CaracEcran[type], QString::number(type + 1) + "  ");
}

bool WireTypeEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);

    // The sample that was pressed gets the release, wherever the pointer has gone.
    const QPoint pointer = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    // The filter is installed on the sample viewports alone, so the search succeeds and the
    // distance is an index into samples_.
    const int from =
        int(std::ranges::find(samples_, watched, &WireSample::viewport) - samples_.begin());
    // A release outside the samples matches none and changes nothing.
    for (int to = 0; to < wireTypeCount; ++to) {
        if (samples_[to]->rect().contains(samples_[to]->mapFromGlobal(pointer)))
            from == to ? edit(to) : move(from, to);
    }
    refresh();
    return true;
}

void WireTypeEditor::edit(int type)
{
    TOptionFil& table = types();
    TDlg158 dialog(this, options_, cables_->isChecked() ? TTipeCableFil::cable : TTipeCableFil::fil,
                   table.CaracEcran[type], table.CaracImp[type]);
    // Cancelling leaves both entries as they were.
    if (dialog.run()) {
        table.CaracEcran[type] = dialog.CaracEcran();
        table.CaracImp[type] = dialog.CaracImp();
    }
}

// Both tables get the same move, so a type keeps its two sets of characteristics together. For A B
// C D, from 1 to 3: swapping gives A D C B, inserting gives A C D B; inserting from 3 to 1 gives A
// D B C.
void WireTypeEditor::move(int from, int to)
{
    for (T30CaracFil* table : {&types().CaracEcran, &types().CaracImp}) {
        const auto source = table->begin() + from;
        const auto target = table->begin() + to;
        if (!inserting_->isChecked())
            std::iter_swap(source, target);
        else if (from < to)
            std::rotate(source, source + 1, target + 1);
        else
            std::rotate(target, source, source + 1);
    }
}

void WireTypeEditor::openSet()
{
    if (const auto path = chooseFileToOpen(this, typeSetFiles())) {
        readWireTypeSet(*path, options_);
        refresh();
    }
}

void WireTypeEditor::saveSet()
{
    if (const auto path = chooseFileToSave(this, typeSetFiles()))
        writeWireTypeSet(*path, options_);
}

} // namespace quimbel::zarvel
