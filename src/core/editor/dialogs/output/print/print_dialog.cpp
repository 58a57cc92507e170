/*
 * Lets the user choose folios, format, colours and kinds of objects, shows the result live, and
 * sends it to a printer or to a PDF file. printStyle turns the controls and options into one
 * PrintStyle, and the preview, the printing and the PDF page all start from it, so they agree.
 * FolioActif is the folio on show; changes to it or to a control end in refresh, which updates the
 * buttons, the paper warning and the preview. The services supplied by the caller are optional,
 * and their buttons are disabled when they are absent.
 */
#include "core/editor/dialogs/output/print/print_dialog.h"

#include "core/editor/dialogs/folio/page/page_setup_dialog.h"
#include "core/editor/dialogs/output/output_checks.h"
#include "core/editor/dialogs/output/print/print_order_dialog.h"
#include "core/editor/dialogs/output/print/print_preview_dialog.h"
#include "core/editor/dialogs/output/print/printed_kinds.h"
#include "core/editor/dialogs/output/print/send_to_printer.h"
#include "core/editor/panels/folio_bar.h"
#include "core/editor/panels/folio_scope.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/settings/folder_options.h"
#include "core/output/print/print_preview.h"
#include "core/widgets/controls/paint_box.h"
#include "core/widgets/dialog/view_snapshot.h"
#include "core/widgets/printer/printer.h"

#include <QBoxLayout>
#include <QMouseEvent>

namespace quimbel {
namespace {

bool isLandscapePage(const TPage& page)
{
    return page.Orientation == TPrinterOrientation::poLandscape;
}

/// As the user has turned it.
TPage presentPrinterPage()
{
    // The inner call serves only to learn the present orientation; the outer one then reads the
    // page for that orientation.
    return LireInfosImprimante(isLandscapePage(LireInfosImprimante(false, false)), false);
}

std::unique_ptr<PrintSelection> schematicKinds(const Form& page, const Callback& changed)
{
    return std::make_unique<PrintedKinds>(page, changed);
}

/// The tabs keep their width beside it on a small screen; it grows with the window.
constexpr QSize previewSize(260, 190);

} // namespace

TDlg114::TDlg114(EditorHost& host, PrintServices services)
    : FormDialog(host.widget(), "Dlg114", tr("Imprimer")), host_(host),
      services_(std::move(services))
{
    setHelpTopic("Dlg114_Imprimer");
    setCloseOnly();

    const Form columns = form().row();
    TJppPageControl* tabs = columns.tabs("JPP");
    scope_ = tabs->page(tr("Folio")).add(new FolioScope(host, *this, {.required = false}));
    addConfiguration(tabs->page(tr("Configuration")));
    const PrintSelectionMaker& selection =
        services_.selection ? services_.selection : PrintSelectionMaker(schematicKinds);
    // The callback uses preview_, which addPreview creates further down, so the selection must not
    // report a change while it is being built.
    kinds_ = selection(tabs->page(tr("Sélection")), [this] { preview_->update(); });
    pdf_.emplace(tabs->page(tr("Fichier PDF")), host, services_.sendByMail);
    addPreview(columns.column());
    addActions();

    // The order counts: the controls get their last state first, loadSettings then reads some of
    // them, and showPrinter comes last so that it can undo a fit to a printer that is no longer
    // there.
    rememberState();
    pdf_->loadSettings();
    showPrinter();

    // Connected only after the state is restored, so that restoring does not refresh a dialog that
    // is half set up; the single refresh at the end covers it all.
    fitted_.onChange([this] { refresh(); });
    colors_.onChange([this] { refresh(); });
    Control(wiresDiffer_).onChange([this] { refresh(); });
    connect(scope_, &FolioScope::changed, this, &TDlg114::followSelection);
    connect(scope_->bar(), &TBarreFolio::tabPressed, this, [this](int folio) {
        // A pressed tab changes the preview only if its folio is among those to print.
        if (scope_->folios().contains(folio))
            FolioActif = folio;
        refresh();
    });
    // When particular folios are chosen, the preview starts at the first of them, which need not
    // be the one open in the editor.
    FolioActif = scope_->choice() == FolioScope::Choice::some ? scope_->folios().first()
                                                              : host.activeFolio();
    refresh();
}

void TDlg114::addConfiguration(const Form& page)
{
    addFormat(page.group(tr("Format")));
    addColors(page.group(tr("Couleur")));

    const Form copies = page.group(tr("Nombre de copie")).row();
    copies_ = copies.number("SNCopie", tr("Nombre de copie"), {.min = 1, .max = 100, .value = 1});
    collated_ = copies.check("CBAssemble", tr("Copie assemblée"));

    const Form last = page.grid(1);
    const Form order = last.group(tr("Ordre d'impression")).row();
    order.label(tr("des différents objets"));
    order.button("BtnOrdre", tr("Définir..."), [this] { editPrintOrder(this); });

    const Form advanced = last.group(tr("Avancé")).row();
    // Called only through the button below, which is disabled when the service is missing, so the
    // function is not tested here.
    const auto editTexts = [this] {
        services_.editTexts();
        refresh();
    };
    advanced.button("BtnTextes", tr("Editer les textes..."), editTexts)
        .enabled(bool(services_.editTexts));
    addOptionsButton(advanced, "BtnAvance", tr("Avancé..."), PrintServices::printing);
}

void TDlg114::addFormat(const Form& group)
{
    printer_ = group.label({}, Tone::muted).named("LabImprimante");
    trueSize_ = group.radio("RBMiseEnPage", tr("Respecter la mise en page définie"));
    fitted_ = group.radio("RBAdapter", tr("Adapter l'échelle à l'imprimante"));

    const Form buttons = group.row();
    buttons.button("BtnMiseEnPage", tr("Mise en page..."), [this] {
        TDlg104ZV(host_).exec();
        refresh();
    });
    buttons.button("BtnConfigurer", tr("Configurer"), [this] {
        // The printer's page counts in the layout only when folios are fitted to it, so that
        // choice is made first. showPrinter must follow, since it goes back to the true size if no
        // printer is present.
        fitted_->setChecked(true);
        ConfigurerImprimante(this);
        showPrinter();
        refresh();
    });
    buttons.button("BtnInfo", tr("Informations"), [] {
        AfficherMessage(ResumeImprimante(isLandscapePage(presentPrinterPage())),
                        MessageKind::Information);
    });
}

void TDlg114::addColors(const Form& group)
{
    const Form modes = group.row();
    // printStyle reads the chosen entry directly as a TNiveauGris, so the order of the labels must
    // follow the values of that type.
    colors_ = modes
                  .radios("RGCouleur", {},
                          {tr("Noir et blanc"), tr("Niveau de gris"), tr("Couleurs actuelles")})
                  .set(TNiveauGris::ngColor);
    modes.stretch();
    addOptionsButton(modes, "BtnCouleur", tr("Couleur..."), PrintServices::colors);

    wires_ = group.row();
    wires_.label(tr("Conducteurs & câbles"));
    wiresDiffer_ = wires_.check("CBDifferemment", tr("Imprimer différemment "));
    wires_.stretch();
    addOptionsButton(wires_, "BtnFils", tr("Définir..."), PrintServices::printedWires);
    // Hiding the row does not untick its box, which is why printStyle tests hasWires again.
    wires_.widget()->setVisible(services_.hasWires);
}

Control<QPushButton> TDlg114::addOptionsButton(const Form& row, const QString& name,
                                               const QString& text, PrintServices::OptionsPage page)
{
    // The page is captured by value, and the refresh shows at once what the options have changed.
    const auto openPage = [this, page] {
        services_.openOptions(page);
        refresh();
    };
    return row.button(name, text, openPage).enabled(bool(services_.openOptions));
}

void TDlg114::addPreview(const Form& column)
{
    // Reads preview_ when painting takes place, by which time the assignment below has been made.
    const auto paint = [this](QPainter& painter) {
        DessinerSurScrollBoxPaint(painter, preview_->area(), false);
    };
    preview_ = column.add(new TScrollBoxPaint(paint), "SBP");
    preview_->setMinimumSize(previewSize);
    // The filter goes on the viewport because the mouse events of a scroll area arrive there and
    // not at the area itself.
    preview_->viewport()->installEventFilter(this);
    warning_ = column.banner({}).named("Avertissement");

    // An invalid choice of folios is reported first, as there would be no reliable neighbour to
    // step to.
    const auto step = [this](bool forward) {
        if (scope_->validate())
            SetFolioActif(forward);
    };
    const Form row = column.row();
    previous_ =
        row.iconButton("BtnPrecedent", "go-previous", tr("Folio précédent"), [=] { step(false); });
    row.stretch();
    folioLabel_ = row.label().named("LabFolio");
    row.stretch();
    next_ = row.iconButton("BtnSuivant", "go-next", tr("Folio suivant"), [=] { step(true); });
}

void TDlg114::addActions()
{
    const auto generate = [this] {
        if (scope_->validate()) {
            // The printer's ways with pictures would only turn a PDF file's drawings to bitmaps.
            PrintStyle style = printStyle();
            style.painting.settings.pictures = {};
            pdf_->generate(scope_->folios(), style);
        }
        // Needed even if no file was written: the checks may have deleted objects before the user
        // gave up choosing a file.
        refresh();
    };
    const Form row = form().row();
    row.button(
           "BtnApercu", tr("Aperçu"), [this] { showFullPreview(); }, "document-print-preview")
        .tip(tr("Aperçu avant impression"));
    row.button(
        "BtnImprimer", tr("Imprimer"), [this] { print(); }, "document-print");
    row.stretch();
    row.label(tr("Fichier PDF"));
    row.button("BtnGenerer", tr("Génerer"), generate, "document-export");
    row.iconButton("BtnPdfProprietes", "configure", tr("Propriétés avancées PDF"),
                   [this] { pdf_->editProperties(); });
}

Sheet TDlg114::previewed() const
{
    return {&host_.document(), FolioActif};
}

PrintStyle TDlg114::printStyle() const
{
    const TOptionImpression& printing = host_.options().Impression;
    PrintStyle style{.painting = host_.previewOptions(),
                     .stamp = OptionDossier.InclureFiligraneVersion};
    // Left empty for the true size, in which case paperOf has no printer page to go by.
    if (fitted_->isChecked())
        style.fittedTo = presentPrinterPage();
    // Comes before the assignments below, so that they have the last word on the fields they set.
    kinds_->applyTo(style.painting, host_.options());

    PaintSettings& settings = style.painting.settings;
    settings.ModeCouleur = colors_.value(TNiveauGris::ngColor);
    settings.CouleurFond = clWhite;
    settings.Numero_Texte = true;
    settings.NePasEpaissirBrochePrioritaire = printing.NePasEpaissirBrochePrioritaire;
    settings.pictures = {.MethodeBMP = printing.ImageBMP,
                         .MethodeJPG = printing.ImageJPG,
                         .MethodePNG = printing.ImagePNGnt,
                         .MethodePNGTransparent = printing.ImagePNGtr,
                         .MethodeSVG = printing.ImageSVG};
    // Wires get their own look only if the document has some, the box is ticked and the present
    // colours are kept. With the box ticked but grey levels chosen, the service receives false.
    if (services_.completeSettings)
        services_.completeSettings(settings, services_.hasWires && wiresDiffer_->isChecked() &&
                                                 settings.ModeCouleur == TNiveauGris::ngColor);
    return style;
}

/// With no printer the output is a PDF file, which takes any page whole.
TPage TDlg114::printerPage(const TPage& page) const
{
    return ImprimantePresente() ? LireInfosImprimante(isLandscapePage(page), true)
                                : TPage{.X = page.X, .Y = page.Y};
}

void TDlg114::DessinerSurScrollBoxPaint(QPainter& painter, const QRect& box,
                                        bool AForcerNiveauGris) const
{
    // Works on a fresh style, so forcing grey levels affects this drawing alone and leaves the
    // choice in the dialog as it is.
    PrintStyle style = printStyle();
    if (AForcerNiveauGris)
        style.painting.settings.ModeCouleur = TNiveauGris::ngNG;
    paintPrintPreview(painter, box, previewed(), style, printerPage(style.paperOf(previewed())));
}

void TDlg114::showPrinter()
{
    const bool present = AfficherImprimanteLabel(printer_);
    // Without a printer there is nothing to fit to: the choice is disabled and, if it was made,
    // replaced by the true size below.
    fitted_->setEnabled(present);
    if (!present)
        trueSize_->setChecked(true);
    setWindowTitle(tr("Imprimer %1 %2").arg(host_.document().words().the, printer_->text()));
}

void TDlg114::followSelection()
{
    const TSetFolio& folios = scope_->folios();
    // The folio on show is kept while it is still selected, or when nothing is. With folio 4 on
    // show and a selection of 1 and 2, the preview moves to 1.
    if (!folios.empty() && !folios.contains(FolioActif))
        FolioActif = folios.first();
    refresh();
}

void TDlg114::refresh()
{
    // Wires can differ only when the present colours are kept, the same condition as in
    // printStyle.
    wires_.widget()->setEnabled(colors_.value(TNiveauGris::ngColor) == TNiveauGris::ngColor);
    // Stepping is off only when the selection is exactly the folio on show. With 2 on show, {2}
    // disables both buttons, while {2, 5} or {5} enables both.
    for (QWidget* button : {previous_, next_})
        button->setEnabled(scope_->folios() != TSetFolio{FolioActif});
    // Folios are counted from 0 in the code and from 1 for the user: 0 reads "Folio 1".
    folioLabel_->setText(tr("Folio %1").arg(FolioActif + 1));

    // Compares the paper the folio asks for with what the printer offers in that orientation.
    // Without a printer, the text of the printer label takes the place of the warning.
    const TPage page = printStyle().paperOf(previewed());
    const QString warning =
        ImprimantePresente() ? paperWarning(page, printerPage(page)) : printer_->text();
    warning_->setText(tr("Avertissement") + ": " + warning);
    warning_->setVisible(!warning.isEmpty());
    preview_->update();
}

bool TDlg114::SetFolioActif(bool ASuivant)
{
    // Both functions share a signature, so one is picked by direction. A negative result, or the
    // folio already on show, means there is nowhere to go: false is returned and nothing is
    // redrawn.
    const auto neighbour = ASuivant ? FolioSuivantSetFolio : FolioPrecedentSetFolio;
    const int folio = neighbour(scope_->folios(), FolioActif);
    if (folio < 0 || folio == FolioActif)
        return false;
    FolioActif = folio;
    refresh();
    return true;
}

void TDlg114::editPrintOrder(QWidget* parent)
{
    kinds_->editOrder(parent, host_.options());
    refresh();
}

void TDlg114::showFullPreview()
{
    if (!scope_->validate())
        return;
    // True when the user keeps the colours but the printer has none, so the preview can take it
    // into account.
    const bool colorsLost =
        colors_.value(TNiveauGris::ngColor) == TNiveauGris::ngColor && !ImprimanteCouleur();
    TDlg147 dialog(*this, colorsLost);
    dialog.setWindowState(Qt::WindowMaximized);
    dialog.exec();
}

void TDlg114::print()
{
    if (!scope_->validate())
        return;
    const Sheets sheets = sheetsOf(host_.document(), scope_->folios());
    // Checked before anything can alter the document, so a refusal here costs the user nothing.
    if (collated_->isChecked() && !haveSameLayout(sheets)) {
        refuse(tr("Les folios à imprimer doivent avoir la même mise en page (Orientation, Taille)\r"
                  "pour l'utilisation de l'option: %1.")
                   .arg(collated_->text()),
               collated_);
        return;
    }
    // The number of copies is validated first; the check that may delete objects runs only if it
    // is right.
    if (!validateControls(copies_->parentWidget()) ||
        !checkBeforePrinting(host_, scope_->folios(),
                             tr("L'impression peut ne pas être 100% fidèle.")))
        return;
    // Objects may just have been deleted, so the preview is brought up to date before the output
    // starts.
    refresh();

    // The same jobs serve both ways out. With no printer they go to a PDF file, and giving up the
    // choice of that file ends the command with nothing written.
    const auto jobs = planPrintJobs(sheets, copies_.value(1), collated_->isChecked());
    if (ImprimantePresente())
        sendToPrinter(jobs, printStyle());
    else if (const std::optional<QString> path = choosePdfFile(this, host_))
        printToFile(jobs, printStyle(), *path);
}

void TDlg114::done(int result)
{
    // The base class finishes the dialog first. The PDF settings are then stored whatever the
    // result, as long as saving settings is active.
    FormDialog::done(result);
    if (SauvegardeReglagesActive)
        attempt([this] { pdf_->storeSettings(); });
}

bool TDlg114::eventFilter(QObject* watched, QEvent* event)
{
    // Takes only the release of a mouse button over the preview; all other events follow their
    // usual course.
    if (event->type() != QEvent::MouseButtonRelease || watched != preview_->viewport())
        return FormDialog::eventFilter(watched, event);

    const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
    attempt([&] {
        if (button == Qt::LeftButton)
            showFullPreview();
        else if (button == Qt::RightButton)
            EnregistrerVueEnPNG(*preview_->viewport(), folioLabel_->text());
    });
    // The release counts as handled for any button, even one that does nothing here.
    return true;
}

} // namespace quimbel
