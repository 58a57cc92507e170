/*
 * Lets the user edit a numbering method, S, together with the file that keeps it. AfficherStyle
 * copies S into the fields; enteredStyle goes the other way and builds a copy, from which
 * entryChanged redraws the sample without touching S. S itself changes only in takeEntries, which
 * refuses faulty entries, and in the commands that open, rename or forget the file. Saving writes
 * S and not the fields, so takeEntries has to run first. modified_ decides whether validate offers
 * to save.
 */
#include "schematic_editor/dialogs/numbering/personal_method_dialog.h"

#include "core/foundation/error.h"
#include "core/foundation/files/file_checks.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/application/theme.h"
#include "schematic_editor/dialogs/numbering/number_samples.h"
#include "schematic_editor/options/color_roles.h"

#include <QFile>
#include <QLayout>

namespace quimbel::zarvel {

namespace {

FileRequest methodFileRequest(const QString& proposed = {})
{
    return {.title = tr("Méthode de numérotation"),
            .filter = tr("Méthode de numérotation STN|*.stn"),
            .folder = OptionDossier.ZV_RepExt,
            .fileName = proposed,
            .defaultSuffix = "stn"};
}

} // namespace

TDlg129::TDlg129(QWidget* parent, const EditorOptions& options, TStyleNum style)
    : FormDialog(parent, "Dlg129", tr("Méthode de numérotation")), S(std::move(style))
{
    setHelpTopic("Dlg129_Numerotation");
    addFilePage();
    addCompositionPage();
    font_ = addPage(tr("Police"), "font")
                .font("SPPolice", {}, {.OrientationV = true})
                .tip(tr("Roulette = Taille -/+"));
    font_->context.TexteEx = tr("Numéro");
    font_->context.CouleurApercuEcran = options.Couleur[ColorRole::background];

    onAnyChange(this, [this] { entryChanged(); });
    // Comes last: it fills widgets of all three pages, and it ends by clearing modified_, which
    // the filling sets.
    AfficherStyle();
}

void TDlg129::addFilePage()
{
    const Form page = addPage(tr("Fichier "), "document-open");
    name_ = page.group(tr("Méthode")).text("Edit1", tr("Nom"));

    const Form file = page.group(tr("Fichier STN"));
    folder_ = file.info("LabD", tr("Dossier:"));
    // Without this, the label would ask for the width of the whole path, and a long folder would
    // stretch the dialog. AfficherFichier gives the full path as a tooltip.
    folder_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    file_ = file.info("LabF", tr("Fichier:"));
    const Form keeping = file.row();
    keeping.button(
        "BitBtn4", tr("Ouvrir..."), [this] { openFile(); }, "document-open");
    keeping.button(
        "BitBtn5", tr("Enregistrer..."), [this] { saveEntries(false); }, "document-save");
    keeping.button(
        "BitBtn7", tr("Enregistrer sous..."), [this] { saveEntries(true); }, "document-save-as");
    const Form dropping = file.row();
    dropping.button(
        "BitBtn6", tr("Supprimer"), [this] { deleteFile(); }, "edit-delete");
    dropping.button(
        "BitBtn8", tr("Effacer"), [this] { forgetFile(); }, "edit-clear");
}

void TDlg129::addCompositionPage()
{
    const Form columns = addPage(tr("Composition "), "format-list-ordered").row();
    const Form left = columns.column();
    const Form initial = left.row(tr("Numéro initial:"));
    initial_ = initial.text("Edit2", {});
    length_ = initial.label({}, Tone::muted).named("Label14");
    positionCount_ =
        left.number("SN1", tr("Nb de caractères"),
                    {.min = 1, .max = maxStylePositions, .value = 6, .defaultValue = 6});
    addPositions(left.group(tr("Composition:")));

    const Form counting = left.group(tr("Pendant la pose, incrémenter"));
    // The upper bound is provisional: entryChanged lowers it to the number of characters entered.
    countingPosition_ = counting.number("SN2", tr("le caractère n°"),
                                        {.min = 1, .max = maxStylePositions, .defaultValue = 1});
    step_ = counting.number("SN3", tr("de"), {.min = 1, .max = 100, .defaultValue = 1});
    samples_ = columns.group(tr("Exemple")).add(new NumberSamples);
}

void TDlg129::addPositions(const Form& group)
{
    constexpr int buttonSide = 26;
    const Form strip = group.row();
    strip.widget()->layout()->setSpacing(2);
    for (int index = 0; index < maxStylePositions; ++index) {
        const Form cell = strip.column();
        const QString rank = QString::number(index + 1);
        // Odd ranks alone are captioned: index 0 shows 1, index 1 nothing, index 2 shows 3.
        cell.label(index % 2 == 0 ? rank : QString(), Tone::muted)->setAlignment(Qt::AlignCenter);
        QToolButton* button = positions_[index] = cell.add(new QToolButton, "SB" + rank);
        button->setFixedSize(buttonSide, buttonSide);
        cell.widget()->setFixedWidth(buttonSide);
        // A blank button becomes L at the first click, then alternates between N and L. The label
        // must change before entryChanged, which reads the composition back from the buttons.
        connect(button, &QToolButton::clicked, this, [this, button] {
            button->setText(button->text() == "L" ? "N" : "L");
            entryChanged();
        });
    }
    group.label(tr("[ L=Lettre N=Numéro ]"), Tone::muted);
}

void TDlg129::AfficherStyle()
{
    AfficherFichier();
    name_->setText(S.Nom);
    initial_->setText(S.Initial);
    positionCount_->setValeurI(S.Nombre);
    countingPosition_->setValeurI(S.Inc_Num);
    step_->setValeurI(S.Inc_Val);
    font_->setPolice(S.Police);
    // Past the end of the composition mid() gives an empty string: with "LNN", the buttons from
    // the fourth on are blank.
    for (int index = 0; index < maxStylePositions; ++index)
        positions_[index]->setText(S.Composition.mid(index, 1));
    entryChanged();
    // entryChanged has just set the flag, though the fields now show S as it is.
    modified_ = false;
}

void TDlg129::AfficherFichier()
{
    folder_->setText(folderOf(S.FileName));
    setPlainToolTip(folder_, folder_->text());
    file_->setText(fileNameOf(S.FileName));
}

void TDlg129::AfficherComposition()
{
    // Positions count from 1, as in Inc_Num, and buttons from 0. With 4 characters counting at
    // position 2, button 1 is bold and coloured, and the buttons from index 4 on are disabled.
    for (int position = 1; position <= maxStylePositions; ++position) {
        QToolButton* button = positions_[position - 1];
        const bool counts = position == countingPosition_->ValeurI();
        QFont font = button->font();
        font.setBold(counts);
        button->setFont(font);
        // Starting again from the dialog's palette takes the colour off the button that counted
        // before.
        QPalette colours = palette();
        if (counts)
            colours.setColor(QPalette::ButtonText, QColor(theme::error));
        button->setPalette(colours);
        button->setEnabled(position <= positionCount_->ValeurI());
    }
}

void TDlg129::AfficherExemple()
{
    const TStyleNum entered = enteredStyle();
    length_->setText(QString("[%1]").arg(entered.NbChar()));
    // The length is shown in any case, but a sample needs all three number fields to hold a
    // number.
    if (positionCount_->number() && countingPosition_->number() && step_->number())
        samples_->showStyle(entered);
    else
        samples_->showError({});
}

void TDlg129::entryChanged()
{
    modified_ = true;
    // Comes before the redraw, which reads the counting position. A count of 4 gives the range 1
    // to 4; while the count holds no number, the former range stays.
    if (positionCount_->number())
        countingPosition_->setRange(1, positionCount_->ValeurI());
    AfficherComposition();
    AfficherExemple();
}

TStyleNum TDlg129::enteredStyle() const
{
    // Starting from S keeps what has no field here, such as FileName. Disabled buttons are read as
    // well, so lowering the count from 6 to 3 changes Nombre but leaves six letters in
    // Composition.
    TStyleNum entered = S;
    entered.Nom = name_->text();
    entered.Initial = initial_->text();
    entered.Composition.clear();
    for (const QToolButton* button : positions_) {
        if (button->text().isEmpty())
            break; // Closing the gap would shift the positions that follow.
        entered.Composition += button->text();
    }
    entered.Nombre = positionCount_->ValeurI();
    entered.Inc_Num = countingPosition_->ValeurI();
    entered.Inc_Val = step_->ValeurI();
    entered.Police = font_->Police();
    return entered;
}

void TDlg129::openFile()
{
    const auto path = chooseFileToOpen(this, methodFileRequest());
    if (!path)
        return;
    // The file is read into a copy, so that an exception while reading leaves S and the fields as
    // they were.
    TStyleNum opened = S;
    opened.FileName = *path;
    opened.ReadFromFile();
    S = opened;
    AfficherStyle();
}

void TDlg129::deleteFile()
{
    // The user is asked only when the check has found the file. S and the fields keep the method
    // after the deletion, path included.
    if (!VerifierFichierExiste(S.FileName) || !confirm(tr("Supprimer\r\r%1 ?").arg(S.FileName)))
        return;
    if (!QFile::remove(S.FileName))
        throw Error(tr("Impossible de supprimer le fichier\r\r%1").arg(S.FileName));
}

void TDlg129::forgetFile()
{
    // The file on disk stays. With the path empty, hasFile is false, so saving asks for a name,
    // and accept closes without validating.
    S.FileName.clear();
    name_->clear();
    AfficherFichier();
}

bool TDlg129::takeEntries()
{
    TStyleNum entered = enteredStyle();
    if (const auto fault = entered.fault()) {
        // The fault comes in three parts: the first follows "Erreur:", the others share the second
        // line. trimmed() drops the joining space when one of them is empty.
        const auto& [first, second, third] = *fault;
        return refuse(tr("Erreur: %1\r%2.").arg(first, (second + ' ' + third).trimmed()), initial_);
    }
    entered.Init();
    // Reached only without a fault, so a refused entry leaves the previous S whole.
    S = entered;
    return true;
}

void TDlg129::saveEntries(bool underNewName)
{
    if (!validateFields() || !takeEntries())
        return;
    // Saving to the known file leaves the dialog open. Saving under a chosen name closes it
    // through QDialog::accept, which skips validate: the entries are already taken and written.
    if (!underNewName && hasFile())
        Enregistrer();
    else if (EnregistrerSous())
        QDialog::accept();
}

bool TDlg129::hasFile() const
{
    return !S.FileName.isEmpty() && NomFichierValide(fileNameOf(S.FileName));
}

bool TDlg129::Enregistrer()
{
    // Returns false when the user cancels the choice of a name, which makes validate fail too.
    if (!hasFile())
        return EnregistrerSous();
    S.SaveToFile();
    modified_ = false;
    return true;
}

bool TDlg129::EnregistrerSous()
{
    const auto path = chooseFileToSave(this, methodFileRequest(S.FileName));
    if (!path)
        return false;
    // S takes the new path only once the file is written; if SaveToFile throws, it keeps the
    // former one.
    TStyleNum renamed = S;
    renamed.FileName = *path;
    renamed.SaveToFile();
    S = renamed;
    AfficherFichier();
    return true;
}

void TDlg129::accept()
{
    // A schematic keeps only the path of its method: without a file there is nothing to take.
    if (S.FileName.isEmpty())
        QDialog::accept();
    else
        FormDialog::accept();
}

bool TDlg129::validate()
{
    if (!takeEntries())
        return false;
    // Asked after takeEntries, so answering no still hands the entries to style(); only the file
    // keeps its former content.
    const bool saves =
        modified_ && confirm(tr("La méthode a été modifiée.\r\rVoulez vous la sauvegarder ?"));
    return !saves || Enregistrer();
}

} // namespace quimbel::zarvel
