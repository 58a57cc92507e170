#include "cabinet_editor/frame/palette_bars.h"

#include "cabinet_editor/frame/main_frame.h"
#include "core/editor/palettes/palette_button.h"
#include "core/editor/tools/symbol/symbol_tool.h"
#include "core/widgets/application/failure.h"

#include <QToolBar>

namespace quimbel::mokran {

namespace {

/// One palette: fifteen symbols that each button starts placing.
class PaletteBar : public QObject {
public:
    /// The buttons are named for their numbers, which start at `firstTag`.
    PaletteBar(TMDI& frame, QToolBar& bar, TOptionPalette& palette, int firstTag)
        : QObject(&bar), frame_(frame), bar_(bar), palette_(palette)
    {
        for (std::size_t index = 0; index < palette.Btn.size(); ++index)
            addSymbolButton(firstTag + int(index));
        connect(&frame, &EditorFrame::optionsChanged, this, &PaletteBar::SetBtnPaletteSymbole);
        connect(&frame, &EditorFrame::activeWindowChanged, this, &PaletteBar::followWindow);
        SetBtnPaletteSymbole();
        followWindow();
    }

private:
    void addSymbolButton(int tag)
    {
        auto* button = buttons_.emplace_back(new PaletteButton(OptionsCourantes));
        button->setObjectName(QStringLiteral("dxBB%1").arg(tag));
        bar_.addWidget(button);
        connect(button, &QToolButton::clicked, this, guarded([this, button] {
                    PlacerNewSymbole(*frame_.activeChild(), {}, button->path());
                }));
    }

    void followWindow()
    {
        for (PaletteButton* button : buttons_)
            button->setEnabled(frame_.activeChild());
    }

    /// The buttons of the palette's file, or the built-in ones.
    void SetBtnPaletteSymbole()
    {
        loadPalettes();
        for (std::size_t index = 0; index < buttons_.size(); ++index)
            buttons_[index]->setEntry(palette_.Btn[index]);
    }

    TMDI& frame_;
    QToolBar& bar_;
    TOptionPalette& palette_;
    std::vector<PaletteButton*> buttons_;
};

} // namespace

void addSymbolPalettes(const Binder& bind, TMDI& frame)
{
    QToolBar& second = frame.toolBars().bar("2-Symbole 2");
    QToolBar& third = frame.toolBars().bar("3-Symbole 3");
    new PaletteBar(frame, frame.toolBars().bar("1-Symbole 1"), OptionsCourantes.Palette1, 301);
    new PaletteBar(frame, second, OptionsCourantes.Palette2, 321);
    new PaletteBar(frame, third, OptionsCourantes.Palette3, 501);
    bind.always(Cmd::ShowPalette2, [&second] { second.show(); });
    bind.always(Cmd::ShowPalette3, [&third] { third.show(); });
}

} // namespace quimbel::mokran
