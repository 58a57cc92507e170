/*
 * Builds the main window, ties its tabs together and carries it from the first show to the close.
 * The tabs do not know each other: they get hooks that come back here, and the hooks pass on
 * choices, redraws and refills. The project, its documents and the options live in this class and
 * are shared with the tabs by reference. A change in the documents' lists drops the hover
 * pictures, refills the merge tab and rebuilds the title block choice. At close, the project is
 * offered for saving before its picture, the options and the state of the controls are stored.
 */
#include "project_printer/window/main_window.h"

#include "core/editor/online/program_actions.h"
#include "core/editor/products/permanent_bases.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/controls/page_control.h"
#include "core/widgets/dialog/dialog_state.h"
#include "core/widgets/form/form.h"
#include "core/widgets/printer/printer.h"

#include "core/foundation/desktop/help.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/settings/settings_paths.h"
#include "project_printer/options/options_dialog.h"
#include "project_printer/preview/folio_hint.h"
#include "project_printer/preview/folio_picture.h"
#include "project_printer/window/start_dialog.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace quimbel::tessup {
namespace {

using enum TNatureFolio;

constexpr int tessupVideo = 16;
constexpr int projectPictureSide = 300;

QString exampleProjectPath()
{
    return QDir(OptionDossier.ZVP_Projet).filePath("Exemple Tessup.zvp");
}

} // namespace

QString provisionalName(int counter)
{
    return QObject::tr("Fichier Tessup ") + QString::number(counter);
}

// The order matters: the options are read before the tabs that use them are built, and the hover
// pictures and the CAD page need the merge tab's lists. The controls' saved state is restored
// last, so that whatever it triggers finds the tabs in place.
TChild::TChild() : ProgramWindow("Child")
{
    setWindowTitle("Tessup");
    setActions(
        programWindowActions(this, {TTypeCAO::caoZV}, tessupVideo, 1, [this] { editOptions(0); }));
    firstStart_ = !QFileInfo::exists(CheminFichierIni(SettingsFile::Options));
    options_ = LireOptionsZVP();
    if (options_.UseDusquel) {
        OuvrirBasesPermanentes(true, false);
        JournalOuvertureBases();
    }
    // The provisional name is set early because setCaption, at the end, shows it in the title.
    state_.Fusion.FileName = provisionalName(state_.ProjetCtr);

    const Form content = this->content();
    tabs_ = content.tabs("JPP");
    // The option tabs and the document tabs refer to each other, so one side has to be built
    // first. The hooks capture this and read the members when called, which lets them name tabs
    // that do not exist yet; they must not be called before those members are set.
    const auto redrawSch = [this] { schematic_->redraw(); };
    const auto redrawArm = [this] { cabinet_->redraw(); };
    const Form schematicPage = tabs_->page(tr("Schéma KVS"));
    const Form cabinetPage = tabs_->page(tr("Armoire MKVU"));
    optionSch_ = std::make_unique<OptionTab>(
        tabs_->page(tr("Option ( Schéma )")), nfSchema, options_, state_.OExport,
        OptionTabHooks{redrawSch, [this] { redrawAll(); }, [this](int page) { editOptions(page); },
                       [this] { MiseEnPage(nfSchema); }, [this] { EditerTextes(nfSchema); }});
    optionArm_ = std::make_unique<OptionTab>(
        tabs_->page(tr("Option ( Armoire )")), nfArmoire, options_, cabinetFields_,
        OptionTabHooks{redrawArm, [this] { redrawAll(); }, [this](int page) { editOptions(page); },
                       [this] { MiseEnPage(nfArmoire); }, [this] { EditerTextes(nfArmoire); }});
    schematic_ = std::make_unique<DocumentTab>(
        schematicPage, nfSchema, state_,
        DocumentTabHooks{
            [this] { return optionSch_->choices(); },
            [this] {
                // The hover pictures may show folios of the document just replaced, so they are
                // dropped before the lists are refilled. hint_ is created after the tabs, by
                // watchFolioLists.
                hint_->forget();
                merge_->refill();
                refillTitleBlockChoice();
            },
            [this](const QPoint& at) { showPopup(nfSchema, schematic_->activeFolio(), at); }});
    cabinet_ = std::make_unique<DocumentTab>(
        cabinetPage, nfArmoire, state_,
        DocumentTabHooks{
            [this] { return optionArm_->choices(); },
            [this] {
                hint_->forget();
                merge_->refill();
                refillTitleBlockChoice();
            },
            [this](const QPoint& at) { showPopup(nfArmoire, cabinet_->activeFolio(), at); }});
    merge_ = std::make_unique<MergeTab>(
        tabs_->page(tr("Fusion Schéma / Armoire")), state_,
        MergeTabHooks{[this](TNatureFolio nature) {
                          return nature == nfSchema ? optionSch_->choices() : optionArm_->choices();
                      },
                      [this](TNatureFolio nature) {
                          return nature == nfSchema ? schematic_->composition()
                                                    : cabinet_->composition();
                      },
                      [this](TNatureFolio nature, const PageCheck& check) {
                          (nature == nfSchema ? schematic_ : cabinet_)->showPageWarning(check);
                      },
                      [this](TNatureFolio nature, int index, const QPoint& at) {
                          showPopup(nature, index, at);
                      }});
    buildOperationsPage(tabs_->page(tr("Opérations")));
    buildPrintPage(tabs_->page(tr("Impression / Génération PDF")));
    buildCadPage(tabs_->page(tr("Génération DXF / DWG")));
    buildPngPage(tabs_->page(tr("Génération PNG")));
    buildProjectButtons();
    watchFolioLists();
    setCaption();
    windowState().RestaurerEtatControles(tabs_);
}

DialogState TChild::windowState() const
{
    return DialogState("Child", CheminFichierIni(SettingsFile::Options));
}

void TChild::watchFolioLists()
{
    // Turns a line under the mouse into a document and a folio index. The lambdas look up the
    // document at each call, so they go on working after another project is opened.
    hint_ = std::make_unique<FolioHint>(options_);
    const auto ofEntry = [this](const TListFolioFusion& list, int line) -> std::optional<Sheet> {
        // A line outside the list, or an entry whose document or folio is absent, gives no
        // picture.
        if (line < 0 || line >= list.size())
            return std::nullopt;
        const TFolioFusion& entry = list[line];
        const FolioDocument* document = state_.document(entry.Folio.Nature);
        if (!document || !entry.Folio.Folio)
            return std::nullopt;
        return Sheet{document, entry.Index};
    };
    for (const TNatureFolio nature : {nfSchema, nfArmoire}) {
        DocumentTab& tab = nature == nfSchema ? *schematic_ : *cabinet_;
        hint_->watch(tab.folioList(), [this, nature](int line) -> std::optional<Sheet> {
            if (const FolioDocument* document = state_.document(nature))
                return Sheet{document, line};
            return std::nullopt;
        });
        // ofEntry is captured by copy, since these functions outlive this method.
        hint_->watch(merge_->sideList(nature), [this, nature, ofEntry](int line) {
            return ofEntry(state_.Fusion.sideList(nature), line);
        });
    }
    hint_->watch(merge_->mergedList(),
                 [this, ofEntry](int line) { return ofEntry(state_.Fusion.LFusion, line); });
}

TChild::~TChild()
{
    // Runs before the members are destroyed, and whether or not UseDusquel had the bases opened at
    // the start.
    FermerBasesPermanentes();
}

void TChild::buildProjectButtons()
{
    const Form row = buttons();
    row.button(
        "BtnNouveau", tr("Nouveau"), [this] { Nouveau(); }, "document-new");
    row.button(
        "BtnOuvrir", tr("Ouvrir"), [this] { Ouvrir(); }, "document-open");
    row.button(
        "BtnSauver", tr("Sauver"), [this] { Sauver(); }, "document-save");
    row.button(
        "BtnSauverSous", tr("Sauver sous"), [this] { SauverSous(); }, "document-save-as");
}

void TChild::buildOperationsPage(const Form& page)
{
    const Form blocks = page.group(tr("Cartouche"));
    blocks.button("BtnSupprimerCartouches", tr("Supprimer les cartouches"),
                  [this] { SupprimerCartouches(); });
    const Form copy = blocks.row();
    // Filled by refillTitleBlockChoice and read by CopierCartouche, which relies on the entries
    // being in folio order.
    titleBlockFolio_ = copy.combo("CBoxF", tr("Folio du cartouche à copier"));
    titleBlockSource_ = copy.label().named("LabCartoucheSource");
    blocks.button("BtnCopierCartouche", tr("Copier le cartouche"), [this] { CopierCartouche(); });
    const Form policy = page.group(tr("Fichiers originaux"));
    // One policy out of three. finishOperation reads saveAtOnce_ after each operation, so a new
    // choice applies from the next operation and does not write earlier changes.
    keepOriginals_ = policy.radio("RBOriginaux1", tr("Ne pas modifier les fichiers originaux"));
    saveAtOnce_ =
        policy.radio("RBOriginaux2", tr("Sauver les fichiers originaux lors de la modification"));
    offerAtClose_ =
        policy.radio("RBOriginaux3", tr("Proposer de sauver les fichiers originaux, en quittant"));
    page.stretch();
}

void TChild::buildPrintPage(const Form& page)
{
    const Form fields = page.group(tr("Gestion des textes champs"));
    // Read by ActualiserTextesChamps when its button is pressed. Both start ticked, before the
    // saved state of the controls is restored.
    numberFolios_ = fields.check("CBChampNumero", tr("Folio: Numéro de folio"), true);
    countFolios_ = fields.check("CBChampNombre", tr("Folio: Nombre de folios"), true);
    fields.button("BtnActualiser", tr("Actualiser"), [this] { ActualiserTextesChamps(); });
    const Form printer = page.group(tr("Imprimante"));
    printer.button("BtnConfigurerImpression", tr("Configurer"), [this] {
        // The previews depend on the printer, so both option tabs and the drawings are refreshed
        // once the dialog returns.
        ConfigurerImprimante(this);
        optionSch_->showPrinter();
        optionArm_->showPrinter();
        redrawAll();
    });
    print_ = std::make_unique<PrintTab>(
        page, PrintTabHooks{[this] { Imprimer(); }, [this] { GenererPDF(); }});
    page.stretch();
}

QString TChild::documentFolder(TNatureFolio nature)
{
    // The document is tested rather than the path, because a path can be recorded for a file that
    // is not open. An open "/plans/a.x" gives "/plans/".
    if (!state_.document(nature))
        return {};
    return QFileInfo(state_.Fusion.fichier(nature).Fichier).absolutePath() + '/';
}

void TChild::buildPngPage(const Form& page)
{
    png_ = std::make_unique<PngTab>(page, PngTabHooks{[this] { return documentFolder(nfSchema); },
                                                      [this] { return documentFolder(nfArmoire); },
                                                      [this] { GenererPNG(); }});
}

void TChild::buildCadPage(const Form& page)
{
    cad_ = std::make_unique<CadTab>(
        page,
        CadTabHooks{
            [this] { return documentFolder(nfSchema); },
            [this] { return documentFolder(nfArmoire); },
            [this] { return int(state_.Fusion.LFusion.size()); }, [this] { editCadOptions(); },
            [this](CadRunFormat format, const QString& caption) { GenererCAD(format, caption); }});
    // closeEvent reads the folder back from the tab, so the one typed here is offered again at the
    // next run.
    cad_->setFolder(options_.DossierDXF);
    // The page widget is the connection's context, so the connection ends with the page.
    QObject::connect(tabs_, &TJppPageControl::currentChanged, page.widget(),
                     [this](int) { cad_->refresh(); });
    // A project opened or closed from the tab itself changes the list behind its count.
    cad_->follow(*merge_->mergedList()->model());
}

void TChild::editOptions(int page)
{
    // The dialog works on options_ itself; the previews are drawn again only when run returns
    // true.
    if (TDlgOptionZVP(this, options_, page).run())
        redrawAll();
}

void TChild::redrawAll()
{
    // Dropped first, because pictures made with the former options, printer or title blocks are
    // out of date. The merge tab is not refreshed here.
    hint_->forget();
    optionSch_->showPrinter();
    optionArm_->showPrinter();
    schematic_->redraw();
    cabinet_->redraw();
}

void TChild::refillTitleBlockChoice()
{
    // Emptied before the test, so that closing the schematic also removes its folios. The empty
    // choice then has index -1, which CopierCartouche refuses.
    titleBlockFolio_->clear();
    titleBlockSource_->clear();
    if (!state_.Sch)
        return;
    // One entry per folio without skipping any, so that entry n stays folio n.
    for (int folio = 0; folio < state_.Sch->folioCount(); ++folio)
        titleBlockFolio_->addItem(
            state_.Sch->folio(folio).TexteInfo({.Numero = true, .Nom = true, .Format = true}));
    titleBlockFolio_->setCurrentIndex(0);
    titleBlockSource_->setText(tr("( Schéma: ") +
                               QFileInfo(state_.Fusion.FichierSch.Fichier).fileName() + " )");
}

void TChild::showPopup(TNatureFolio nature, int index, const QPoint& at)
{
    if (!state_.document(nature))
        return;
    // The menu can live on the stack because exec returns only after it is closed. The action
    // copies nature and index.
    QMenu menu(this);
    menu.setObjectName("PopupFolio");
    const QString text =
        nature == nfSchema ? tr("Ouvrir ce folio dans Zarvel") : tr("Ouvrir ce folio dans Mokran");
    menu.addAction(text, [=, this] { OuvrirFolioDansEditeur(nature, index); });
    menu.exec(at);
}

void TChild::setCaption()
{
    // Only the file name is shown: "/projets/armoire.zvp" gives "Tessup [ armoire.zvp ]".
    setWindowTitle("Tessup [ " + QFileInfo(state_.Fusion.FileName).fileName() + " ]");
}

void TChild::showEvent(QShowEvent* event)
{
    ProgramWindow::showEvent(event);
    // A window can be shown several times, for instance after being hidden. The saved tab is
    // chosen the first time only, so later shows keep the user's tab.
    if (shownOnce_)
        return;
    shownOnce_ = true;
    tabs_->setCurrentIndex(options_.OngletActif);
}

void TChild::start()
{
    // The window is shown first, so the example project or the start dialog appears over a window
    // already in place.
    show();
    // On a first start where the example cannot be opened, neither branch runs and the window
    // keeps its provisional project.
    if (firstStart_ && OuvrirProjet(exampleProjectPath()))
        AjouterProjetRecent(options_, exampleProjectPath());
    else if (!firstStart_)
        showStartDialog();
}

void TChild::showStartDialog()
{
    TDlgIntro intro(this, options_);
    intro.exec();
    switch (intro.ActionIntro) {
    case TActionIntro::taOuvrirF1:
    case TActionIntro::taOuvrirF2:
    case TActionIntro::taOuvrirF3: {
        // Relies on the three values following each other in the enumeration: taOuvrirF1 gives
        // place 0 and taOuvrirF3 gives place 2 in the list of recent files.
        const int place = int(intro.ActionIntro) - int(TActionIntro::taOuvrirF1);
        const QString path = options_.DernierFichier.Fichier.at(place);
        // An unused place has an empty path and is passed over. The project joins the recent ones
        // only once it has been opened.
        if (!path.isEmpty() && OuvrirProjet(path))
            AjouterProjetRecent(options_, path);
        return;
    }
    case TActionIntro::taNouveau:
        return Nouveau();
    case TActionIntro::taOuvrir:
        return Ouvrir();
    case TActionIntro::taAide:
        return AfficherAide();
    case TActionIntro::taQuitter:
        // Goes through closeEvent like any other close, so the options and the controls' state are
        // stored here too.
        close();
        return;
    case TActionIntro::taNone:
        return;
    }
}

void TChild::saveProjectPicture() const
{
    // No picture is made when the start dialog does not show them, or while the project is still
    // marked new.
    if (!options_.AfficherApercuIntro || state_.ProjetNouveau)
        return;
    std::optional<Sheet> first;
    for (const auto& entry : state_.Fusion.LFusion) {
        // The first merged entry with an open document and a valid index wins. If entry 0 has an
        // index its document does not hold, entry 1 is tried, and so on.
        if (const FolioDocument* document = state_.document(entry->Folio.Nature);
            document && document->FolioValide(entry->Index)) {
            first = Sheet{document, entry->Index};
            break;
        }
    }
    // Used when the merged order gave nothing: the schematic's first folio, or else the cabinet's.
    // Once first is set, the later document is passed over.
    for (const TNatureFolio nature : {nfSchema, nfArmoire}) {
        const FolioDocument* document = state_.document(nature);
        if (!first && document && document->FolioValide(0))
            first = Sheet{document, 0};
    }
    // With no valid folio at all, no file is written.
    if (first)
        folioPicture(*first, projectPictureSide, options_)
            .save(CheminImageApercu(state_.Fusion.FileName), "JPG");
}

void TChild::closeEvent(QCloseEvent* event)
{
    // A cancelled prompt stops here, with the project still open and no option changed.
    if (!SaveProjectPrompt()) {
        event->ignore();
        return;
    }
    // Before closeProject, because the picture is drawn from the open documents.
    saveProjectPicture();
    closeProject();
    // The active tab, the CAD folder and the PDF settings are collected before
    // EnregistrerOptionsZVP writes the options; a value stored after it would be lost at exit.
    options_.OngletActif = tabs_->currentIndex();
    options_.DossierDXF = cad_->folderTyped();
    windowState().SauverEtatControles(tabs_);
    print_->storePdfSettings();
    EnregistrerOptionsZVP(options_);
    ProgramWindow::closeEvent(event);
}

} // namespace quimbel::tessup
