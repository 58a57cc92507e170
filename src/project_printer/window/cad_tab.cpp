/*
 * Builds the CAD tab and passes its buttons on to the hooks, which do the actual work. The folder
 * field is the centre: the buttons beside it write into it, and a change of its text runs refresh,
 * which rewrites the labels and asks the hooks again for the file count and the document folders.
 * The constructor ends with a refresh, so those hooks must be callable before it returns.
 */
#include "project_printer/window/cad_tab.h"

#include "core/foundation/desktop/launch.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/dialog/file_chooser.h"

#include <QAbstractItemModel>
#include <QButtonGroup>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace quimbel::tessup {

CadTab::CadTab(const Form& page, CadTabHooks hooks) : hooks_(std::move(hooks)), page_(page)
{
    page.row().button(
        "BtnOptionDXF", tr("Exportation DXF ( et autres formats )"),
        [this] { hooks_.editOptions(); }, "configure");

    const Form target = page.group(tr("Dossier cible"));
    folder_ = target.text("EditDirDXF", {}, {.anyCharacter = true});
    QObject::connect(folder_, &QLineEdit::textChanged, page_, [this] { refresh(); });
    const Form buttons = target.row();
    schematicFolder_ = buttons.button("BtnDossierSchDXF", tr("Dossier du schéma"), [this] {
        // The hook is asked at the click, and an empty answer leaves the typed folder alone.
        if (const QString folder = hooks_.schematicFolder(); !folder.isEmpty())
            folder_->setText(folder);
    });
    cabinetFolder_ = buttons.button("BtnDossierArmDXF", tr("Dossier de l'armoire"), [this] {
        if (const QString folder = hooks_.cabinetFolder(); !folder.isEmpty())
            folder_->setText(folder);
    });
    buttons.stretch();
    buttons.button("BtnParcourirDXF", tr("Parcourir..."), [this] { browse(); });
    buttons.button(
        "BtnOuvrirDXF", tr("Ouvrir"), [this] { OuvrirNavigateur(folder_->text()); }, "folder-open");
    count_ = page.label().named("LabNombreDXF");

    const Form panels = page.row();
    // Qt takes a single ampersand in such a title as a shortcut mark; doubled, it shows as one.
    const Form cad = panels.group(tr("Formats DXF && DWG"));
    targets_.push_back(cad.label().named("LabDansDXF"));
    for (const auto& [format, name] :
         {std::pair{CadRunFormat::Dxf, "BtnGenererDXF"}, {CadRunFormat::Dwg, "BtnGenererDWG"}}) {
        const Form line = cad.row();
        line.label(cadFormatWord(format));
        line.stretch();
        // One caption serves the button and the hook, so the run is labelled with the words the
        // user clicked.
        const QString caption = tr("Générer les fichiers");
        line.button(
            name, caption, [this, format, caption] { hooks_.generate(format, caption); },
            "document-export");
    }

    const Form other = panels.group(tr("Autres formats"));
    targets_.push_back(other.label().named("LabDansAutre"));
    const Form choices = other.row();
    for (const auto& [format, name] : {std::pair{CadRunFormat::Plt, "RBPlt"},
                                       {CadRunFormat::Pdf, "RBPdf"},
                                       {CadRunFormat::Cgm, "RBCgm"},
                                       {CadRunFormat::Svg, "RBSvg"}})
        others_.emplace_back(choices.radio(name, cadFormatWord(format)), format);
    // No format is chosen until the user chooses one.
    if (QButtonGroup* set = others_.front().first->group()) {
        // An exclusive group in Qt does not let its checked button be unchecked, so exclusivity is
        // lifted while the buttons are cleared and restored afterwards.
        set->setExclusive(false);
        for (const auto& [radio, format] : others_)
            radio->setChecked(false);
        set->setExclusive(true);
    }
    choices.stretch();
    const Form run = other.row();
    run.stretch();
    generateOther_ = run.button(
        "BtnGenererAutre", tr("Générer les fichiers"), [this] { generateOther(); },
        "document-export");
    page.stretch();
    refresh();
}

void CadTab::browse()
{
    // Cancelling gives no value, and the field keeps its text.
    if (const std::optional<QString> chosen =
            SelectionnerDir(page_, folder_->text(), false, tr("Sélectionner le dossier cible")))
        folder_->setText(*chosen);
}

// Runs the format whose radio button is checked, with the button's own text as caption. Since the
// tab starts with none checked, the loop can end without a match, and the user is then asked to
// choose.
void CadTab::generateOther()
{
    for (const auto& [radio, format] : others_) {
        if (radio->isChecked()) {
            hooks_.generate(format, generateOther_->text());
            return;
        }
    }
    AfficherMessage(tr("Il faut choisir le format à générer."));
}

QString CadTab::folderTyped() const
{
    return folder_->text();
}

void CadTab::setFolder(const QString& folder)
{
    folder_->setText(folder);
}

void CadTab::refresh()
{
    for (QLabel* label : targets_)
        label->setText(tr("Dans: ") + QDir::toNativeSeparators(folder_->text()));
    count_->setText(tr("Nombre de fichiers à générer: ") + QString::number(hooks_.fileCount()));
    // Each shortcut button is enabled just while its hook names a folder, so refresh has to follow
    // the opening or closing of a document.
    schematicFolder_->setEnabled(!hooks_.schematicFolder().isEmpty());
    cabinetFolder_->setEnabled(!hooks_.cabinetFolder().isEmpty());
}

void CadTab::follow(const QAbstractItemModel& list)
{
    const auto refreshed = [this] { refresh(); };
    // following_ is the context of the three connections, so Qt cuts them when it is destroyed. As
    // the last member of the tab it goes first, before the hooks and widget pointers that refresh
    // uses. Calling follow for a second list adds to the first.
    QObject::connect(&list, &QAbstractItemModel::rowsInserted, &following_, refreshed);
    QObject::connect(&list, &QAbstractItemModel::rowsRemoved, &following_, refreshed);
    QObject::connect(&list, &QAbstractItemModel::modelReset, &following_, refreshed);
}

} // namespace quimbel::tessup
