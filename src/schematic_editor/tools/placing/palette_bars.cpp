#include "schematic_editor/tools/placing/palette_bars.h"

#include "core/editor/library/placing_size.h"
#include "core/editor/palettes/palette_button.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/path_resolver.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/settings/folder_options.h"
#include "core/widgets/application/failure.h"
#include "core/widgets/application/icons.h"
#include "core/widgets/dialog/file_chooser.h"
#include "schematic_editor/frame/main_frame.h"
#include "schematic_editor/tools/placing/symbol_placing.h"
#include "schematic_editor/window/schematic_window.h"

#include <QToolBar>

namespace quimbel::zarvel {

namespace {

/// One palette: fifteen symbols, and the button that takes them from another file.
class PaletteBar : public QObject {
public:
    /// The buttons are named for their numbers, which start at `firstTag`.
    PaletteBar(TMDI& frame, QToolBar& bar, TOptionPalette& palette, int firstTag)
        : QObject(&bar), frame_(frame), bar_(bar), palette_(palette)
    {
        for (std::size_t index = 0; index < palette.Btn.size(); ++index)
            addSymbolButton(firstTag + int(index));
        QAction* define = bar.addAction(icon("configure"), tr("Définir"));
        connect(define, &QAction::triggered, this, guarded([this] { SetPaletteSymboleFichier(); }));
        bar.widgetForAction(define)->setObjectName("Definir");

        connect(&frame, &EditorFrame::optionsChanged, this, &PaletteBar::SetPaletteSymboleBtn);
        connect(&frame, &EditorFrame::activeWindowChanged, this, &PaletteBar::followWindow);
        SetPaletteSymboleBtn();
        followWindow();
    }

private:
    void addSymbolButton(int tag)
    {
        auto* button = buttons_.emplace_back(new PaletteButton(OptionsCourantes));
        button->setObjectName(QStringLiteral("dxBB%1").arg(tag));
        bar_.addWidget(button);
        connect(button, &QToolButton::clicked, this, guarded([this, button] {
                    PlacerNewSymbole(*frame_.activeChild(), button->path(),
                                     OptionsCourantes.TailleSymbole);
                }));
    }

    void followWindow()
    {
        for (PaletteButton* button : buttons_)
            button->setEnabled(frame_.activeChild());
    }

    void SetPaletteSymboleBtn()
    {
        loadPalettes();
        for (std::size_t index = 0; index < buttons_.size(); ++index)
            buttons_[index]->setEntry(palette_.Btn[index]);
    }

    void SetPaletteSymboleFichier()
    {
        const auto path = chooseFileToOpen(&frame_, {.title = tr("Ouvrir ( Palette Zarvel )"),
                                                     .filter = tr("Palette Zarvel KVP|*.kvp"),
                                                     .folder = OptionDossier.ZV_RepExt,
                                                     .defaultSuffix = "kvp"});
        if (!path)
            return;
        if (!isSameFile(folderOf(*path), OptionDossier.ZV_RepExt)) {
            AfficherMessage(tr("Les fichiers KVP (palette) doivent obligatoirement\r"
                               "être dans le dossier des extensions: \r") +
                            OptionDossier.ZV_RepExt);
            return;
        }
        palette_.UseDefaut = false;
        palette_.FichierKVP = fileNameOf(*path);
        SetPaletteSymboleBtn();
        frame_.toolBars().setButtons(bar_, frame_.toolBars().defaultButtonsOf(bar_));
    }

    TMDI& frame_;
    QToolBar& bar_;
    TOptionPalette& palette_;
    std::vector<PaletteButton*> buttons_;
};

void addSizeButton(TMDI& frame, QToolBar& bar)
{
    auto* button = new QToolButton;
    button->setObjectName("dxBB316");
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedWidth(34);
    bar.addWidget(button);

    const auto SetCaptionBtndxBB316 = [button] {
        showPlacingSize(*button, OptionsCourantes.TailleSymbole);
    };
    QObject::connect(&frame, &EditorFrame::optionsChanged, button, SetCaptionBtndxBB316);
    QObject::connect(button, &QToolButton::clicked, button, [=] {
        OptionsCourantes.TailleSymbole = nextPlacingSize(OptionsCourantes.TailleSymbole);
        SetCaptionBtndxBB316();
    });
    SetCaptionBtndxBB316();
}

} // namespace

void addSymbolPalettes(const Binder& bind, TMDI& frame)
{
    QToolBar& first = frame.toolBars().bar("1-Symbole 1");
    QToolBar& second = frame.toolBars().bar("2-Symbole 2");
    QToolBar& third = frame.toolBars().bar("3-Symbole 3");
    new PaletteBar(frame, first, OptionsCourantes.Palette1, 301);
    new PaletteBar(frame, second, OptionsCourantes.Palette2, 321);
    new PaletteBar(frame, third, OptionsCourantes.Palette3, 501);
    addSizeButton(frame, first);
    bind.always(Cmd::ShowPalette2, [&second] { second.show(); });
    bind.always(Cmd::ShowPalette3, [&third] { third.show(); });
}

} // namespace quimbel::zarvel
