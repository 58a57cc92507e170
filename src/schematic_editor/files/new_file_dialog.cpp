/*
 * Offers four starting points for a new document and previews the one that is checked. A change of
 * choice or of selected model leads to showChoice(), which rebuilds SchApercu from a model file or
 * a blank document and then shows its first folio. Callers get their answer from the same
 * functions as the preview: modelFile() first, and blankDocument() when it is empty. The model
 * folder lives in the shared options, and ErreurDossierModele records whether it was missing when
 * the list was last filled.
 */
#include "schematic_editor/files/new_file_dialog.h"

#include "core/editor/view/paint_settings_of.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/number_text.h"
#include "core/model/schematic/file/schematic_file.h"
#include "core/render/folio/folio_preview.h"
#include "core/widgets/controls/paint_box.h"
#include "core/widgets/printer/printer.h"
#include "schematic_editor/options/options.h"

#include <QDir>
#include <QPainter>

namespace quimbel::zarvel {

namespace {

QString FichierNormalKVM()
{
    // The file name is appended directly, so the folder option must end with a separator. It is
    // read at each call, and so follows a change made in browseModels().
    return OptionDossier.ZV_RepMod + "normal.kvm";
}

QString pageDescription(const TFolio& folio)
{
    const QString printer = ImprimantePresente() ? tr("Imprimante: ") + NomImprimanteActive()
                                                 : tr("Aucune imprimante connectée");
    const bool portrait = folio.Orientation == TPrinterOrientation::poPortrait;
    // Orientation and size come from the folio, not from the printer, so a model shows its own
    // page. All texts go in one arg() call, which keeps a "%2" inside a printer name from being
    // filled in.
    return tr("%1\n%2, %3 x %4 mm")
        .arg(printer, portrait ? tr("Portrait") : tr("Paysage"), millimetreText(folio.DimPage.X),
             millimetreText(folio.DimPage.Y));
}

} // namespace

TDlg119::TDlg119(QWidget* parent) : FormDialog(parent, "Dlg119", tr("Nouveau fichier"))
{
    setHelpTopic("Dlg119_NouveauFichier");
    const Form columns = form().row();
    addChoices(columns.column());
    addPreview(columns.column());

    defaultModel_->setChecked(true);
    rememberState();
    InitialiserListeModeles();
    // The radio buttons are connected after the initial state and the list are set, and the call
    // below then shows the result once. landscape_ needs no handler: checking it unchecks
    // portrait_.
    for (QRadioButton* choice : {blank_, defaultModel_, chosenModel_, blankModel_, portrait_})
        Control(choice).onChange([this] { showChoice(); });
    showChoice();
}

void TDlg119::addChoices(const Form& column)
{
    // The four radio buttons share this group, so that checking one unchecks the others, the blank
    // model included.
    const Form choices = column.group(tr("Nouveau schéma à partir"));
    blank_ = choices.radio("RB1", tr("D'un folio vierge, de la dimension de l'imprimante"));
    AfficherImprimanteLabel(choices.indented().label().named("Label3").enabledBy(blank_));

    defaultModel_ = choices.radio("RB2", tr("Du modèle par défaut ( normal.kvm )"));
    defaultModelState_ = choices.indented().note({}).named("Label5b").enabledBy(defaultModel_);

    chosenModel_ = choices.radio("RB3", tr("Du modèle ( *.kvm ) suivant:"));
    addModelList(choices.indented());

    choices.heading(tr("Nouveau modèle"));
    blankModel_ = choices.radio("RB4", tr("Modèle vierge"));
}

void TDlg119::addModelList(const Form& choices)
{
    models_ = choices.list("FLB").transient();
    connect(models_, &QListWidget::itemSelectionChanged, this, [this] {
        // Refilling the list clears the selection, which must not switch the choice to this radio
        // button.
        if (!models_->selectedItems().isEmpty())
            chosenModel_->setChecked(true);
        // Needed although the radio button has its own handler: moving from one model to another
        // leaves it checked, and it then reports no change.
        showChoice();
    });
    connect(models_, &QListWidget::itemDoubleClicked, this, &TDlg119::accept);

    modelFolder_ = choices.note({}).named("LabMod");
    const Form buttons = choices.row();
    buttons.button("BtnMod0", tr("Ouvrir"), [] { OuvrirFichier(OptionDossier.ZV_RepMod); });
    buttons.button("BtnMod1", tr("Parcourir..."), [this] { browseModels(); });
    buttons.stretch();
    folderButtons_ = buttons;
}

void TDlg119::addPreview(const Form& column)
{
    preview_ = column.add(new TScrollBoxPaint([this](QPainter& p) { paintPreview(p); }), "ImAp");
    preview_->setMinimumSize(420, 300);
    // Mouse presses on a scroll area reach its viewport, so eventFilter() has to watch that and
    // not preview_ itself.
    preview_->viewport()->installEventFilter(this);

    const Form navigation = column.row();
    // The folio and the count are read at each click, so the two buttons suit whichever document
    // is then in the preview.
    const auto step = [this](auto next) { showFolio(next(FolioActif, SchApercu.folioCount())); };
    navigation.stretch();
    navigation.iconButton("SB1", "go-previous", tr("Folio précédent"),
                          [=] { step(IndexPrecedent); });
    folioText_ = navigation.label().named("LabFolio");
    navigation.iconButton("SB2", "go-next", tr("Folio suivant"), [=] { step(IndexSuivant); });
    navigation.stretch();
    navigation_ = navigation;

    const Form firstFolio = column.column();
    pageText_ = firstFolio.label().named("LabSh1");
    const Form groups = firstFolio.row();
    const Form orientation = groups.group(tr("Orientation"));
    portrait_ = orientation.radio("RBPo", tr("Portrait"));
    landscape_ = orientation.radio("RBPa", tr("Paysage")).set(true);
    const Form naming = groups.group(tr("Folio n°1"));
    number_ = naming.text("EditNum", tr("Numéro"), {.value = "01"}).transient();
    name_ = naming.text("EditNom", tr("Nom"), {.value = tr("Folio 1")}).transient();
    firstFolio_ = firstFolio;
}

void TDlg119::InitialiserListeModeles()
{
    const QDir folder(OptionDossier.ZV_RepMod);
    ErreurDossierModele = !folder.exists();
    const QString missing = tr("Erreur: Dossier inexistant");
    models_->clear();
    // With no folder, the list holds two lines of error text in place of file names. It is
    // disabled below so that they cannot be picked as models.
    models_->addItems(ErreurDossierModele ? QStringList{missing, OptionDossier.ZV_RepMod + ": "}
                                          : folder.entryList({"*.kvm"}, QDir::Files));
    models_->setEnabled(!ErreurDossierModele);
    defaultModel_->setEnabled(!ErreurDossierModele);
    modelFolder_->setText(ErreurDossierModele ? missing : "( " + OptionDossier.ZV_RepMod + " )");
    setTone(modelFolder_, ErreurDossierModele ? Tone::error : Tone::muted);

    // Checked apart from the folder, which may exist without holding this file.
    const bool present = QFileInfo::exists(FichierNormalKVM());
    defaultModelState_->setText(FichierNormalKVM() + ": " +
                                (present ? tr("Modèle présent") : tr("Modèle absent")));
    setTone(defaultModelState_, present ? Tone::muted : Tone::error);
}

void TDlg119::browseModels()
{
    if (const auto folder = SelectionnerDir(this, OptionDossier.ZV_RepMod)) {
        // Written straight to the shared options, so the new folder outlasts the dialog. The list
        // must be refilled before showChoice(), which reads ErreurDossierModele and the selection.
        OptionDossier.ZV_RepMod = *folder;
        InitialiserListeModeles();
        showChoice();
    }
}

std::optional<QString> TDlg119::modelFile() const
{
    // When the default model is absent the result is empty, just as for the two blank choices, and
    // the caller falls back on blankDocument().
    if (defaultModel_->isChecked() && QFileInfo::exists(FichierNormalKVM()))
        return FichierNormalKVM();
    // The file is not checked for existence here; loadPreview() deals with one that has gone since
    // the list was filled.
    if (chosenModel_->isChecked() && !models_->selectedItems().isEmpty())
        return OptionDossier.ZV_RepMod + models_->selectedItems().front()->text();
    return {};
}

TSchema TDlg119::blankDocument() const
{
    const bool named = blank_->isChecked();
    // There are three cases: a blank model has a fixed name and no frame, a blank folio takes the
    // name and number typed in, and the fallback for a model file has neither.
    TFolioZV folio = makesModel() ? TFolioZV(tr("Folio 1"), "01", 0, noFrame)
                     : named      ? TFolioZV(name_->text(), number_->text(), 0, twoBands)
                                  : TFolioZV({}, {}, 0, twoBands);
    // A blank model does not take the printer's page. The fallback asks for landscape whatever the
    // radio buttons say, since they count only for a blank folio. The size is set before the
    // calculations that follow.
    if (!makesModel())
        folio.AffecterDimPage(LireInfosImprimante(!named || landscape_->isChecked(), true));
    folio.InitIndiceRevision_User();
    folio.CalculerDimTravail();
    folio.CalculerCadreRepere();

    TSchema schema;
    schema.ListFo.push_back(folio);
    return schema;
}

void TDlg119::showChoice()
{
    for (QWidget* part : std::array<QWidget*, 2>{modelFolder_, folderButtons_})
        part->setEnabled(chosenModel_->isChecked() || ErreurDossierModele);
    firstFolio_->setEnabled(blank_->isChecked());
    // Must come before the lines below, which read the page and the folio count of the new
    // SchApercu.
    loadPreview();
    pageText_->setText(pageDescription(SchApercu.folio(0)));
    navigation_->setVisible(chosenModel_->isChecked() && SchApercu.folioCount() > 1);
    // Back to the first folio, as the index shown before may not exist in the new document.
    showFolio(0);
}

void TDlg119::loadPreview()
{
    previewMessage_.clear();
    // The blank document goes in first, so that SchApercu still has a folio 0 for showChoice()
    // when the read throws.
    SchApercu = blankDocument();
    if (const auto file = modelFile()) {
        try {
            SchApercu = readSchematic(*file);
        } catch (const Error& error) {
            previewMessage_ = QFileInfo::exists(*file) ? error.message().replace('\r', '\n')
                                                       : *file + tr(": Fichier non trouvé");
        }
    } else if (chosenModel_->isChecked()) {
        previewMessage_ = ErreurDossierModele ? tr("Erreur: Dossier inexistant")
                                              : tr("Il faut sélectionner un modèle");
    }
}

void TDlg119::showFolio(int folio)
{
    FolioActif = folio;
    // The index starts at 0 and the text at 1: index 0 of three folios reads "Folio: 1 / 3".
    folioText_->setText(tr("Folio: %1 / %2").arg(folio + 1).arg(SchApercu.folioCount()));
    preview_->update();
}

void TDlg119::paintPreview(QPainter& painter) const
{
    if (!previewMessage_.isEmpty()) {
        painter.drawText(preview_->area(), Qt::AlignCenter | Qt::TextWordWrap, previewMessage_);
        return;
    }
    paintFolioPreview(painter, preview_->area(), SchApercu, FolioActif,
                      {.settings = paintSettingsOf(OptionsCourantes)},
                      {.Numero = OptionsCourantes.Afficher.Numero_Texte});
}

bool TDlg119::eventFilter(QObject* watched, QEvent* event)
{
    // A click on the preview turns the page of a blank folio by checking the other orientation.
    // The change of portrait_ then refreshes the preview. The event is passed on as usual.
    if (event->type() == QEvent::MouseButtonPress && blank_->isChecked())
        (portrait_->isChecked() ? landscape_ : portrait_)->setChecked(true);
    return FormDialog::eventFilter(watched, event);
}

bool TDlg119::validate()
{
    if (!chosenModel_->isChecked())
        return true;
    // Tested before the selection, because the list then holds error text and asking for a model
    // would mislead.
    if (ErreurDossierModele)
        return refuse(tr("Erreur: %1: Dossier inexistant").arg(OptionDossier.ZV_RepMod));
    return modelFile() || refuse(tr("Il faut sélectionner un modèle."), models_);
}

} // namespace quimbel::zarvel
