/*
 * Routes a key press through the window: the base class first, then the navigation keys when
 * nothing was typed, or the one-letter commands when a character was. A typed character is always
 * consumed, even when no command knows it; the status bar then says so.
 */
#include "core/editor/keys/navigation_keys.h"
#include "core/editor/keys/object_keys.h"
#include "core/editor/marks/passing_marks.h"
#include "core/editor/window/folio_window.h"

#include <QKeyEvent>

namespace quimbel {

namespace {

/// Null for a key that types nothing, or that is a shortcut of the frame.
QChar typedCharacter(const QKeyEvent& key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier) || key.text().size() != 1)
        return {};
    return key.text().front().isPrint() ? key.text().front() : QChar();
}

} // namespace

bool FolioWindow::keyPressed(const QKeyEvent& key, const PointerEvent& pointer)
{
    const QChar character = typedCharacter(key);
    // Comes before the base class sees the key, so the marks also go when it takes the character.
    if (!character.isNull())
        extension<PassingMarks>().clear();
    if (EditorWindow::keyPressed(key, pointer))
        return true;

    if (character.isNull()) {
        const bool taken = runNavigationKey(*this, key);
        if (taken)
            settle();
        return taken;
    }
    settle();
    if (!characterTyped(character, pointer))
        AfficherMessageStatut(tr("Touche non active"));
    updateOverlay();
    return true;
}

bool FolioWindow::characterTyped(QChar character, const PointerEvent& pointer)
{
    // Object commands are tried only when the view commands decline the character.
    return runViewCharacter(*this, character, pointer) ||
           runObjectCharacter(*this, character, pointer);
}

} // namespace quimbel
