/*
 * Edits where a device is located in a cabinet and the symbol, size and margins that represent it
 * there, and keeps a preview of the result. The controls are bound to the cabinet part of the
 * shared draft, and follow brings the labels, the enabled groups and the picture in line with it.
 * A symbol can be picked in a search dialog, opened by a button or by clicking the picture, which
 * also offers its margins. When the draft is itself a cabinet view, both groups are disabled.
 */
#include "core/editor/dialogs/symbol/pages/cabinet_page.h"

#include "core/editor/dialogs/symbol/pages/cabinet_check.h"
#include "core/editor/host/canvas_host.h"
#include "core/editor/library/dialogs/symbol_search_dialog.h"
#include "core/editor/panels/symbol_preview.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/number_text.h"
#include "core/model/symbol/operations/descriptions.h"
#include "core/model/symbol/symbol_file.h"
#include "core/model/symbol/symbol_library.h"

namespace quimbel {

CabinetPage::CabinetPage(SymbolForm& shared, const CanvasHost& host, const Form& page,
                         SymbolPreview& picture, CabinetHistoryRows history)
    : SymbolPage(shared), host_(host), picture_(picture), history_(history)
{
    addLocation(page.group(tr("Localisation")));
    addView(page.group(tr("Vue armoire")));
    connect(&picture_, &SymbolPreview::clicked, this, [this](Qt::MouseButton button) {
        // The picture is not in the disabled groups, so the click needs its own test for a cabinet
        // view. What guarded returns is a callable, hence the call at the end.
        if (button == Qt::LeftButton && !draft_.IsVueArmoire())
            guarded([this] { chooseSymbol(); })();
    });
}

void CabinetPage::addLocation(const Form& group)
{
    TChamp& location = draft_.VueArmoire.Localisation;
    location_ = group;
    const auto visible = group.check("CBVueA", tr("Localisation visible")).bind(location.Visible);
    const Form row = group.row(tr("Armoire"));
    shared_.historyCombo(row, "CBVueA1", {}, location.Text, history_.location)
        ->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row.alignment("CBoxVueA1", tr("Alignement")).bind(location.AlignH);
    const auto font =
        group.font("SaisiePoliceVueA1", tr("Police"), {.OrientationV = true}).bind(location.Police);
    enableWhen(visible, row.widget(), font.get());
}

void CabinetPage::addView(const Form& group)
{
    TVueArmoire& view = draft_.VueArmoire;
    view_ = group;
    group.check("CBVueB", tr("A placer dans l'armoire")).bind(view.APlacer);
    const Form symbol = group.row(tr("Symbole"));
    // This box holds just the file name. The folder is set in the draft by chooseSymbol and shown
    // in the label below.
    file_ = shared_.historyCombo(symbol, "CBVueA2", {}, view.SymboleArmoire.Fichier,
                                 history_.cabinetSymbol);
    file_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    symbol.button("BtnVueA2", tr("Sélectionner"), [this] { chooseSymbol(); });
    folder_ = group.info("LabVueA2", tr("Dossier"));
    const Form size = group.row(tr("Taille"));
    shared_.historyCombo(size, "CBVueA3", {}, view.Dimension.Taille, history_.cabinetSize);
    size_ = size.label().named("PanTaille");
    size.stretch();
    addMargins(group.row(tr("Marge")));
}

void CabinetPage::addMargins(const Form& row)
{
    TMarge& margins = draft_.VueArmoire.Dimension.Marge;
    const NumberOptions range{.max = 1000};
    const Form table = row.grid(2);
    table.millimetres("SNH", tr("Haut"), range).bind(margins.H);
    table.millimetres("SNB", tr("Bas"), range).bind(margins.B);
    table.millimetres("SNG", tr("Gauche"), range).bind(margins.G);
    table.millimetres("SND", tr("Droite"), range).bind(margins.D);
    margins_ = table;
    // The empty braces stand for a default TMarge, the same value that chooseSymbol takes as no
    // margins defined.
    row.iconButton("BitBtn10", "edit-clear", tr("Supprimer les 4 marges"),
                   [this] { takeMargins({}); });
}

void CabinetPage::takeMargins(const TMarge& margins)
{
    // Each control that changes stores all four, so they are set from a copy.
    const std::pair<const char*, int> values[] = {
        {"SNH", margins.H}, {"SNB", margins.B}, {"SNG", margins.G}, {"SND", margins.D}};
    // The controls are found by object name, so these names must match the ones given in
    // addMargins: findChild returns null for an unknown name, and its result is used at once.
    // Values are in hundredths of a millimetre, so 250 means 2.5 mm.
    for (const auto& [name, value] : values)
        margins_->findChild<TSaisieNombre*>(name)->setHundredths(value);
}

void CabinetPage::chooseSymbol()
{
    TDlg148 search(&shared_.dialog, host_.options(), TZoneUnite::zuMetrique);
    search.preselect(draft_.VueArmoire.SymboleArmoire);
    if (!search.run())
        return;

    const TSymbole& chosen = search.symbol();
    // The folder goes in before the file name, so that anything the text change sets off already
    // finds the folder of the new symbol.
    draft_.VueArmoire.SymboleArmoire.Dossier = chosen.Divers.Fichier.Dossier;
    file_->setEditText(chosen.Divers.Fichier.Fichier);
    // This is a copy because takeMargins changes the draft. The question comes up only when the
    // present margins are neither the default nor equal to the offered ones. Declining keeps the
    // margins, but the chosen symbol stays.
    const TMarge present = draft_.VueArmoire.Dimension.Marge;
    const TMarge& offered = chosen.VueArmoire.Dimension.Marge;
    if (present == TMarge() || present == offered ||
        confirm(tr("Les marges de la vue armoire sélectionnée\rsont différentes des marges "
                   "actuellement définies.\r\rMarges actuelles: %1\r"
                   "Marge de la vue sélectionnée: %2\r\rRemplacer les marges actuelles ?")
                    .arg(TexteMarge(present), TexteMarge(offered))))
        takeMargins(offered);
    // The folder was written straight to the draft, without a control, so the page has to be
    // refreshed to show it.
    shared_.refresh();
}

void CabinetPage::follow()
{
    location_->setEnabled(!draft_.IsVueArmoire());
    view_->setEnabled(!draft_.IsVueArmoire());
    folder_->setText(draft_.VueArmoire.SymboleArmoire.Dossier);
    AfficherTailleVueArmoire();
    DessinerVueArmoire();
}

void CabinetPage::AfficherTailleVueArmoire()
{
    const QString& text = draft_.VueArmoire.Dimension.Taille;
    const std::optional<ProductSize> size = LireTailleLxHxP(text);
    const auto length = [](const char* axis, double value) {
        // A negative length is left out, while zero is still shown.
        return value < 0 ? QString() : tr("%1: %2 mm   ").arg(axis, ReelEnTexte(2, value));
    };
    // An empty text hides the label, so the mention of an invalid size appears only once something
    // has been typed.
    size_->setVisible(!text.isEmpty() && !draft_.IsVueArmoire());
    size_->setText(size ? length("X", size->width) + length("Y", size->height) +
                              length("Z", size->depth)
                        : tr("[Non valide]"));
    setTone(size_, size ? Tone::success : Tone::error);
}

void CabinetPage::DessinerVueArmoire()
{
    const TDossierFichier& file = draft_.VueArmoire.SymboleArmoire;
    // The caption left by a rectangle must go before a symbol or a message is shown.
    picture_.setOverlay({});
    // The symbol file comes first: the typed size is drawn only when no file is named. A missing
    // or unreadable file gives a message and does not fall back to the rectangle.
    if (file.Fichier.isEmpty())
        return DessinerRectangleVueArmoire();
    const std::optional<QString> path = findSymbolFile(file.PathName());
    if (!path)
        return picture_.setMessage(file.Fichier + tr(": \nSymbole introuvable dans la librairie"));
    try {
        picture_.setSymbol(readSymbolFile(*path));
    } catch (const Error& error) {
        picture_.setMessage(error.message());
    }
}

void CabinetPage::DessinerRectangleVueArmoire()
{
    const QString& text = draft_.VueArmoire.Dimension.Taille;
    // A false result covers an empty text, an unreadable one and a size above the limit of
    // showCabinetRectangle; the last two share the same message.
    if (!showCabinetRectangle(picture_, text))
        picture_.setMessage(text.isEmpty() ? tr("( Vue armoire non affectée )")
                                           : tr("( Taille saisie non valide )"));
}

} // namespace quimbel
