/*
 * Edits a TOption on three pages. Simple fields are tied to their control by bind(), while the
 * font and the line-type correspondences are filled by hand and read back in apply(). The
 * correspondences are shown by the same method when the dialog opens and when the defaults are
 * asked for. The dialog keeps a reference to the record, which must therefore outlive it.
 */
#include "macro_importer/options/options_dialog.h"

#include "core/foundation/style/font.h"
#include "core/widgets/printer/printer.h"

#include <QFontDatabase>

namespace quimbel::bravik {

namespace {

// These limits are in millimetres while Detection holds hundredths: the default of 400 is 4 mm,
// inside 1 to 10.
constexpr int minimumDetection = 1;
constexpr int maximumDetection = 10;

// The order matters, because a position in this list is cast to and from TStyloStyle: position 2,
// "Pointillé long", is stored as TStyloStyle(2). Adding or moving a name requires the same change
// in the enumeration.
Choices lineStyleNames()
{
    return {QObject::tr("Continu"),
            QObject::tr("Pointillé fin"),
            QObject::tr("Pointillé long"),
            QObject::tr("Pointillé extra long"),
            QObject::tr("Pointillé (largeur 1 pixel)"),
            QObject::tr("Pointillé axe (largeur 1 pixel)"),
            QObject::tr("Pointillé personnalisé"),
            QObject::tr("Pointillé bicolore ")};
}

} // namespace

TDlgOptionZVE::TDlgOptionZVE(QWidget* parent, TOption& options)
    : FormDialog(parent, "DlgOptionZVE", tr("Options")), options_(options)
{
    setHelpTopic("Options");
    buildMacroPage(addPage(tr("Macros")));
    buildImportPage(addPage(tr("Importation DXF / DWG ( 1 )")));
    buildCorrespondencePage(addPage(tr("Importation DXF / DWG ( 2 )")));
    // Uses generate_ and openTexts_, which buildImportPage() creates, so it has to come after the
    // pages.
    followTextList();
}

void TDlgOptionZVE::buildMacroPage(const Form& page)
{
    const Form macros = page.group(tr("Macro_Transformer_Liaison_XLS"));
    macros.check("CBM1", tr("Garder le formatage des cellules"))
        .bind(options_.Macro.Macro_Transformer_Liaison_XLS);
    page.stretch();
}

void TDlgOptionZVE::buildImportPage(const Form& page)
{
    buildPreviewGroup(page);
    buildConversionGroup(page);
    buildTableGroup(page);
    buildFontGroup(page);
    buildLayerGroup(page);
    page.stretch();
}

void TDlgOptionZVE::buildPreviewGroup(const Form& page)
{
    const Form preview = page.group(tr("Aperçu KVS"));
    preview.check("CB300", tr("Afficher les marges de l'imprimante en pointillé ( rouge )"))
        .bind(options_.Afficher_Marge);
    const Form printer = preview.row();
    printer_ = printer.info("LabImprimante", tr("Imprimante"), TexteImprimanteEtPort());
    printer.button(
        "Btn4", tr("Configurer"), [this] { configurePrinter(); }, "printer");
}

void TDlgOptionZVE::buildConversionGroup(const Form& page)
{
    const Form conversion = page.group(tr("Conversion"));
    conversion.label(tr("Lors de la conversion"));
    generate_ = conversion.check("CB1", tr("Générer un fichier XLSX des textes"))
                    .bind(options_.ListeTexte.Generer)
                    .onChange([this] { followTextList(); });
    // The sort order and the choice of one sheet per file depend on generate_, since they mean
    // nothing when no text list is written.
    const Form list = conversion.indented();
    list.combo("CBTri", tr("Trier par"),
               {tr("Ordre alphabétique"), tr("Folio"), tr("Nom du fichier DXF")})
        .bind(options_.ListeTexte.CodedeTri)
        .enabledBy(generate_);
    list.check("CB2", tr("Un onglet par fichier DXF / Folio"))
        .bind(options_.ListeTexte.UnOngletParFolio)
        .enabledBy(generate_);
    openTexts_ = list.check("CB3", tr("Ouvrir ensuite le fichier XLSX"))
                     .bind(options_.ListeTexte.OuvrirXLSX);
}

void TDlgOptionZVE::buildTableGroup(const Form& page)
{
    const Form table = page.group(tr("Tableau à extraire"));
    // Only entry 1 of Couleur can be edited; entry 0 has no control here and keeps its value.
    table.color("ColTab", tr("Couleur")).bind(options_.Couleur[tableColourEntry]);
    table
        .millimetres("SNDet", tr("Distance d'analyse"),
                     {.min = minimumDetection, .max = maximumDetection, .unit = tr("mm")})
        .bind(options_.Detection);
    table.check("CBOuvrir", tr("Ouvrir au final")).bind(options_.OuvrirXLS);
}

void TDlgOptionZVE::buildFontGroup(const Form& page)
{
    const Form font = page.group(tr("Police"));
    font.label(tr("Police à utiliser pour les textes"));
    font.note(tr("( en cas d'absence de la police d'origine )"));
    font_ = font.combo("CBPolice", {}, QFontDatabase::families());
    // findText() gives -1 for a font that is not installed, which leaves the combo without a
    // selection; apply() handles the empty text that results.
    font_->setCurrentIndex(font_->findText(options_.NomPoliceTexte));
}

void TDlgOptionZVE::buildLayerGroup(const Form& page)
{
    const Form layers = page.group(tr("Choix des calques"));
    layers.label(tr("Si le fichier comporte plusieurs calques:"));
    // Both buttons share one flag: this one stands for true, the next for false.
    layers.radio("RBTous", tr("Inclure tous les calques"))
        .bind(options_.Utiliser_TousLesCalques, true);
    layers.radio("RBVisibles", tr("Utiliser le choix de l'aperçu visible"))
        .bind(options_.Utiliser_TousLesCalques, false);
}

void TDlgOptionZVE::buildCorrespondencePage(const Form& page)
{
    const Form lines = page.group(tr("Style des lignes"));
    useCorrespondence_ =
        lines.check("CBCorres", tr("Utiliser en priorité les correspondances suivantes"));
    const Form table = lines.grid(2);
    table.heading(tr("Style ( DXF / DWG )"));
    table.heading(tr("Correspondance ( KVS )"));
    // Rows count from 0 but control names from 1, so row 0 makes EdStyle1 and CBStyle1.
    for (int row = 0; row < correspondenceCount; ++row) {
        const QString number = QString::number(row + 1);
        typeNames_[row] = table.text("EdStyle" + number, {}, {.anyCharacter = true});
        styles_[row] = table.combo("CBStyle" + number, {}, lineStyleNames());
    }
    lines.row().button("Button1", tr("Défaut"), [this] { restoreCorrespondence(); });
    page.stretch();
    // Fills the controls, so it must follow the loop that creates them.
    showCorrespondence(options_);
}

// Changes the controls only and leaves options_ alone. The record is a parameter so that the
// defaults can be shown as well as the edited options.
void TDlgOptionZVE::showCorrespondence(const TOption& source)
{
    useCorrespondence_->setChecked(source.UseCorresLigne);
    for (int row = 0; row < correspondenceCount; ++row) {
        typeNames_[row]->setText(source.CorresLigne[row].Name);
        styles_[row]->setCurrentIndex(int(source.CorresLigne[row].StyloStyle));
    }
}

// Works on a copy, so options_ keeps its correspondences until apply(). Only the correspondence
// fields of the copy are shown, which leaves edits in the other controls untouched.
void TDlgOptionZVE::restoreCorrespondence()
{
    TOption defaults = options_;
    InitialiserCorrespondanceLignes(defaults);
    showCorrespondence(defaults);
}

// Gives openTexts_ the state of generate_, once when the dialog is built and again at each change
// of generate_. In between, the user can set openTexts_ independently.
void TDlgOptionZVE::followTextList()
{
    openTexts_->setChecked(generate_->isChecked());
}

// TOption has no field for the printer: the choice is made through ConfigurerImprimante(), and the
// text is read again afterwards to show the result.
void TDlgOptionZVE::configurePrinter()
{
    ConfigurerImprimante(this);
    printer_->setText("( " + TexteImprimanteEtPort() + " )");
}

// Copies into options_ the controls that are not tied by bind().
void TDlgOptionZVE::apply()
{
    const QString font = font_->currentText();
    // With no font selected an empty name would be stored, so the name from a default-built
    // TPolice is used instead.
    options_.NomPoliceTexte = font.isEmpty() ? TPolice().Nom : font;
    options_.UseCorresLigne = useCorrespondence_->isChecked();
    for (int row = 0; row < correspondenceCount; ++row) {
        // The name is stored as typed, and StyleLigneCorrespondant() compares it exactly, so case
        // and spaces count: "Axes" does not match "AXES".
        options_.CorresLigne[row].Name = typeNames_[row]->text();
        options_.CorresLigne[row].StyloStyle = TStyloStyle(styles_[row]->currentIndex());
    }
}

} // namespace quimbel::bravik
