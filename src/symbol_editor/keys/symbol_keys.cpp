/*
 * Sends a key press to the action it stands for in a symbol window. runSymbolKey tries the groups
 * in a fixed order: combinations with modifiers, arrows and function keys, then the typed
 * character. The character is first tried as typed, for the view, and then in upper case, for
 * frame commands and changes to the symbol. Each group returns false, or no command, to pass the
 * key on, so an earlier group hides a later one that uses the same key.
 */
#include "symbol_editor/keys/symbol_keys.h"

#include "core/editor/keys/key_tables.h"
#include "core/editor/tools/pointer_event.h"
#include "core/foundation/geometry/grid.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"
#include "symbol_editor/commands/command_tags.h"
#include "symbol_editor/commands/pin_repeat.h"
#include "symbol_editor/commands/symbol_commands.h"
#include "symbol_editor/keys/closed_outline_search.h"
#include "symbol_editor/options/options.h"
#include "symbol_editor/window/symbol_snaps.h"
#include "symbol_editor/window/symbol_window.h"

#include <QKeyEvent>

#include <cmath>

namespace quimbel::plenor {

namespace {

// Emits the command as a plain int, the form in which the signal carries it; whoever is connected
// to the window carries it out.
void requestCommand(TChild& window, Cmd command)
{
    emit window.commandRequested(int(command));
}

// Goes one step along the zoom levels. At either end there is no next level, so the zoom stays as
// it is and the status line says so.
void stepZoom(TChild& window, const PointerEvent& pointer, bool closer)
{
    const double zoom = window.viewport().Zoom;
    const std::optional<double> next = closer ? ZoomSuivant(zoom) : ZoomPrecedent(zoom);
    if (!next) {
        window.AfficherMessageStatut(closer ? tr("Pas de zoom supérieur")
                                            : tr("Pas de zoom inférieur"));
        return;
    }
    // ChangerZoom receives the opposite of the option, and the view is brought to the pointer only
    // when the zoom really changed.
    const bool onPointer = OptionSymbole.Souris.ZoomSurCurseur;
    if (window.ChangerZoom(*next, !onPointer) && onPointer)
        window.ZoomerSurPoint(pointer.snappedTo(1));
}

/// The symbol moves by the snap step, rounded to a whole unit.
bool runArrow(TChild& window, int code)
{
    // Halves round away from zero, so a snap of 2.5 moves the symbol by 3. Y grows downwards,
    // which makes the step for the up arrow negative.
    const int step = int(std::round(window.viewport().Accro()));
    const QString snap = snapCaption(window.snapTable(), window.viewport().IndexTabAccro);
    switch (code) {
    case Qt::Key_Left:
        moveSymbol(window, {-step, 0}, tr("Déplacement du symbole à GAUCHE de ") + snap);
        return true;
    case Qt::Key_Up:
        moveSymbol(window, {0, -step}, tr("Déplacement du symbole vers le HAUT de ") + snap);
        return true;
    case Qt::Key_Right:
        moveSymbol(window, {step, 0}, tr("Déplacement du symbole à DROITE de ") + snap);
        return true;
    case Qt::Key_Down:
        moveSymbol(window, {0, step}, tr("Déplacement du symbole vers le BAS de ") + snap);
        return true;
    default:
        return false;
    }
}

// The member pointer tells toggleDisplayFlag which display flag to flip, so one function serves
// the three keys.
bool runFunctionKey(TChild& window, int code)
{
    switch (code) {
    case Qt::Key_F1:
        toggleDisplayFlag(window, &TDivers::AfficherNomBroche);
        return true;
    case Qt::Key_F2:
        toggleDisplayFlag(window, &TDivers::AfficherNumeroBroche);
        return true;
    case Qt::Key_F3:
        toggleDisplayFlag(window, &TDivers::AfficherBrocheAlim);
        return true;
    default:
        return false;
    }
}

/// Combinations kept free for the user to try: each only says its name.
bool runNamedCombination(const QKeyEvent& key)
{
    static const auto names = std::to_array<KeyCombination<const char*>>({
        {Qt::AltModifier | Qt::ControlModifier, Qt::Key_A, "ALT + CTRL + A"},
        {Qt::AltModifier | Qt::ControlModifier, Qt::Key_B, "ALT + CTRL + B"},
        {Qt::AltModifier | Qt::ShiftModifier, Qt::Key_A, "ALT + SHIFT + A"},
        {Qt::AltModifier | Qt::ShiftModifier, Qt::Key_B, "ALT + SHIFT + B"},
        {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_A, "CTRL + SHIFT + A"},
        {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_B, "CTRL + SHIFT + B"},
        {Qt::AltModifier | Qt::KeypadModifier, Qt::Key_Asterisk, "vk_multiply"},
        {Qt::AltModifier | Qt::KeypadModifier, Qt::Key_Plus, "add"},
    });
    // Shift and the keypad belong to the modifiers looked at here, unlike in toolButtonOf, since
    // the table tells combinations apart by them.
    const std::optional<const char*> name = findKeyCombination(
        names, key, Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier);
    if (!name)
        return false;
    AfficherMessage(*name, MessageKind::Information);
    return true;
}

/// Alt and Ctrl with a letter or an arrow press a tool's button.
std::optional<Cmd> toolButtonOf(const QKeyEvent& key)
{
    // Ctrl with the up or down arrow gives the same commands as Alt+C and Alt+A. These arrows have
    // to be handled before runArrow, which looks at the key code alone and would move the symbol.
    static const auto buttons = std::to_array<KeyCombination<Cmd>>({
        {Qt::AltModifier, Qt::Key_A, Cmd::Move},
        {Qt::AltModifier, Qt::Key_B, Cmd::Modify},
        {Qt::AltModifier, Qt::Key_C, Cmd::Delete},
        {Qt::AltModifier, Qt::Key_D, Cmd::CopyFormat},
        {Qt::AltModifier, Qt::Key_E, Cmd::BlockMove},
        {Qt::AltModifier, Qt::Key_F, Cmd::BlockCopy},
        {Qt::AltModifier, Qt::Key_G, Cmd::BlockDelete},
        {Qt::AltModifier, Qt::Key_H, Cmd::BlockSave},
        {Qt::AltModifier, Qt::Key_I, Cmd::BlockOpen},
        {Qt::ControlModifier, Qt::Key_Up, Cmd::Delete},
        {Qt::ControlModifier, Qt::Key_Down, Cmd::Move},
    });
    return findKeyCombination(buttons, key, Qt::AltModifier | Qt::ControlModifier);
}

// The command is requested through the same signal as those of single characters; false means that
// the table has no such combination.
bool runModifiedKey(TChild& window, const QKeyEvent& key)
{
    const std::optional<Cmd> button = toolButtonOf(key);
    if (!button)
        return false;
    requestCommand(window, *button);
    return true;
}

/// Keys that stand for a command of the frame.
std::optional<Cmd> commandOfCharacter(QChar character)
{
    static constexpr auto commands = std::to_array<CharacterKey<Cmd>>({
        {u'/', Cmd::PlaceSimpleShape},
        {u'B', Cmd::ReplacePinNames},
        {u'N', Cmd::ReplacePinNumbers},
        {u'C', Cmd::DeleteOutlines},
        {u'L', Cmd::DetectedObjects},
        {u'U', Cmd::SizeAndPosition},
        {u'Z', Cmd::AddBackground},
    });
    // The match is exact, so the table must hold capitals: runSymbolKey has already folded the
    // character, and a small letter here would never be found.
    return findCharacterKey(commands, character, KeyCase::exact);
}

// Takes the character as typed because case matters for some letters: `g` switches the grid lines
// while `G` goes to the next grid step. A letter that should work either way needs both cases
// listed. `O` is absent on purpose of the order of calls: it falls through to runSymbolCharacter,
// which centres the origin, while `o` is handled here.
bool runViewCharacter(TChild& window, QChar typed, const PointerEvent& pointer)
{
    switch (typed.unicode()) {
    case u' ':
        window.Rafraichir();
        return true;
    case u'*':
        window.Btn_ZoomSchemaEntier();
        return true;
    case u'+':
        stepZoom(window, pointer, true);
        return true;
    case u'-':
        stepZoom(window, pointer, false);
        return true;
    case u'E':
    case u'e':
        // Snapped to single units rather than to the current snap step, so the zoom follows the
        // pointer closely.
        window.ZoomerSurPoint(pointer.snappedTo(1));
        return true;
    case u'W':
    case u'w':
        window.DessinerTaillePourInfo();
        return true;
    case u'K':
    case u'k':
        window.MontrerFondSymbole();
        return true;
    case u'I':
    case u'i':
        window.BasculerImageAP();
        return true;
    case u'V':
    case u'v':
        // The flag lives in the global OptionSymbole, not in the window, so a redraw has to follow
        // for the change to show.
        OptionSymbole.Afficher.Grille.Point = !OptionSymbole.Afficher.Grille.Point;
        window.Rafraichir();
        return true;
    case u'g':
        OptionSymbole.Afficher.Grille.Ligne = !OptionSymbole.Afficher.Grille.Ligne;
        window.Rafraichir();
        return true;
    case u'G':
        window.nextGridStep();
        return true;
    case u'o':
        window.ChangerOrigine(pointer.snapped);
        return true;
    case u'h':
        window.BasculerCroix(pointer.snapped);
        return true;
    case u'H':
        window.clearGuides();
        return true;
    default:
        return false;
    }
}

// Expects an upper-case character, so both cases of a letter work unless runViewCharacter has
// taken one of them first.
bool runSymbolCharacter(TChild& window, QChar character, const PointerEvent& pointer)
{
    static const QString lengths = "0123468";
    // The digit itself is passed on as the length: `4` gives 4. The digits 5, 7 and 9 are not in
    // the string and end up as inactive keys.
    if (lengths.contains(character)) {
        setPinLengths(window, character.digitValue());
        return true;
    }
    switch (character.unicode()) {
    case u'A':
        MultiplierTaille(window, true);
        return true;
    case u'D':
        MultiplierTaille(window, false);
        return true;
    case u'M':
        MenuModifierCouleurs(window);
        return true;
    case u'P':
        // P and Q make the same call and differ only in its last argument.
        placeFieldsUnderFirst(window, false);
        return true;
    case u'Q':
        placeFieldsUnderFirst(window, true);
        return true;
    case u'J':
        placeFirstField(window, pointer.snapped);
        return true;
    case u'O':
        centreSymbolOrigin(window);
        return true;
    case u'S':
        placeSymbolOrigin(window, pointer.snapped);
        return true;
    case u'T':
        placeTableOrigin(window, pointer.snapped);
        return true;
    case u'R':
        PlacerBrochesAuto(window);
        return true;
    case u'Y':
        // The outline is looked for at the pointer to the nearest unit, whereas the placing keys
        // above use the point on the snap grid.
        ChercherContourFerme(window, pointer.snappedTo(1));
        return true;
    default:
        return false;
    }
}

} // namespace

// Shares the table with runModifiedKey, so a combination added there is recognised here as well.
bool isToolButtonKey(const QKeyEvent& key)
{
    return toolButtonOf(key).has_value();
}

bool runSymbolKey(TChild& window, const QKeyEvent& key, const PointerEvent& pointer)
{
    // Named combinations come first: Alt+Shift+A must show its name, and toolButtonOf does not
    // look at Shift.
    if (runNamedCombination(key) || runModifiedKey(window, key))
        return true;
    // Any other key with Alt or Ctrl is declined here, before its letter could be mistaken for a
    // plain one: Ctrl+C must not delete the outlines.
    if (key.modifiers() & (Qt::AltModifier | Qt::ControlModifier))
        return false;
    if (runArrow(window, key.key()) || runFunctionKey(window, key.key()))
        return true;
    // A key such as Shift alone types nothing, and taking the front of an empty string is not
    // allowed.
    if (key.text().isEmpty())
        return false;
    const QChar typed = key.text().front();
    if (runViewCharacter(window, typed, pointer))
        return true;
    // Folded only after the view has seen the typed case: `b` finds nothing there, becomes `B` and
    // asks for ReplacePinNames.
    const QChar character = typed.toUpper();
    if (const std::optional<Cmd> command = commandOfCharacter(character)) {
        requestCommand(window, *command);
        return true;
    }
    if (runSymbolCharacter(window, character, pointer))
        return true;
    // A typed character without an action still counts as handled, so false is left for keys
    // without text and for unmatched Alt or Ctrl combinations.
    window.AfficherMessageStatut(tr("Touche non active"));
    return true;
}

} // namespace quimbel::plenor
