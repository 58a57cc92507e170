/*
 * Shows folders as rows with a path and a button, and marks those that are missing. Each row is
 * kept as its label and a pointer to the folder's string, null for a fixed folder. add() and
 * addFixed() build the rows; refresh() then brings labels, tooltips, strike-outs and the count up
 * to date, and runs again after a choice. The strings given to add() have to outlive the rows.
 */
#include "core/editor/dialogs/options/folder_rows.h"

#include "core/foundation/desktop/launch.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/controls/status_label.h"

#include <QBoxLayout>

namespace quimbel {

namespace {

/// A long path is cut rather than widening the dialog.
QLabel* addPathLabel(const Form& row, const QString& path)
{
    QLabel* label = row.label(path);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    if (auto* box = qobject_cast<QBoxLayout*>(row.widget()->layout()))
        box->setStretchFactor(label, 1);
    return label;
}

} // namespace

void FolderRows::add(const Form& form, const QString& caption, QString& folder, bool mustBeWritable)
{
    const Form row = form.row(caption);
    // The row is stored first because the button's name uses the new size: the first row gives
    // "Dossier1". Fixed rows count too.
    rows_.emplace_back(addPathLabel(row, folder), &folder);
    row.button("Dossier" + QString::number(rows_.size()), tr("Parcourir..."), [=, this, &folder] {
        // A cancelled choice yields no value and leaves both the folder and the display as they
        // were.
        if (const auto chosen = SelectionnerDir(row, folder, mustBeWritable)) {
            folder = *chosen;
            if (savedAtOnce_)
                EcrireCleDossierCommun(&folder);
            refresh();
        }
    });
}

void FolderRows::addFixed(const Form& form, const QString& caption, const QString& folder)
{
    const Form row = form.row(caption);
    rows_.emplace_back(addPathLabel(row, folder), nullptr);
    // The path is copied into the handler, so the caller's string need not outlive this call.
    row.button({}, tr("Ouvrir"), [folder] { OuvrirFichier(folder); });
}

void FolderRows::addMissingCount(const Form& form)
{
    missing_ = form.label({}, Tone::error).named("DossiersAbsents");
}

void FolderRows::refresh()
{
    int missing = 0;
    for (const auto& [label, folder] : rows_) {
        // A fixed row has no string to follow and keeps its first text. The label is set before
        // the check below, which is given nothing but the label.
        if (folder)
            label->setText(*folder);
        setPlainToolTip(label, label->text());
        missing += BarrerDossierAbsent(label);
    }
    AfficherNombreDossiersAbsents(missing_, missing);
}

} // namespace quimbel
