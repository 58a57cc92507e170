/*
 * Builds the option page of one document, schematic or cabinet, and turns its boxes and radio
 * buttons into the `PrintChoices` used by previews and output. The boxes for drawn kinds sit in
 * `kinds_` with the paint codes they govern; `present()` turns them into one flag per code, and
 * `choices()` filters the stored print order with these flags. Widgets are read afresh at each
 * call, so they are the only record of what is ticked. Some exist for one nature only, and their
 * pointers stay null in the other tab.
 */
#include "project_printer/window/option_tab.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/form/form.h"
#include "core/widgets/printer/printer.h"

namespace quimbel::tessup {
namespace {

// Page numbers passed to the `colours` hook; they must follow the order of pages in the options
// dialog.
constexpr int schematicColourPage = 2;
constexpr int cabinetColourPage = 4;

// `KindBox` stores plain ints so that one type serves both enums. The `using enum` of the calling
// function decides which overload a shared name such as `Cartouche` selects.
std::vector<int> codesOf(std::initializer_list<PaintKind> kinds)
{
    std::vector<int> codes;
    for (const PaintKind kind : kinds)
        codes.push_back(int(kind));
    return codes;
}

std::vector<int> codesOf(std::initializer_list<CabinetPrintKind> kinds)
{
    std::vector<int> codes;
    for (const CabinetPrintKind kind : kinds)
        codes.push_back(int(kind));
    return codes;
}

} // namespace

// `options` and `linkedFields` are kept by reference and must outlive the tab. `options` is also
// written to, when `editOrder()` is accepted.
OptionTab::OptionTab(const Form& page, TNatureFolio nature, TOption& options,
                     const TextResolver& linkedFields, OptionTabHooks hooks)
    : nature_(nature), options_(options), linkedFields_(linkedFields), hooks_(std::move(hooks))
{
    const Form columns = page.row();
    buildKinds(columns.column());
    const Form right = columns.column();
    buildChoices(right);
    buildButtons(right);
    right.stretch();
}

// The number in the object name is the position in `kinds_`, which also counts boxes pushed there
// directly. On the schematic tab "Symbole" is 1, the pin squares take place 2, and the next box
// added here is 3. Inserting a box renumbers all names after it.
QCheckBox* OptionTab::add(const Form& form, const QString& text, std::vector<int> codes)
{
    const QString name = "CB" + natureSuffix(nature_) + QString::number(kinds_.size() + 1);
    QCheckBox* box = form.check(name, text, true);
    kinds_.push_back({box, std::move(codes)});
    // `clicked` is sent for user clicks but not for `setChecked()`, which is why `tickAll()` can
    // change every box and redraw just once.
    QObject::connect(box, &QCheckBox::clicked, [this] { hooks_.redraw(); });
    return box;
}

void OptionTab::buildKinds(const Form& form)
{
    const Form group = form.group(tr("Imprimer"), 2);
    if (nature_ == TNatureFolio::nfSchema)
        buildSchematicKinds(group);
    else
        buildCabinetKinds(group);
    // Kept out of `kinds_` because it governs a check before output, not something drawn; "Rien"
    // and "Tout" leave it alone.
    outside_ = form.check("CBHorsFolio" + natureSuffix(nature_),
                          tr("Détecter les objets hors folio"), true);
    const Form buttons = form.row();
    buttons.button("BtnRien" + natureSuffix(nature_), tr("Rien"), [this] { tickAll(false); });
    buttons.button("BtnTout" + natureSuffix(nature_), tr("Tout"), [this] { tickAll(true); });
    buttons.stretch();
}

void OptionTab::buildSchematicKinds(const Form& form)
{
    using enum PaintKind;
    // Must be created first: the pin squares are enabled by this box.
    symbols_ = add(form, tr("Symbole"), codesOf({SymboleTexte, SymboleContour}));
    pinSquares_ = form.check("CBCarreBrocheSch", tr("Extrémité carrée des broches"), true)
                      .enabledBy(symbols_);
    // It has no code, since it changes how symbols are drawn and removes nothing from the print
    // order. It is listed so that `tickAll()` reaches it, and `present()` simply finds nothing to
    // set.
    kinds_.push_back({pinSquares_, {}});
    add(form, tr("Câble, conducteur"), codesOf({FilBus}));
    add(form, tr("Jonction"), codesOf({Jonction}));
    add(form, tr("Numéro"), codesOf({Numero}));
    add(form, tr("Renvoi de folio"), codesOf({RenvoiFolio}));
    add(form, tr("Bornier"), codesOf({BornierTexte, BornierContour}));
    add(form, tr("Entrées de câble"), codesOf({EntreeCable}));
    add(form, tr("Câble ( définition )"), codesOf({DefCable}));
    add(form, tr("Texte, zone de texte"), codesOf({Texte, ZoneTexte}));
    add(form, tr("Ligne, rectangle, cercle"), codesOf({DessinDsT}));
    add(form, tr("Courbe de Bézier"), codesOf({Courbe}));
    add(form, tr("Bloc fonctionnel"), codesOf({BlocCadre, BlocTexte}));
    add(form, tr("Tableau"), codesOf({TableauTexte, TableauContour}));
    add(form, tr("Tension"), codesOf({TensionTexte, TensionFleche}));
    add(form, tr("Courant"), codesOf({CourantTexte, CourantFleche}));
    add(form, tr("Image"), codesOf({Image}));
    add(form, tr("Cadre repère"), codesOf({CadreRepere}));
    add(form, tr("Cartouche"), codesOf({Cartouche}));
    add(form, tr("Symboles d'arrière plan"), codesOf({SymboleAP}));
    add(form, tr("Fichier Dxf/Dwg d'arrière-plan"), codesOf({DxfDwgAP}));
    add(form, tr("Image d'arrière-plan"), codesOf({ImageAP}));
}

// Same scheme as for the schematic, with the codes of `CabinetPrintKind`. The boxes without codes,
// pin squares, background and rail axis, are read one by one in `choices()`.
void OptionTab::buildCabinetKinds(const Form& form)
{
    using enum CabinetPrintKind;
    symbols_ = add(form, tr("Symbole"), codesOf({SymboleContour, SymboleTexte}));
    pinSquares_ = form.check("CBCarreBrocheArm", tr("Extrémité carrée des broches"), true)
                      .enabledBy(symbols_);
    kinds_.push_back({pinSquares_, {}});
    plainBackgrounds_ = form.check("CBFondArm", tr("Fond"), true).enabledBy(symbols_);
    kinds_.push_back({plainBackgrounds_, {}});
    add(form, tr("Support"), codesOf({Support}));
    add(form, tr("Rail"), codesOf({Rail}));
    // Not tied to the "Rail" box, so the axis can be kept while the rail itself is left out.
    railAxis_ = form.check("CBRailAxeArm", tr("Rail ( axe )"), true);
    kinds_.push_back({railAxis_, {}});
    add(form, tr("Goulotte"), codesOf({Goulotte}));
    add(form, tr("Zone de réserve"), codesOf({ZoneReserve}));
    add(form, tr("Texte, zone de texte"), codesOf({Texte, ZoneTexte}));
    add(form, tr("Ligne, rectangle, cercle"), codesOf({DessinDsT}));
    add(form, tr("Courbe de Bézier"), codesOf({Courbe}));
    add(form, tr("Bloc fonctionnel"), codesOf({BlocCadre, BlocTexte}));
    add(form, tr("Tableau"), codesOf({TableauContour, TableauTexte}));
    add(form, tr("Flèche simple"), codesOf({FlecheSimpleFleche, FlecheSimpleTexte}));
    add(form, tr("Double flèche"), codesOf({DoubleFlecheFleche, DoubleFlecheTexte}));
    add(form, tr("Cotation"), codesOf({CotationFleche, CotationTexte}));
    add(form, tr("Cotation ( avec lignes d'attache )"),
        codesOf({CotationAttacheFleche, CotationAttacheTexte}));
    add(form, tr("Image"), codesOf({Image}));
    add(form, tr("Cadre repère"), codesOf({CadreRepere}));
    add(form, tr("Cartouche"), codesOf({Cartouche}));
    add(form, tr("Fichier Dxf/Dwg d'arrière-plan"), codesOf({DxfDwgAP}));
    add(form, tr("Image d'arrière-plan"), codesOf({ImageAP}));
}

void OptionTab::buildChoices(const Form& form)
{
    const QString own = natureSuffix(nature_);
    const Form page = form.group(tr("Page"));
    respectPage_ = page.radio("RBPage1" + own, tr("Respecter la mise en page définie"));
    fitPrinter_ = page.radio("RBPage2" + own, tr("Adapter l'échelle à l'imprimante"));
    printer_ = page.label().named("LabImprimante" + own);
    const Form colour = form.group(tr("Couleur"));
    blackWhite_ = colour.radio("RBCouleur1" + own, tr("Noir et blanc"));
    grey_ = colour.radio("RBCouleur2" + own, tr("Niveau de gris"));
    colours_ = colour.radio("RBCouleur3" + own, nature_ == TNatureFolio::nfSchema
                                                    ? tr("Couleurs actuelles")
                                                    : tr("Avec les couleurs actuelles"));
    // Created for the schematic only. In the cabinet tab `printDifferently_` stays null, and code
    // that reads it must test it first.
    if (nature_ == TNatureFolio::nfSchema) {
        printDifferently_ = colour.check("CBImprimerDifferemment", tr("Imprimer différemment "))
                                .enabledBy(colours_);
        colour.label(tr("Conducteurs & câbles"), Tone::muted).enabledBy(colours_);
    }
    for (QRadioButton* radio : {respectPage_, fitPrinter_, blackWhite_, grey_, colours_})
        QObject::connect(radio, &QRadioButton::clicked, [this] { hooks_.redraw(); });
    // Needs `printer_`, created above.
    showPrinter();
}

void OptionTab::buildButtons(const Form& form)
{
    const QString own = natureSuffix(nature_);
    const Form buttons = form.group(tr("Réglages"));
    buttons.button("BtnDefinir" + own, tr("Définir..."), [this] { editOrder(); });
    buttons.button("BtnMiseEnPage" + own, tr("Mise en page..."), [this] { hooks_.pageSetup(); });
    buttons.button("BtnTextes" + own, tr("Editer les textes..."), [this] { hooks_.editTexts(); });
    buttons.button("BtnCouleur" + own, tr("Couleur..."), [this] {
        hooks_.colours(nature_ == TNatureFolio::nfSchema ? schematicColourPage : cabinetColourPage);
    });
    buttons.button("BtnConfigurer" + own, tr("Configurer"), [this] { configurePrinter(); });
    buttons.button("BtnInformations" + own, tr("Informations"),
                   [] { AfficherMessage(ResumeImprimante(false), MessageKind::Information); });
}

// Disabled boxes are changed as well. No `clicked` signal results, so the previews are redrawn
// once, here.
void OptionTab::tickAll(bool ticked)
{
    for (const KindBox& kind : kinds_)
        kind.box->setChecked(ticked);
    hooks_.redraw();
}

// Sizes the flags by the number of codes of this nature and lets each box set those it governs:
// unticking "Tension" clears both `TensionTexte` and `TensionFleche`. A code that no box governs
// stays false and is dropped from the output, so a new kind needs a box. A code outside the range
// makes `at()` throw.
std::vector<bool> OptionTab::present() const
{
    const int count = nature_ == TNatureFolio::nfSchema ? int(std::tuple_size_v<PrintOrder>)
                                                        : cabinetPrintKindCount;
    std::vector<bool> flags(count, false);
    for (const KindBox& kind : kinds_) {
        for (const int code : kind.codes)
            flags.at(code) = kind.box->isChecked();
    }
    return flags;
}

// Hands the dialog of this nature the stored order together with the flags of what is ticked, and
// stores the order only if the dialog is accepted.
void OptionTab::editOrder()
{
    const std::vector<bool> flags = present();
    // On a copy: Cancel keeps the order as it was, whatever the presets did.
    if (nature_ == TNatureFolio::nfSchema) {
        PrintOrder order = options_.Impression.Ordre;
        TTabObjetPresentSch shown{};
        // Copies without a bounds check, so the array must be at least as long as the list from
        // `present()`.
        std::ranges::copy(flags, shown.begin());
        if (TDlg149ZV(printer_->window(), order, shown).exec() == QDialog::Accepted)
            options_.Impression.Ordre = order;
    } else {
        CabinetPrintOrder order = options_.OrdreArm;
        TTabObjetPresentArm shown{};
        std::ranges::copy(flags, shown.begin());
        if (TDlg149MK(printer_->window(), order, shown).exec() == QDialog::Accepted)
            options_.OrdreArm = order;
    }
    hooks_.redraw();
}

// Choosing a printer implies fitting to it, so that radio is set even if the dialog then changes
// nothing. `setChecked()` sends no `clicked`; the redraw is left to the `printerSet` hook. The
// printer's name on the page changes only when `showPrinter()` is called.
void OptionTab::configurePrinter()
{
    fitPrinter_->setChecked(true);
    ConfigurerImprimante(printer_->window());
    hooks_.printerSet();
}

void OptionTab::showPrinter()
{
    printer_->setText("( " + TexteImprimanteEtPort() + " )");
}

bool OptionTab::detectsOutsideObjects() const
{
    return outside_->isChecked();
}

// False on the cabinet tab, which has no such box. The box can stay ticked while disabled by
// another colour mode, so callers who care also ask `inCurrentColours()`.
bool OptionTab::printsDifferently() const
{
    return printDifferently_ && printDifferently_->isChecked();
}

bool OptionTab::inCurrentColours() const
{
    return colours_->isChecked();
}

void OptionTab::stopPrintingDifferently()
{
    if (printDifferently_)
        printDifferently_->setChecked(false);
}

// Takes a snapshot of the widgets and stored options for one drawing or run. The result holds a
// pointer to `linkedFields_`, so it must not outlive that resolver.
PrintChoices OptionTab::choices() const
{
    PrintChoices choices;
    choices.respectPage = respectPage_->isChecked();
    choices.options.resolver = &linkedFields_;
    // "Actualiser" and the print run number the folios in merged order.
    choices.options.storedFolioNumbers = true;
    PaintSettings& settings = choices.options.settings;
    // Colour is the fallback when neither of the other two radios is checked.
    settings.ModeCouleur = blackWhite_->isChecked() ? TNiveauGris::ngNB
                           : grey_->isChecked()     ? TNiveauGris::ngNG
                                                    : TNiveauGris::ngColor;
    settings.CarreBroche = pinSquares_->isChecked();
    const std::vector<bool> flags = present();
    // Keeps the stored sequence and drops codes that are unticked or out of range: with 2
    // unticked, {5, 2, 9} becomes {5, 9}. The range is tested first because the order comes from
    // stored options and `at()` would throw.
    const auto kept = [&](std::span<const int> stored) {
        std::vector<int> codes;
        for (const int code : stored) {
            if (code >= 0 && code < int(flags.size()) && flags.at(code))
                codes.push_back(code);
        }
        return codes;
    };
    // Each nature has its own colour table and print order. `plainBackgrounds_` and `railAxis_`
    // are null on the schematic tab and may be read only in the cabinet branch.
    if (nature_ == TNatureFolio::nfSchema) {
        const auto& colors = options_.SchemaCouleur;
        settings.CouleurImposee = colors.at(contourColor);
        settings.CouleurBroche = colors.at(pinColor);
        settings.CouleurMiniDessin = colors.at(miniDrawingColor);
        choices.options.order = printOrder(kept(options_.Impression.Ordre));
    } else {
        const auto& colors = options_.ArmoireCouleur;
        settings.CouleurImposee = colors.at(contourColor);
        settings.CouleurBroche = colors.at(pinColor);
        settings.CouleurMiniDessin = colors.at(miniDrawingColor);
        choices.cabinet.order = cabinetPrintOrder(kept(options_.OrdreArm));
        choices.cabinet.symbols.plainBackground = plainBackgrounds_->isChecked();
        choices.cabinet.railAxis = railAxis_->isChecked() ? RailAxis::Shown : RailAxis::Hidden;
    }
    return choices;
}

} // namespace quimbel::tessup
