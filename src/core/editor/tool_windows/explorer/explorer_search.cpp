/*
 * Tells the kind of a file and holds the rules of the explorer's search. candidates gathers the
 * files of the wanted kind, matches tests one of them by name and then, if the options ask for it,
 * by the text inside, and captionOf words its row in the result list. The caller loops over the
 * candidates and asks for a caption where there is a match.
 */
#include "core/editor/tool_windows/explorer/explorer_search.h"

#include "core/foundation/files/file_names.h"
#include "core/foundation/files/file_search.h"
#include "core/foundation/text/compare.h"
#include "core/model/document/block/folio_block.h"
#include "core/model/symbol/operations/texts.h"
#include "core/model/symbol/symbol_file.h"
#include "core/widgets/dialog/dialog_state.h"

namespace quimbel {

namespace {

// Shared by read and write, so an option is stored and found under the same key; renaming a key
// loses the saved choice.
constexpr std::pair<const char*, bool TOptionExplo::*> explorerKeys[] = {
    {"OptR1", &TOptionExplo::IgnorerCasse},     {"OptR2", &TOptionExplo::DansNomDossier},
    {"OptR3", &TOptionExplo::DansTexteSymbole}, {"OptR4", &TOptionExplo::DansTexteBloc},
    {"OptA1", &TOptionExplo::PathNameComplet},  {"OptA2", &TOptionExplo::Extension},
};

} // namespace

TObjetZV kindOfFile(const QString& path, const BlockFiles& blocks)
{
    static const QStringList pictures = {".bmp", ".jpg", ".png", ".svg"};
    if (ExtensionEgale(path, symbolFileExtension.toString()))
        return TObjetZV::zvSymbole;
    if (ExtensionEgale(path, blocks.extension))
        return TObjetZV::zvBloc;
    return pictures.contains(extensionOf(path), Qt::CaseInsensitive) ? TObjetZV::zvImage
                                                                     : TObjetZV::zvNone;
}

void TOptionExplo::read(const DialogState& state)
{
    // The value already held is passed as the default for a key that is not stored.
    for (const auto& [key, option] : explorerKeys)
        this->*option = state.LireBool(key, this->*option);
}

void TOptionExplo::write(DialogState& state) const
{
    for (const auto& [key, option] : explorerKeys)
        state.EcrireBool(key, this->*option);
}

QStringList ExplorerSearch::candidates() const
{
    // The pattern is glued to the folder, so Dossier must end with a separator.
    QStringList files = searchFiles(Dossier + "*.*", true);
    files.removeIf([this](const QString& path) { return kindOfFile(path, blocks) != kind; });
    return files;
}

bool ExplorerSearch::matches(const QString& path) const
{
    // The name comes first, as a hit here saves reading the file.
    if (ContientTexte(text, options.DansNomDossier ? path : fileNameOf(path), options.IgnorerCasse))
        return true;
    try {
        if (kind == TObjetZV::zvSymbole && options.DansTexteSymbole)
            return ChercherTexte(readSymbolFile(path), text, options.IgnorerCasse);
        // Pictures end here, since they are matched by name alone.
        if (kind != TObjetZV::zvBloc || !options.DansTexteBloc)
            return false;
        const auto block = blocks.makeEmpty();
        block->LireFichier(path);
        return block->ChercherTexte(text, options.IgnorerCasse);
    } catch (const Error&) {
        return false;
    }
}

QString ExplorerSearch::captionOf(const QString& path) const
{
    // With Dossier "/lib/", the path "/lib/a/b.svg" is shown as "a/b.svg"; this counts on the path
    // beginning with Dossier.
    const QString shown = options.PathNameComplet ? path : path.mid(Dossier.size());
    return options.Extension ? shown : SansExtension(shown);
}

} // namespace quimbel
