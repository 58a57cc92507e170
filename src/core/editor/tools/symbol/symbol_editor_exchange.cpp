/*
 * Lends one symbol at a time to a separate editor program through a file in a temporary folder.
 * The optional folder is the whole state: lend() creates it, and end() destroys it together with
 * the file. A caller starts with lend() and finishes with takeBack() or end().
 */
#include "core/editor/tools/symbol/symbol_editor_exchange.h"

#include "core/foundation/desktop/launch.h"
#include "core/foundation/desktop/single_instance.h"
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

bool SymbolEditorExchange::isEditorInstalled()
{
    return QFileInfo::exists(suiteProgramPath(symbolEditorName));
}

QString SymbolEditorExchange::FileNameXSY() const
{
    // Named after the program that lends it; the editor saves it where it found it.
    const QString name = QCoreApplication::applicationName() + symbolFileExtension.toString();
    return folder_ ? folder_->filePath(name) : QString();
}

bool SymbolEditorExchange::lend(const TSymbole& symbol)
{
    // A loan still open is dropped first, and its folder with it.
    end();
    if (ProgrammeDejaOuvert(symbolEditorName, true)) {
        AfficherMessage(tr("Le logiciel Plenor fonctionne déjà.\rL'action en cours est annulée."));
        return false;
    }
    if (!folder_.emplace().isValid()) {
        // The error text lives in the folder object, so it must be read before end() destroys that
        // object.
        giveUp(folder_->errorString());
        end();
        return false;
    }
    // The file has to exist before the program starts, since its path is the program's argument.
    writeSymbolFile(symbol, FileNameXSY());
    const QString program = suiteProgramPath(symbolEditorName);
    if (LancerProcessusEtAttendre(program, {FileNameXSY()}, {}, false))
        return true;
    giveUp(program + tr(": Exécution impossible"));
    // Without this, isLent() would stay true although no editor was started.
    end();
    return false;
}

bool SymbolEditorExchange::isReturned() const
{
    return folder_ && QFileInfo::exists(FileNameXSY());
}

std::optional<TSymbole> SymbolEditorExchange::takeBack()
{
    if (!isReturned()) {
        giveUp(FileNameXSY() + tr(": \rCe fichier est introuvable"));
        return std::nullopt;
    }
    std::optional<TSymbole> edited = readSymbolFile(FileNameXSY());
    // The symbol must be read before this, which deletes the folder and the file.
    end();
    return edited;
}

} // namespace quimbel
