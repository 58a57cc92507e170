/*
 * Builds the preview used by the library dialogs, and the buttons at their foot. The dialog first
 * adds the size, grid and origin choices, then calls startWith. From then on a change of any
 * choice leads to showChoices, which reads all the controls, derives a new Look and rewrites the
 * grid panel. The two panels float over the picture and are placed again whenever their text or
 * the preview's size changes.
 */
#include "core/editor/library/dialogs/library_preview.h"

#include "core/editor/library/library_browser.h"
#include "core/editor/library/placing_size.h"
#include "core/editor/online/library_folders_dialog.h"
#include "core/editor/view/paint_settings_of.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/files/file_checks.h"
#include "core/foundation/text/number_text.h"
#include "core/model/symbol/operations/descriptions.h"
#include "core/widgets/dialog/form_dialog.h"
#include "core/widgets/dialog/view_snapshot.h"

namespace quimbel {

namespace {
constexpr int panelInset = 5;
constexpr int gridModeCount = 3;

/// A half-size symbol spans half as many steps of the folio's grid.
int CalculerPasGrille(int size, bool inches)
{
    // The symbol is drawn at one size and the grid is scaled instead. From a step of 400, half
    // size gives 800 and double size 200; in inches, 254 gives 508 and 127.
    const int step = inches ? 254 : 400;
    return size == halfSize ? step * 2 : size == doubleSize ? step / 2 : step;
}

} // namespace

LibraryPreview::LibraryPreview(const EditorOptions& options)
    : SymbolPreview({.settings = paintSettingsOf(options)}), specialPanel_(new QLabel(this))
{
    setMinimumSize(220, 200);
    Effacer(clSilver);

    // The panels are no part of the surface, so that a saved picture does not show them.
    gridPanel_ = makeButton({}, [this] {
        // There may be no symbol yet, in which case the picture is offered without a file name.
        EnregistrerVueEnPNG(*viewport(), symbol() ? symbol()->Divers.Fichier.Fichier : QString());
    });
    gridPanel_->setParent(this);
    gridPanel_->setObjectName("PanGrille");
    gridPanel_->setToolTip(tr("Sauver l'image sous..."));
    specialPanel_->setObjectName("PanSpecial");
    showAsReminder(*specialPanel_);
    specialPanel_->hide();
    connect(this, &SymbolPreview::resized, this, &LibraryPreview::placePanels);
}

void LibraryPreview::addSizeChoice(const Form& form, Qt::Orientation orientation)
{
    size_ = form.radios("Taille", {},
                        {{halfSize, tr("Petite"), "RBt1"},
                         {normalSize, tr("Normale"), "RBt2"},
                         {doubleSize, tr("Grande"), "RBt3"}},
                        orientation);
    // The value is set before the handler is attached, so showChoices does not run while the grid
    // and origin boxes may still be null.
    size_.set(normalSize).onChange([this] { showChoices(); });
}

void LibraryPreview::addGridChoices(const Form& form, const QString& prefix)
{
    gridMode_ = form.radios("Grille", {},
                            {{TModeGrille::mPoint, tr("Point"), prefix + '1'},
                             {TModeGrille::mLigneC, tr("Ligne continue"), prefix + '2'},
                             {TModeGrille::mLigneP, tr("Ligne pointillée"), prefix + '3'}});
    gridMode_.onChange([this] { showChoices(); });
    inches_ = form.check("CBAngloSax", tr("Grille en inch")).onChange([this] { showChoices(); });
}

void LibraryPreview::addOriginChoice(const Form& form)
{
    origin_ = form.check("CB11", tr("Afficher l'origine du symbole"), true).onChange([this] {
        showChoices();
    });
}

// Needs all three groups of choices to be present, since showChoices reads inches_ and origin_
// without testing them for null.
void LibraryPreview::startWith(int size, TZoneUnite units)
{
    size_.set(size);
    inches_->setChecked(units == TZoneUnite::zuAngloSax);
    // Called outright because setChecked emits no signal when the box already has the wanted
    // state, and the preview must be drawn up in that case too.
    showChoices();
}

int LibraryPreview::TailleSymbole() const
{
    return size_.value(normalSize);
}

void LibraryPreview::showSymbol(const TSymbole& symbol)
{
    setSymbol(symbol);
    specialPanel_->setText(' ' + TexteSpecial(symbol));
    specialPanel_->setVisible(symbol.IsSpecial());
    // The new text changes the width of the reminder, so it is measured again.
    placePanels();
}

void LibraryPreview::showFields(bool shown)
{
    // Starts from the present look, so that the grid and origin settings are kept; showChoices
    // does the same for the fields.
    Look wanted = look();
    wanted.fields = wanted.crossReferences = shown;
    setLook(wanted);
}

void LibraryPreview::nextGridMode()
{
    // Goes round the three modes: from 2, (2 + 1) % 3 gives 0. This relies on the TModeGrille
    // values being 0, 1 and 2.
    gridMode_.set((gridMode_.value<int>() + 1) % gridModeCount);
}

void LibraryPreview::showChoices()
{
    Look wanted = look();
    wanted.origin = origin_->isChecked();
    // No grid button is chosen when the group is made, so dots stand in until one is.
    wanted.grid = gridMode_.value(TModeGrille::mPoint);
    wanted.gridColor = wanted.grid == TModeGrille::mPoint ? clBlack : clGray;
    wanted.gridStep = CalculerPasGrille(TailleSymbole(), inches_->isChecked());
    setLook(wanted);

    gridPanel_->setText(tr("Grille: ") +
                        (inches_->isChecked()
                             ? ReelEnTexte(2, ConvertirEnPouces(wanted.gridStep)) + " in"
                             : millimetreText(wanted.gridStep) + " mm"));
    placePanels();
}

void LibraryPreview::placePanels()
{
    // The size is adjusted first because the position depends on it: in a preview 220 wide, a
    // panel 100 wide starts at 220 - 100 - 5 = 115.
    gridPanel_->adjustSize();
    gridPanel_->move(width() - gridPanel_->width() - panelInset,
                     height() - gridPanel_->height() - panelInset);
    specialPanel_->adjustSize();
    specialPanel_->move(panelInset, panelInset);
}

void showAsReminder(QLabel& label)
{
    QPalette colours = label.palette();
    colours.setColor(QPalette::Window, clOrange.toQColor());
    colours.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(colours);
    label.setBackgroundRole(QPalette::Window);
    label.setForegroundRole(QPalette::WindowText);
    // A label does not fill its background by default, so without this the orange would not
    // appear.
    label.setAutoFillBackground(true);
    // Plain text keeps Qt from reading a text that looks like markup as rich text.
    label.setTextFormat(Qt::PlainText);
    label.setMargin(3);
    QFont bold = label.font();
    bold.setBold(true);
    label.setFont(bold);
}

// The buttons keep references to the dialog and the browser, so the browser must live as long as
// they can be pressed.
void addLibraryButtons(FormDialog& dialog, LibraryBrowser& browser)
{
    dialog.cancelButton()->setText(tr("Fermer"));
    dialog.addButton("BtnActu", tr("Rafraichir"), [&browser] { browser.refresh(); })
        ->setToolTip(tr("Actualiser les listes"));
    dialog.addButton("BitBtn4", tr("Librairie+"), [&dialog, &browser] {
        // The lists are read again only if the folders dialog returns true.
        if (TDlgConfigLib(&dialog).run())
            browser.refresh();
    });
    // Disabled until the programs have the tutorial videos.
    dialog.addButton("BtnVid", tr("Vidéo"), [] {})->setEnabled(false);
}

void openInSymbolEditor(const QString& path)
{
    // The program is started only once the check has found the file.
    if (VerifierFichierExiste(path))
        OuvrirFichierAvecProgramme(suiteProgramPath("Plenor"), path);
}

} // namespace quimbel
