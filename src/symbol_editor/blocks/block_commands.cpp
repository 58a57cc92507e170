/*
 * Provides the block and part commands of the symbol editor. Each command sets a fresh tool on the
 * window; the selection tools receive the enclosed objects in selected and copy, cut, extract or
 * save them. Copy and cut put a TBlock in the frame's PartClipboard, and paste hands a copy of it
 * to a PlaceBlockTool. Saved blocks come back through openBlockFile, which places them with the
 * same kind of tool.
 */
#include "symbol_editor/blocks/block_commands.h"

#include "core/editor/tools/block/block_tools.h"
#include "core/editor/tools/tool.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/symbol/symbol_file.h"
#include "core/widgets/application/failure.h"
#include "core/widgets/dialog/file_chooser.h"
#include "symbol_editor/blocks/part_picture.h"
#include "symbol_editor/blocks/symbol_block.h"
#include "symbol_editor/blocks/symbol_block_site.h"
#include "symbol_editor/commands/symbol_modes.h"
#include "symbol_editor/frame/main_frame.h"
#include "symbol_editor/options/options.h"

namespace quimbel::plenor {

namespace {

QString blockFilter()
{
    return tr("Bloc Symbole PNBL|*.pnbl");
}

std::shared_ptr<BlockSite> siteOf(TChild& window)
{
    // The site asks the window for its detection at each call instead of keeping a value, so the
    // window must outlive the site.
    return std::make_shared<SymbolBlockSite>(window, [&window] { return window.detection(); });
}

std::unique_ptr<TBlock> symbolBlock(std::unique_ptr<EditorBlock> block)
{
    // The cast is unchecked: it holds only as long as the sites used here produce blocks of type
    // TBlock. Ownership passes to the returned pointer.
    return std::unique_ptr<TBlock>(static_cast<TBlock*>(block.release()));
}

/// A selection whose dragged rectangle Escape leaves as it is.
class HeldSelectionTool : public SelectionTool {
public:
    using SelectionTool::SelectionTool;

    // Returns true while a rectangle is in progress but does nothing to it; otherwise returns
    // false.
    bool escape() override { return isBusy(); }
};

/// "Copier une partie": the part goes to the clipboard, and its picture to the desktop's.
class CopyPartTool : public HeldSelectionTool {
public:
    CopyPartTool(TChild& window, PartClipboard& clipboard)
        : HeldSelectionTool(window, siteOf(window), TMode::mMenuCopierBloc, {}),
          clipboard_(clipboard)
    {
    }

private:
    void selected(std::unique_ptr<EditorBlock> block, const PointerEvent&) override
    {
        auto part = symbolBlock(std::move(block));
        copyPartPicture(*part, OptionSymbole);
        // Ticking the box in the message sets Confirmer to false, so later copies skip both the
        // message and the highlight.
        if (OptionSymbole.Edition.Confirmer) {
            highlightDuring(*part, [] {
                OptionSymbole.Edition.Confirmer =
                    !AfficherMessageNePlusPrevenir(tr("Cette partie est copiée"),
                                                   MessageKind::Information)
                         .ticked;
            });
        }
        // Last, because the move empties the pointer that the picture and the highlight need.
        clipboard_.store(std::move(part));
    }

    PartClipboard& clipboard_;
};

/// "Couper une partie": the same, then the part leaves the symbol.
class CutPartTool : public SelectionTool {
public:
    CutPartTool(TChild& window, PartClipboard& clipboard)
        : SelectionTool(window, siteOf(window), TMode::mMenuCouperBloc, {}), clipboard_(clipboard)
    {
    }

private:
    void selected(std::unique_ptr<EditorBlock> block, const PointerEvent&) override
    {
        auto part = symbolBlock(std::move(block));
        copyPartPicture(*part, OptionSymbole);
        // Deletes from the symbol what the part was taken from, while the part is still held here;
        // the clipboard gets it afterwards.
        site().deleteOriginals(*part, tr("Couper une partie"), {});
        clipboard_.store(std::move(part));
    }

    PartClipboard& clipboard_;
};

/// "Délimiter un nouveau symbole": what lies in the rectangle becomes a symbol file of its own,
/// opened in a window.
class DelimitSymbolTool : public HeldSelectionTool {
public:
    DelimitSymbolTool(TChild& window, TMDI& frame)
        : HeldSelectionTool(window, siteOf(window), mMenuDelimiterSymbole, {}), frame_(frame)
    {
    }

private:
    void selected(std::unique_ptr<EditorBlock> block, const PointerEvent&) override
    {
        const auto path =
            chooseFileToSave(host().widget(), {.filter = tr("Fichier symbole XSY|*.xsy"),
                                               .folder = OptionDossier.ZV_RepSym1,
                                               .fileName = tr("Symbole délimité"),
                                               .defaultSuffix = "xsy"});
        // Cancelling the file choice ends here, before anything is built or written.
        if (!path)
            return;
        TSymbole delimited;
        // Copies the block into an empty symbol, and only that new symbol is written.
        static_cast<const TBlock&>(*block).Ajouter(delimited);
        // The file is opened only if attempt reports that the writing succeeded.
        if (attempt([&] { writeSymbolFile(delimited, *path); }))
            frame_.files().open(*path);
    }

    TMDI& frame_;
};

/// "Sauver un bloc": what lies in the rectangle goes to a block file.
class SaveBlockTool : public SelectionTool {
public:
    explicit SaveBlockTool(TChild& window)
        : SelectionTool(window, siteOf(window), TMode::mBlockEcrire, {})
    {
    }

private:
    void selected(std::unique_ptr<EditorBlock> block, const PointerEvent&) override
    {
        const auto path = chooseFileToSave(
            host().widget(),
            {.filter = blockFilter(), .folder = OptionDossier.PN_RepBlo, .defaultSuffix = "pnbl"});
        if (path)
            attempt([&] { block->EcrireFichier(*path); });
    }
    // Replaces the base reaction to an empty rectangle with none, so no file is asked for.
    void selectedNothing() override {}
};

void openBlockFile(TChild& window)
{
    const QStringList paths = chooseFilesToOpen(
        window.widget(),
        {.filter = blockFilter(), .folder = OptionDossier.PN_RepBlo, .defaultSuffix = "pnbl"});
    if (paths.isEmpty())
        return;
    // Reading happens inside attempt and before setTool, so if it throws, the window keeps its
    // current tool. Only the first chosen file is read.
    attempt([&] {
        auto block = std::make_unique<TBlock>(readBlockFile(paths.front()));
        window.setTool(std::make_unique<PlaceBlockTool>(window, siteOf(window), TMode::mBlockOuvrir,
                                                        blockCopyOperation(), std::move(block)));
    });
}

} // namespace

bool holdsRectangle(const Tool& tool)
{
    // These are the modes of the two tools derived from HeldSelectionTool; another such tool would
    // have to be added here.
    const bool holding =
        tool.mode() == TMode::mMenuCopierBloc || tool.mode() == mMenuDelimiterSymbole;
    return holding && tool.isBusy();
}

PartClipboard::PartClipboard(std::function<void()> changed) : changed_(std::move(changed)) {}

// Defined here, where the full type of the part is known for its destruction.
PartClipboard::~PartClipboard() = default;

void PartClipboard::store(std::unique_ptr<TBlock> part)
{
    part_ = std::move(part);
    // Called after the new part is in place, so a listener that asks the clipboard sees the new
    // state. The function given to the constructor must not be empty, as calling an empty one
    // throws.
    changed_();
}

void bindBlockCommands(const Binder& bind, TMDI& frame)
{
    // The handlers below keep references to this clipboard and to the frame, so the frame must
    // outlive the bindings. Windows share the clipboard, which lets a part go from one symbol to
    // another.
    PartClipboard& clipboard = frame.partClipboard();
    bind.onDocument(Cmd::CopyPart, [&clipboard](SymbolHost& host) {
        auto& window = dynamic_cast<TChild&>(host);
        window.setTool(std::make_unique<CopyPartTool>(window, clipboard));
    });
    bind.onDocument(Cmd::CutPart, [&clipboard](SymbolHost& host) {
        auto& window = dynamic_cast<TChild&>(host);
        window.setTool(std::make_unique<CutPartTool>(window, clipboard));
    });
    bind.onDocument(
        Cmd::PastePart,
        [&clipboard](SymbolHost& host) {
            auto& window = dynamic_cast<TChild&>(host);
            window.setTool(std::make_unique<PlaceBlockTool>(
                window, siteOf(window), TMode::mMenuCollerBloc, tr("Coller une partie"),
                std::make_unique<TBlock>(clipboard.part())));
        },
        [&clipboard] { return !clipboard.isEmpty(); });
    bind.onDocument(Cmd::DelimitSymbol, [&frame](SymbolHost& host) {
        auto& window = dynamic_cast<TChild&>(host);
        window.setTool(std::make_unique<DelimitSymbolTool>(window, frame));
    });
    bind.onDocument(Cmd::BlockCopy, [](SymbolHost& host) {
        auto& window = dynamic_cast<TChild&>(host);
        window.setTool(std::make_unique<CopyBlockTool>(window, siteOf(window)));
    });
    bind.onDocument(Cmd::BlockMove, [](SymbolHost& host) {
        auto& window = dynamic_cast<TChild&>(host);
        window.setTool(std::make_unique<MoveBlockTool>(window, siteOf(window)));
    });
    bind.onDocument(Cmd::BlockDelete, [](SymbolHost& host) {
        auto& window = dynamic_cast<TChild&>(host);
        window.setTool(std::make_unique<DeleteBlockTool>(window, siteOf(window)));
    });
    bind.onDocument(Cmd::BlockSave, [](SymbolHost& host) {
        auto& window = dynamic_cast<TChild&>(host);
        window.setTool(std::make_unique<SaveBlockTool>(window));
    });
    // Bound to the window type itself, so this handler needs no cast from SymbolHost.
    bind.onWindow(Cmd::BlockOpen, openBlockFile);
}

} // namespace quimbel::plenor
