/*
 * Builds the main window with its macro and import tabs and carries its state to and from the
 * options file. Loading has two stages: the constructor reads the options and window settings,
 * while the controls' states wait for the first show. Closing the window saves them again. When
 * the options dialog ends with OK, the shared record is replaced and the registered followers are
 * called, which is how the import tab learns of the change.
 */
#include "macro_importer/window/main_window.h"

#include "core/editor/online/program_actions.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/widgets/controls/page_control.h"
#include "core/widgets/dialog/dialog_state.h"
#include "core/widgets/printer/printer.h"
#include "macro_importer/import/import_tab.h"
#include "macro_importer/macros/macro_tab.h"
#include "macro_importer/options/bravik_options.h"
#include "macro_importer/options/options_dialog.h"

#include <QCloseEvent>

namespace quimbel::bravik {

namespace {

const QString programName = "Bravik";
constexpr int bravikVideoTopic = 15;
constexpr int bravikVideoPart = 1;
const QSize firstSize(1280, 860);

DialogState controlStates()
{
    return DialogState(mainWindowSection, CheminFichierIni(SettingsFile::Options));
}

} // namespace

TForm1::TForm1() : ProgramWindow(mainWindowSection)
{
    setWindowTitle(programName);
    setActions(programWindowActions(this, {TTypeCAO::caoZV}, bravikVideoTopic, bravikVideoPart,
                                    [this] { showOptions(); }));
    resize(firstSize);
    // Options, margins and settings are loaded before the tabs are made, because ImportTab
    // receives this window and can ask for them at once.
    ChargerOptionsZVE();
    readPreviewMargins();
    settings_ = readWindowSettings();
    pages_ = content().tabs("JPP1");
    macroTab_ = pages_->addPage(new MacroTab, tr("Macros"));
    const Form import = pages_->page(tr("Importation DXF / DWG"));
    importPage_ = import.widget();
    importTab_ = std::make_unique<ImportTab>(*this, import);
    addOptionsFollower([this] { importTab_->optionsChanged(); });
}

// Defined here, where ImportTab is a complete type, as std::unique_ptr needs in order to delete
// it.
TForm1::~TForm1() = default;

void TForm1::showEvent(QShowEvent* event)
{
    ProgramWindow::showEvent(event);
    // A window can be shown many times; restoring only once keeps later shows from undoing what
    // the user has changed.
    if (!restored_) {
        restored_ = true;
        restoreState();
    }
}

void TForm1::closeEvent(QCloseEvent* event)
{
    saveState();
    ProgramWindow::closeEvent(event);
}

void TForm1::restoreState()
{
    controlStates().RestaurerEtatControles(content());
    // Comes after the controls' states, so that JPP1 decides which page is in front.
    pages_->setCurrentIndex(settings_.JPP1);
}

void TForm1::saveState()
{
    if (!SauvegardeReglagesActive)
        return;
    settings_.JPP1 = pages_->currentIndex();
    Option().OngletActif = settings_.JPP1;
    // The import tab may still change settings_, so this must come before they are written.
    importTab_->keepState();
    writeWindowSettings(settings_);
    // Three writers share the options file. Each one opens it after the previous one has saved, so
    // none works from a copy older than the last write.
    DialogState state = controlStates();
    state.SauverEtatControles(content());
    state.save();
    EnregistrerOptionsZVE();
}

void TForm1::readPreviewMargins()
{
    // Cleared first, so that without a printer there are no margins instead of those of an earlier
    // one.
    previewMargins_ = {};
    if (!ImprimantePresente())
        return;
    const TPage printer = LireInfosImprimante(false, true);
    previewMargins_.mH = printer.mH;
    previewMargins_.mB = printer.mB;
    previewMargins_.mG = printer.mG;
    previewMargins_.mD = printer.mD;
}

void TForm1::addOptionsFollower(std::function<void()> follower)
{
    optionsFollowers_.push_back(std::move(follower));
}

void TForm1::showOptions()
{
    TOption edited = Option();
    TDlgOptionZVE dialog(this, edited);
    if (!dialog.run())
        return;
    Option() = edited;
    // The printer can be changed in the dialog. The margins are read again before the followers
    // run, so that they see the new ones.
    readPreviewMargins();
    for (const auto& follower : optionsFollowers_)
        follower();
}

} // namespace quimbel::bravik
