#include "core/editor/tools/symbol/symbol_editor_hand_over.h"

#include "core/foundation/desktop/launch.h"
#include "core/foundation/desktop/single_instance.h"
#include "core/foundation/error.h"
#include "core/foundation/interaction/messages.h"
#include "core/model/symbol/operations/redrawing.h"
#include "core/model/symbol/symbol_file.h"
#include "core/widgets/form/form.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QVBoxLayout>

namespace quimbel {

namespace {

const QString symbolEditorName = "Plenor";

} // namespace

bool SymbolEditorHandOver::isEditorInstalled()
{
    return QFileInfo::exists(suiteProgramPath(symbolEditorName));
}

QString SymbolEditorHandOver::FileNameXSY() const
{
    return folder_->filePath(QCoreApplication::applicationName() + symbolFileExtension.toString());
}

void SymbolEditorHandOver::start(const TSymbole& symbol)
{
    if (ProgrammeDejaOuvert(symbolEditorName, false)) {
        AfficherMessage(tr("Le logiciel Plenor fonctionne déjà.\rL'action en cours est annulée."));
        return;
    }
    dismiss();
    if (!folder_.emplace().isValid())
        throw Error(tr("Impossible de créer un dossier temporaire."));
    writeSymbolFile(symbol, FileNameXSY());
    if (!launchEditor())
        return;
    symbol_ = &symbol;
    showButtons();
}

bool SymbolEditorHandOver::launchEditor() const
{
    const QString program = suiteProgramPath(symbolEditorName);
    if (LancerProcessusEtAttendre(program, {FileNameXSY()}, {}, false))
        return true;
    AfficherMessage(program + tr(": Exécution impossible") + "\r\r" +
                    tr("L'action en cours est annulée."));
    return false;
}

void SymbolEditorHandOver::showButtons()
{
    buttons_ = new QWidget(host_.widget());
    buttons_->setCursor(Qt::ArrowCursor);
    auto* stack = new QVBoxLayout(buttons_);
    const auto addButton = [stack](const QString& name, const QString& text, Callback clicked) {
        QPushButton* button = makeButton(text, std::move(clicked));
        button->setObjectName(name);
        stack->addWidget(button);
    };
    addButton("BtnXSYwsOK", tr("Accepter les modifications"), [this] { accept(); });
    addButton("BtnXSYwsCa", tr("Annuler"), [this] { dismiss(); });
    buttons_->adjustSize();
    const QPoint centre = host_.viewport().ModeleVersEcran(symbol_->Centre()).toPoint();
    buttons_->move(centre + QPoint(-buttons_->width() / 2, buttons_->height() / 4));
    buttons_->show();
}

void SymbolEditorHandOver::accept()
{
    if (!QFileInfo::exists(FileNameXSY()))
        return;
    const TSymbole drawing = readSymbolFile(FileNameXSY());
    Edit edit(host_, tr("Editer le symbole ( PN )"));
    RelireSymbole(edit.change(*symbol_), drawing, {.font = true, .angle = true, .position = true},
                  false);
    edit.commit();
    dismiss();
    folder_.reset();
}

void SymbolEditorHandOver::dismiss()
{
    symbol_ = nullptr;
    if (QWidget* buttons = std::exchange(buttons_, nullptr)) {
        buttons->hide();
        buttons->deleteLater();
    }
}

void SymbolEditorHandOver::documentChanged()
{
    if (symbol_ && host_.document().ListS.indexOf(symbol_) < 0)
        dismiss();
}

} // namespace quimbel
