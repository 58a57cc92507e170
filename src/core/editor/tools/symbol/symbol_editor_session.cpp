/*
 * Lends a symbol to a separate editor program through a temporary file, then redraws symbols of
 * the document with what comes back. lend() keeps the bytes it wrote, and isReturned() compares
 * the file with them to tell whether the editor has saved. accept() goes through takeBack(), which
 * ends the session on success, and then applies the drawing in one edit. The folder and the kept
 * bytes form one state, which discard() clears together.
 */
#include "core/editor/tools/symbol/symbol_editor_session.h"

#include "core/foundation/desktop/launch.h"
#include "core/foundation/desktop/single_instance.h"
#include "core/foundation/error.h"
#include "core/foundation/files/named_file.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"
#include "core/model/symbol/symbol.h"
#include "core/model/symbol/symbol_file.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace quimbel {

namespace {

const QString symbolEditorName = "Plenor";

void giveUp(const QString& reason)
{
    AfficherMessage(reason + "\r\r" + tr("L'action en cours est annulée."));
}

} // namespace

bool SymbolEditorSession::isEditorInstalled()
{
    return QFileInfo::exists(suiteProgramPath(symbolEditorName));
}

QString SymbolEditorSession::FileNameXSY() const
{
    // Named after the program that lends it; the editor saves it where it found it.
    const QString name = QCoreApplication::applicationName() + symbolFileExtension.toString();
    return folder_ ? folder_->filePath(name) : QString();
}

bool SymbolEditorSession::lend(const TSymbole& symbol)
{
    discard();
    if (ProgrammeDejaOuvert(symbolEditorName, true)) {
        AfficherMessage(tr("Le logiciel Plenor fonctionne déjà.\rL'action en cours est annulée."));
        return false;
    }
    if (!folder_.emplace().isValid()) {
        // The message is read from the folder object before discard() destroys it.
        giveUp(folder_->errorString());
        discard();
        return false;
    }
    writeSymbolFile(symbol, FileNameXSY());
    // Read back from the disk rather than kept from the writing, so that both sides of the later
    // comparison come from the same reader. It must be done before the editor starts, or an early
    // save could be taken for the lent file.
    lent_ = readNamedFile(FileNameXSY());
    const QString program = suiteProgramPath(symbolEditorName);
    if (LancerProcessusEtAttendre(program, {FileNameXSY()}, {}, false))
        return true;
    giveUp(program + tr(": Exécution impossible"));
    discard();
    return false;
}

bool SymbolEditorSession::isReturned() const
{
    if (!folder_ || !QFileInfo(FileNameXSY()).isFile())
        return false;
    try {
        // The content decides, not the date: a save that writes the very same bytes counts as no
        // save.
        return readNamedFile(FileNameXSY()) != lent_;
    } catch (const Error&) {
        // Unreadable, or too large for a symbol: the editor may still be writing it.
        return false;
    }
}

std::optional<TSymbole> SymbolEditorSession::takeBack()
{
    if (!QFileInfo::exists(FileNameXSY())) {
        giveUp(FileNameXSY() + tr(": \rCe fichier est introuvable"));
        return std::nullopt;
    }
    // Here the file exists but is unchanged or cannot be read yet. The session is kept, so the
    // user can save and accept again.
    if (!isReturned()) {
        AfficherMessage(FileNameXSY() + tr(": \rLe symbole n'a pas encore été sauvé dans Plenor."));
        return std::nullopt;
    }
    // Must come before discard(), which deletes the file along with its folder.
    std::optional<TSymbole> edited = readSymbolFile(FileNameXSY());
    discard();
    return edited;
}

bool SymbolEditorSession::accept(EditorHost& host, const QString& operation,
                                 const std::function<bool(const TSymbole&)>& redrawn,
                                 RedrawnFields taken, bool keepSize)
{
    // The handler captures the parameters by reference, which holds because the other overload
    // runs it before it returns.
    return accept(host, operation, redrawn, [&](TSymbole& placed, const TSymbole& drawing) {
        RelireSymbole(placed, drawing, taken, keepSize);
    });
}

bool SymbolEditorSession::accept(EditorHost& host, const QString& operation,
                                 const std::function<bool(const TSymbole&)>& redrawn,
                                 const Reload& reload)
{
    // Taken before the Edit is opened, so a refusal leaves the document without any edit begun.
    const std::optional<TSymbole> drawing = takeBack();
    if (!drawing)
        return false;
    Edit edit(host, operation);
    // The caller's predicate sees each symbol of the document, so one drawing can redraw several
    // of them.
    for (TSymbole& symbol : edit.document().ListS) {
        if (redrawn(symbol))
            reload(symbol, *drawing);
    }
    edit.commitIfChanged();
    // True means that a drawing came back, even if no symbol was chosen or nothing changed. The
    // session has ended by then, and another accept needs a new lend().
    return true;
}

void SymbolEditorSession::discard()
{
    folder_.reset();
    lent_.clear();
}

} // namespace quimbel
