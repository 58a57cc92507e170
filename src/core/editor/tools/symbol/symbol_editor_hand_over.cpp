/*
 * Runs one loan of a placed symbol from start to finish, with two buttons laid over the symbol
 * while it lasts. The symbol pointer, the session and the buttons are set up by start() and
 * cleared together by dismiss(), which can be called again without effect.
 */
#include "core/editor/tools/symbol/symbol_editor_hand_over.h"

#include "core/widgets/form/form.h"

#include <QVBoxLayout>

namespace quimbel {

void SymbolEditorHandOver::start(const TSymbole& symbol)
{
    dismiss();
    if (!session_.lend(symbol))
        return;
    // Kept once the loan has succeeded; a refused one leaves no symbol and no buttons.
    symbol_ = &symbol;
    showButtons();
}

void SymbolEditorHandOver::showButtons()
{
    buttons_ = new QWidget(host_.widget());
    buttons_->setCursor(Qt::ArrowCursor);
    auto* stack = new QVBoxLayout(buttons_);
    stack->setContentsMargins({});
    const auto addButton = [stack](const QString& name, const QString& text, Callback clicked) {
        QPushButton* button = makeButton(text, std::move(clicked));
        button->setObjectName(name);
        // One column of equal buttons.
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        stack->addWidget(button);
    };
    addButton("BtnXSYwsOK", tr("Accepter les modifications"), [this] { accept(); });
    addButton("BtnXSYwsCa", tr("Annuler"), [this] { dismiss(); });
    buttons_->adjustSize();
    const QPoint centre = host_.viewport().ModeleVersEcran(symbol_->Centre()).toPoint();
    // Centred across the symbol and a little below its centre: a 200 by 60 panel starts 100 pixels
    // to the left and 15 down.
    buttons_->move(centre + QPoint(-buttons_->width() / 2, buttons_->height() / 4));
    buttons_->show();
}

void SymbolEditorHandOver::accept()
{
    // Before the editor has saved, the buttons wait for it.
    const RedrawnFields taken{.font = true, .angle = true, .position = true};
    // Compares addresses, so another symbol with the same content is not redrawn.
    const auto isLentSymbol = [lent = symbol_](const TSymbole& symbol) { return &symbol == lent; };
    if (session_.accept(host_, tr("Editer le symbole ( PN )"), isLentSymbol, taken, false))
        dismiss();
}

void SymbolEditorHandOver::dismiss()
{
    symbol_ = nullptr;
    session_.discard();
    if (QWidget* buttons = std::exchange(buttons_, nullptr)) {
        buttons->hide();
        // The click being handled may come from a button inside this widget, so its deletion waits
        // for the event loop.
        buttons->deleteLater();
    }
}

void SymbolEditorHandOver::documentChanged()
{
    // Once the symbol has left the list, symbol_ must not be dereferenced again, so the loan ends
    // here.
    if (symbol_ && host_.document().ListS.indexOf(symbol_) < 0)
        dismiss();
}

} // namespace quimbel
