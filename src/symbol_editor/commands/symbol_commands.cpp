/*
 * Changes a whole symbol at once. The commands that alter it pass a function to change, which
 * opens a SymbolEdit, runs the function on the edited symbol and commits. Questions are put before
 * change is called, so a refusal returns with no edit opened. bindSymbolCommands ties the menu
 * commands to these functions, to the rotation dialog and to the pin check, while the other
 * functions are called with their own arguments.
 */
#include "symbol_editor/commands/symbol_commands.h"

#include "core/editor/dialogs/symbol/pin_check_dialog.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"
#include "core/model/symbol/operations/appearance.h"
#include "core/model/symbol/operations/fields.h"
#include "core/model/symbol/operations/pins.h"
#include "symbol_editor/commands/rotation_dialog.h"
#include "symbol_editor/options/options.h"

namespace quimbel::plenor {

namespace {

constexpr int quarterTurn = 90;
// Pin lengths are handed over in hundredths of a millimetre: 5 mm becomes 500.
constexpr int unitsPerMillimetre = 100;
// One factor serves both ways; the grow flag of MultiplierTaille decides between doubling and
// halving.
constexpr double sizeFactor = 2.0;
const QString goOn = "\r\rPoursuivre  ?";

/// The SVG image turns and mirrors with nothing else: the user is warned first.
bool acceptsSvgLimit(const TSymbole& symbol, const QString& sentence)
{
    // The test comes first, so a symbol with no visible SVG image passes without a question.
    return !symbol.HasImageSVGVisible() ||
           confirm(tr("Ce symbole comporte une image SVG.\r\r") + sentence +
                   tr("\r\r( ( Il faut modifier le fichier SVG d'origine et\r"
                      "refaire un autre symbole avec la nouvelle orientation. )") +
                   goOn);
}

/// One undo step under that label.
void change(TChild& window, const QString& label, const std::function<void(TSymbole&)>& apply)
{
    // The edit must be opened before the symbol is touched and committed after, since the label
    // and the undo step belong to it. The function runs before change returns.
    SymbolEdit edit(window, label);
    apply(edit.document().symbol());
    edit.commit();
}

void deleteAll(TChild& window, const QString& question, const QString& label,
               const std::function<void(TSymbole&)>& apply)
{
    // The function is run only after a yes; any other answer leaves the symbol and the undo
    // history as they were.
    if (confirm(question))
        change(window, label, apply);
}

} // namespace

void turnSymbol(TSymbole& symbol, TPoint centre, int angle)
{
    // The turn comes first because the fields are then laid out from where the first one has
    // landed. The false is the same argument as hiddenToo in placeFieldsUnderFirst.
    symbol.Tourner(centre, angle);
    PlacerChampSousChamp1(symbol, false);
}

void MenuRotation(TChild& window, int angle, bool ask)
{
    // Without ask only this question is skipped; the SVG warning below is still put when it
    // applies.
    if (ask && !confirm(tr("Le symbole va effectuer une rotation de %1 °,\r"
                           "dans le sens horaire, par rapport à l'origine du repère.\r"
                           "( Rappel: Touche O pour changer cette origine ) )")
                            .arg(angle) +
                        goOn))
        return;
    if (!acceptsSvgLimit(window.symbol(),
                         tr("La rotation de cette image n'est pas actuellement gérée.")))
        return;
    const TPoint centre = window.referenceOrigin();
    // Capturing by reference works here because change calls the lambda at once and does not keep
    // it.
    change(window, tr("Tourner le symbole"),
           [&](TSymbole& symbol) { turnSymbol(symbol, centre, angle); });
}

void MenuMiroir(TChild& window, bool horizontal)
{
    if (!acceptsSvgLimit(window.symbol(),
                         tr("L'effet miroir de cette image n'est pas actuellement gérée.")))
        return;
    // The same label fills the question and names the undo step, so the user meets the same words
    // in both.
    const QString label =
        horizontal ? tr("Retourner ( Miroir horizontal )") : tr("Retourner ( Miroir vertical )");
    if (!confirm(tr("Le symbole va effectuer un effet miroir [%1]\rpar rapport à son centre.")
                     .arg(label) +
                 goOn))
        return;
    // The axis passes through the symbol's own centre, unlike the rotation, which uses the
    // window's reference origin.
    change(window, label, [&](TSymbole& symbol) { symbol.Miroir2D(symbol.Centre(), horizontal); });
}

void MultiplierTaille(TChild& window, bool grow)
{
    const QString question = grow ? tr("La taille du symbole va être multipliée par 2")
                                  : tr("La taille du symbole va être divisée par 2");
    if (!confirm(question + goOn))
        return;
    change(window, tr("Changement de taille"),
           [grow](TSymbole& symbol) { symbol.Agrandir(sizeFactor, grow, TDirHV::dirHV); });
    // The view is refitted after the commit, so that it is computed from the new size.
    window.Btn_ZoomSchemaEntier();
}

void setPinLengths(TChild& window, int millimetres)
{
    change(window, tr("Longueur broches %1 mm").arg(millimetres), [millimetres](TSymbole& symbol) {
        ChangerBrocheLongueur(symbol, millimetres * unitsPerMillimetre);
    });
}

void MenuModifierCouleurs(TChild& window)
{
    // The colour is read from the options once, before the edit, and captured by value.
    const TColor outline = OptionSymbole.Couleur[ColorRole::outline];
    change(window, tr("Modifier les couleurs"),
           [outline](TSymbole& symbol) { ModifierColor(symbol, outline, false); });
}

void placeFieldsUnderFirst(TChild& window, bool hiddenToo)
{
    change(window, tr("Positionner les champs"),
           [hiddenToo](TSymbole& symbol) { PlacerChampSousChamp1(symbol, hiddenToo); });
}

void placeFirstField(TChild& window, TPoint point)
{
    change(window, tr("Positionner les champs"), [point](TSymbole& symbol) {
        // Field 1 must be moved before the others are laid out, or they would be placed under its
        // former position. The true takes the hidden fields along.
        symbol.Champ[1].Pos = point;
        PlacerChampSousChamp1(symbol, true);
    });
}

void moveSymbol(TChild& window, TPoint offset, const QString& message)
{
    change(window, tr("Déplacer le symbole"),
           [offset](TSymbole& symbol) { symbol.Deplacer(offset); });
    window.AfficherTexteBarreEtat(message);
}

// The pointer to member lets one function serve each bool of TDivers. The new value is the
// opposite of the one in the edited symbol, so two calls restore the first state.
void toggleDisplayFlag(TChild& window, bool TDivers::*flag)
{
    change(window, tr("Affichage des broches"),
           [flag](TSymbole& symbol) { symbol.Divers.*flag = !(symbol.Divers.*flag); });
}

void centreSymbolOrigin(TChild& window)
{
    // The undo step is made by placeSymbolOrigin; wrapping this call in change as well would open
    // a second edit around it.
    if (confirm(tr("Placer l'origine du symbole en son centre ?")))
        placeSymbolOrigin(window, window.symbol().Centre());
}

void placeSymbolOrigin(TChild& window, TPoint point)
{
    // Only the origin point is written; the shapes keep their coordinates.
    change(window, tr("Origine du symbole"), [point](TSymbole& symbol) { symbol.Origine = point; });
}

void placeTableOrigin(TChild& window, TPoint point)
{
    change(window, tr("Déplacer le tableau"),
           [point](TSymbole& symbol) { symbol.RefCroise.Tableau.Pos = point; });
}

void MenuSupprimerContour(TChild& window)
{
    deleteAll(window, tr("Supprimer TOUS les contours ?"), tr("Supprimer les contours"),
              [](TSymbole& symbol) {
                  // Both lists are emptied in the same edit, so a single undo brings them back
                  // together.
                  symbol.LCo.clear();
                  symbol.LAr.clear();
              });
}

void MenuSupprimerBroches(TChild& window)
{
    deleteAll(window, tr("Supprimer TOUTES les broches ?"), tr("Supprimer les broches"),
              [](TSymbole& symbol) { symbol.LBr.clear(); });
}

void MenuSupprimerMiniDessin(TChild& window)
{
    deleteAll(window, tr("Supprimer TOUS les mini dessins ?"), tr("Supprimer les mini dessins"),
              [](TSymbole& symbol) { symbol.LMd.clear(); });
}

void MenuSupTexte(TChild& window)
{
    deleteAll(window, tr("Supprimer TOUS les textes ?"), tr("Supprimer les textes"),
              [](TSymbole& symbol) { symbol.LTe.clear(); });
}

void bindSymbolCommands(const Binder& bind)
{
    bind.onWindow(Cmd::Rotate90, [](TChild& window) { MenuRotation(window, quarterTurn, true); });
    bind.onWindow(Cmd::RotateOther,
                  [](TChild& window) { TDlg19(window, window.referenceOrigin()).exec(); });
    bind.onWindow(Cmd::MirrorHorizontal, [](TChild& window) { MenuMiroir(window, true); });
    bind.onWindow(Cmd::MirrorVertical, [](TChild& window) { MenuMiroir(window, false); });
    bind.onWindow(Cmd::DeleteOutlines, MenuSupprimerContour);
    bind.onWindow(Cmd::DeletePins, MenuSupprimerBroches);
    bind.onWindow(Cmd::DeleteMiniDrawings, MenuSupprimerMiniDessin);
    bind.onWindow(Cmd::DeleteTexts, MenuSupTexte);
    // The check opens no edit here: it hands the dialog the window's symbol, and a symbol without
    // pins gets a message instead of the dialog.
    bind.onWindow(Cmd::CheckPinPositions, [](TChild& window) {
        if (!window.symbol().HasBroche())
            AfficherMessage(tr("Ce symbole ne comporte aucune broche"), MessageKind::Information);
        else
            TDlg24(&window, window.symbol(), window.referenceOrigin()).exec();
    });
    // The model operations of these last three commands take just the symbol, so they go to change
    // by name, with no lambda around them.
    bind.onWindow(Cmd::ReplacePinNames, [](TChild& window) {
        change(window, tr("Replacer les noms des broches"), ReplacerNomBroche);
    });
    bind.onWindow(Cmd::ReplacePinNumbers, [](TChild& window) {
        change(window, tr("Replacer les numéros des broches"), ReplacerNumBroche);
    });
    bind.onWindow(Cmd::AlignPinFonts, [](TChild& window) {
        change(window, tr("Alignez Police Nom/Num. <-> Broche"), ForcerOrientationPolice);
    });
}

} // namespace quimbel::plenor
