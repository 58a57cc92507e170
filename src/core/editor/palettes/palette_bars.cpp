/*
 * Fills the three symbol palettes of an editor and ties them to its options. Each bar copies its
 * entries from a palette in the options into its buttons, and does so again when the options
 * change or the user takes another palette file. A click passes the button's file and the current
 * placing size to the setup's callback for the active window. The three bars share one copy of the
 * setup, and with it one placing size, which a further button on the first bar steps through.
 */
#include "core/editor/palettes/palette_bars.h"

#include "core/editor/frame/editor_frame.h"
#include "core/editor/frame/tool_bars.h"
#include "core/editor/library/placing_size.h"
#include "core/editor/palettes/palette_button.h"
#include "core/editor/window/editor_window.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/path_resolver.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/application/failure.h"
#include "core/widgets/application/icons.h"
#include "core/widgets/dialog/file_chooser.h"

#include <QToolBar>
#include <QToolButton>

namespace quimbel {

namespace {

/// One palette: fifteen symbols, and the button that takes them from another file.
class PaletteBar : public QObject {
public:
    /// The buttons are named for their numbers, which start at `firstTag`.
    PaletteBar(EditorFrame& frame, const PaletteBarSetup& setup, QToolBar& bar,
               TOptionPalette& palette, int firstTag)
        : QObject(&bar), frame_(frame), setup_(setup), bar_(bar), palette_(palette)
    {
        // Only the buttons are made here; they get their symbols from SetPaletteSymboleBtn below.
        // The first bar starts at 301, so its fifteen buttons are "dxBB301" to "dxBB315", just
        // before the size button "dxBB316".
        for (std::size_t index = 0; index < palette.Btn.size(); ++index)
            addSymbolButton(firstTag + int(index));
        QAction* define = bar.addAction(icon("configure"), tr("Définir"));
        connect(define, &QAction::triggered, this, guarded([this] { SetPaletteSymboleFichier(); }));
        bar.widgetForAction(define)->setObjectName("Definir");

        connect(&frame, &EditorFrame::optionsChanged, this, &PaletteBar::SetPaletteSymboleBtn);
        connect(&frame, &EditorFrame::activeWindowChanged, this, &PaletteBar::followWindow);
        // Neither signal has come yet, so the first state is set by hand.
        SetPaletteSymboleBtn();
        followWindow();
    }

private:
    void addSymbolButton(int tag)
    {
        auto* button = buttons_.emplace_back(new PaletteButton(setup_.options));
        button->setObjectName(QStringLiteral("dxBB%1").arg(tag));
        bar_.addWidget(button);
        // Window, path and size are looked up at the click, not when connecting, since all three
        // can change during the button's life.
        connect(button, &QToolButton::clicked, this, guarded([this, button] {
                    if (EditorWindow* window = frame_.activeWindow())
                        setup_.place(*window, button->path(), setup_.options.TailleSymbole);
                }));
    }

    void followWindow()
    {
        for (PaletteButton* button : buttons_)
            button->setEnabled(frame_.activeWindow());
    }

    // Reloading must come first, for the buttons copy what the palette holds at that moment.
    // Button and entry are matched by index alone, so buttons_ must keep the order of the
    // palette's Btn.
    void SetPaletteSymboleBtn()
    {
        setup_.reload();
        for (std::size_t index = 0; index < buttons_.size(); ++index)
            buttons_[index]->setEntry(palette_.Btn[index]);
    }

    void SetPaletteSymboleFichier()
    {
        const QString& folder = *setup_.folder;
        const auto path = chooseFileToOpen(&frame_, {.title = setup_.fileTitle,
                                                     .filter = setup_.fileFilter,
                                                     .folder = folder,
                                                     .defaultSuffix = "kvp"});
        if (!path)
            return;
        // Only the bare file name is stored below, so a file from another folder could not be
        // found again. It is refused before the palette is touched.
        if (!isSameFile(folderOf(*path), folder)) {
            AfficherMessage(tr("Les fichiers KVP (palette) doivent obligatoirement\r"
                               "être dans le dossier des extensions: \r") +
                            folder);
            return;
        }
        // Both fields must be set before the buttons are refreshed, because the reload in there
        // reads the palette files again.
        palette_.UseDefaut = false;
        palette_.FichierKVP = fileNameOf(*path);
        SetPaletteSymboleBtn();
        setup_.bars.setButtons(bar_, setup_.bars.defaultButtonsOf(bar_));
    }

    EditorFrame& frame_;
    const PaletteBarSetup& setup_;
    QToolBar& bar_;
    TOptionPalette& palette_;
    std::vector<PaletteButton*> buttons_;
};

void addSizeButton(EditorFrame& frame, EditorOptions& options, QToolBar& bar)
{
    auto* button = new QToolButton;
    button->setObjectName("dxBB316");
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedWidth(34);
    bar.addWidget(button);

    // The options are held by reference, so they must outlive the button; the caption then shows
    // the size that the palettes use at their next click.
    const auto SetCaptionBtndxBB316 = [button, &options] {
        showPlacingSize(*button, options.TailleSymbole);
    };
    QObject::connect(&frame, &EditorFrame::optionsChanged, button, SetCaptionBtndxBB316);
    QObject::connect(button, &QToolButton::clicked, button, [&options, SetCaptionBtndxBB316] {
        options.TailleSymbole = nextPlacingSize(options.TailleSymbole);
        // Stepping the size emits no optionsChanged here, so the caption is renewed directly.
        SetCaptionBtndxBB316();
    });
    SetCaptionBtndxBB316();
}

} // namespace

void addSymbolPalettes(EditorFrame& frame, const PaletteBarSetup& setup)
{
    // The bars keep the setup, which lives as long as they do.
    auto* kept = new PaletteBarSetup(setup);
    QToolBar& first = setup.bars.bar("1-Symbole 1");
    // All three bars refer to this one copy, which is freed with the first bar.
    QObject::connect(&first, &QObject::destroyed, [kept] { delete kept; });
    new PaletteBar(frame, *kept, first, setup.options.Palette1, 301);
    new PaletteBar(frame, *kept, setup.bars.bar("2-Symbole 2"), setup.options.Palette2, 321);
    new PaletteBar(frame, *kept, setup.bars.bar("3-Symbole 3"), setup.options.Palette3, 501);
    addSizeButton(frame, setup.options, first);
}

} // namespace quimbel
