/*
 * Shows the buttons of a symbol palette in a grid, lets the user change them, and reads or writes
 * them as a palette file. The grid is the working copy: the options are only read, on reset, and
 * edits leave it only through save. Each way of filling the whole grid goes through show, which
 * also names the origin and clears PaletteModified; later cell changes raise that flag, and
 * mayBeLeft asks about it. Apart from the editor, addPaletteChoice binds the options' own choice
 * between the default palette and a file.
 */
#include "core/editor/dialogs/options/palette_editor.h"

#include "core/editor/library/dialogs/symbol_chooser_dialog.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/program/program_profile.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/grid/grid.h"

#include <QGuiApplication>

namespace quimbel {

namespace {

// The order must match the headings given to the grid in the constructor. It also decides what a
// press does: columns 0 to 2 open the symbol chooser, while 3 and 4 do not.
enum PaletteColumn { buttonColumn, libraryColumn, symbolFileColumn, captionColumn, hintColumn };

FileRequest paletteFiles()
{
    return {.filter = tr("Palette Zarvel KVP|*.kvp"),
            .folder = programProfile().extensions(),
            .defaultSuffix = "kvp"};
}

} // namespace

void addPaletteChoice(const Form& group, const QString& name, TOptionPalette& palette)
{
    const Form row = group.row();
    // Both radios are bound to the same flag with opposite values, so one bool holds the choice.
    row.radio(name + "Defaut", tr("Défaut")).bind(palette.UseDefaut, true);
    const auto fromFile = row.radio(name + "Fichier", tr("Fichier")).bind(palette.UseDefaut, false);
    const auto file = row.text(name, {}).bind(palette.FichierKVP).enabledBy(fromFile);
    // Captures by value, since the button calls it after this function has returned. The file is
    // tried on a scratch palette, and only an accepted name reaches the bound text field;
    // cancelling leaves the field as it was.
    const auto browse = [=] {
        TOptionPalette chosen;
        if (const auto path = chooseFileToOpen(row, paletteFiles());
            path && choosePaletteFile(chosen, *path))
            file->setText(chosen.FichierKVP);
    };
    row.button(name + "Parcourir", tr("Parcourir..."), browse).enabledBy(fromFile);
}

PaletteEditor::PaletteEditor(const EditorOptions& options) : options_(options)
{
    using enum TNatureCol;
    const Form form(this);
    grid_ = form.add(new TCAOGrid({{tr("Btn"), 40, ncString_center},
                                   {tr("D."), 32, ncString_center},
                                   {tr("Fichier"), 280},
                                   {tr("Texte"), 80, ncString_left, true},
                                   {tr("Bulle d'aide"), 180, ncString_left, true}}),
                     "Palette");
    const Form foot = form.row();
    foot.button("OuvrirPalette", tr("Ouvrir..."), [this] { open(); });
    foot.button("SauverPalette", tr("Sauver..."), [this] { save(); });
    origin_ = foot.label({}, Tone::muted).named("OriginePalette");
    foot.stretch();

    // The signal also fires for cells changed by code, so a symbol picked in the chooser counts as
    // an edit just like typed text.
    connect(grid_, &QTableWidget::itemChanged, this, [this] { PaletteModified = true; });
    connect(grid_, &QTableWidget::cellPressed, this, [this](int row, int column) {
        // A press with the right button opens the chooser without the row's present symbol. That
        // path also skips reading the row, so a row whose folder number is damaged can still be
        // given a new symbol.
        const bool preselected = !(QGuiApplication::mouseButtons() & Qt::RightButton);
        if (column <= symbolFileColumn)
            guarded([=, this] { chooseSymbol(row, preselected); })();
    });
    // Comes last because it fills the grid and the origin label made above.
    reset();
}

void PaletteEditor::reset()
{
    // Read through the reference at each call, so the options must outlive the editor. The buttons
    // come from Btn in both cases; UseDefaut only decides the origin shown.
    const TOptionPalette& palette = options_.Palette1;
    show(palette.Btn, palette.UseDefaut ? tr("Défaut") : palette.FichierKVP);
}

void PaletteEditor::show(const T15OptionBtn& buttons, const QString& origin)
{
    // Emptying the grid first restarts the numbering: with no rows left, the first button gets 0 +
    // 1 = "1".
    grid_->setRowCount(0);
    for (const TOptionBtn& button : buttons)
        showButton(grid_->addRow({QString::number(grid_->rowCount() + 1)}), button);
    // Filling the cells may have raised PaletteModified, so the flag is cleared only once the rows
    // are in place.
    origin_->setText(origin);
    PaletteModified = false;
}

// Leaves the button number alone, so it serves both a new row and one whose symbol is replaced.
void PaletteEditor::showButton(int row, const TOptionBtn& button)
{
    grid_->setText(row, libraryColumn, QString::number(button.Dossier));
    grid_->setText(row, symbolFileColumn, button.Fichier);
    grid_->setText(row, captionColumn, button.Abr);
    grid_->setText(row, hintColumn, button.Hint);
}

std::optional<TOptionBtn> PaletteEditor::buttonAt(int row) const
{
    const QString library = grid_->text(row, libraryColumn);
    const std::optional<int> folder = LireEntier(library);
    if (!folder) {
        // A damaged cell would otherwise become folder 0 without a word.
        AfficherMessage(tr("Btn %1 / D.: \"%2\" n'est pas un nombre entier.\r\r"
                           "L'action en cours est annulée.")
                            .arg(row + 1)
                            .arg(library),
                        MessageKind::Warning);
        return std::nullopt;
    }
    // The fields are set by position: caption, hint, file, folder. The first three are all text,
    // so a swap would still compile.
    return TOptionBtn{grid_->text(row, captionColumn), grid_->text(row, hintColumn),
                      grid_->text(row, symbolFileColumn), *folder};
}

void PaletteEditor::chooseSymbol(int row, bool preselected)
{
    // The request counts buttons from 1, so row 0 asks for button 1.
    SymbolRequest request{.IndiceBouton = row + 1};
    if (preselected) {
        const std::optional<TOptionBtn> present = buttonAt(row);
        if (!present)
            return;
        request.PreSelection = {present->Dossier, present->Fichier};
    }
    if (TDlg100 chooser(this, options_, request); chooser.run()) {
        // The chosen symbol replaces the whole row: its abbreviation becomes the caption and its
        // Fichier the hint, over any text typed there.
        const TDossierFichier& file = chooser.symbol().Divers.Fichier;
        showButton(row, {chooser.Abreviation(), file.Fichier, file.PathName(),
                         chooser.IndexDossierActuel()});
    }
}

void PaletteEditor::open()
{
    if (const auto path = chooseFileToOpen(this, paletteFiles()))
        show(LirePaletteSymbole(*path), fileNameOf(*path));
}

void PaletteEditor::save()
{
    // Every row is read before a file is asked for, so one bad folder number stops the save with
    // nothing written.
    T15OptionBtn buttons;
    for (int row = 0; TOptionBtn & button : buttons) {
        const std::optional<TOptionBtn> read = buttonAt(row++);
        if (!read)
            return;
        button = *read;
    }
    const auto path = chooseFileToSave(this, paletteFiles());
    if (!path)
        return;
    EcrirePaletteSymbole(buttons, *path);
    // Showing the saved buttons again makes the new file the origin and clears the modified flag.
    show(buttons, fileNameOf(*path));
}

bool PaletteEditor::mayBeLeft() const
{
    return !PaletteModified ||
           confirm(tr("La palette: %1\ra été modifiée, mais pas sauvée.\r\rPoursuivre  ?")
                       .arg(origin_->text()));
}

} // namespace quimbel
