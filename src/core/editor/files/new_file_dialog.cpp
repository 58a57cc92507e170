/*
 * Lets the user choose what a new document starts from: a blank folio, the default model, a model
 * from a list, or a blank model. Changes of choice go through showChoice, which enables and shows
 * the matching controls and has loadPreview rebuild SchApercu, the document that the preview
 * paints and whose folios the navigation counts. modelFile and blankDocument translate the radio
 * buttons into a file or a document. ErreurDossierModele, set as the list is filled, governs the
 * list, the messages and the final check.
 */
#include "core/editor/files/new_file_dialog.h"

#include "core/foundation/desktop/launch.h"
#include "core/foundation/error.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/controls/paint_box.h"
#include "core/widgets/printer/printer.h"

#include <QDir>
#include <QPainter>

namespace quimbel {

namespace {

QString pageDescription(const TFolio& folio)
{
    const QString printer = ImprimantePresente() ? tr("Imprimante: ") + NomImprimanteActive()
                                                 : tr("Aucune imprimante connectée");
    const bool portrait = folio.Orientation == TPrinterOrientation::poPortrait;
    return tr("%1\n%2, %3 x %4 mm")
        .arg(printer, portrait ? tr("Portrait") : tr("Paysage"), millimetreText(folio.DimPage.X),
             millimetreText(folio.DimPage.Y));
}

/// A4 portrait, in hundredths of a millimetre.
constexpr TPage defaultPage{.X = 21000, .Y = 29700};
/// The outline of a portrait page when no printer gives its proportions.
constexpr double defaultShapeRatio = 0.7;

QString pageSizeText(const TPage& page)
{
    return millimetreText(page.X) + " x " + millimetreText(page.Y) + " " + tr("mm");
}

} // namespace

TDlg119::TDlg119(QWidget* parent, NewFileChoices choices)
    : FormDialog(parent, "Dlg119", tr("Nouveau fichier")), choices_(std::move(choices))
{
    setHelpTopic("Dlg119_NouveauFichier");
    const Form columns = form().row();
    addChoices(columns.column());
    addPreview(columns.column());

    defaultModel_->setChecked(true);
    rememberState();
    InitialiserListeModeles();
    // landscape_ need not be here: the two orientations exclude each other, so changing one
    // changes portrait_ as well. These handlers come after the first settings, hence the direct
    // call to showChoice below.
    for (QRadioButton* choice : {blank_, defaultModel_, chosenModel_, blankModel_, portrait_})
        Control(choice).onChange([this] { showChoice(); });
    showChoice();
}

void TDlg119::addChoices(const Form& column)
{
    const Form choices = column.group(choices_.heading);
    blank_ = choices.radio("RB1", tr("D'un folio vierge, de la dimension de l'imprimante"));
    AfficherImprimanteLabel(choices.indented().label().named("Label3").enabledBy(blank_));

    defaultModel_ =
        choices.radio("RB2", tr("Du modèle par défaut ( normal.%1 )").arg(choices_.model.suffix));
    defaultModelState_ = choices.indented().note({}).named("Label5b").enabledBy(defaultModel_);

    chosenModel_ = choices.radio("RB3", tr("Du modèle ( %1 ) suivant:").arg(choices_.model.mask()));
    addModelList(choices.indented());

    choices.heading(tr("Nouveau modèle"));
    blankModel_ = choices.radio("RB4", tr("Modèle vierge"));
}

void TDlg119::addModelList(const Form& choices)
{
    models_ = choices.list("FLB").transient();
    // Picking a model ticks its radio button, but losing the selection, as when the list is
    // refilled, leaves the choice alone.
    connect(models_, &QListWidget::itemSelectionChanged, this, [this] {
        if (!models_->selectedItems().isEmpty())
            chosenModel_->setChecked(true);
        showChoice();
    });
    connect(models_, &QListWidget::itemDoubleClicked, this, &TDlg119::accept);

    modelFolder_ = choices.note({}).named("LabMod");
    const Form buttons = choices.row();
    // The folder is read at the click, so the button follows a change made with the next one.
    buttons.button("BtnMod0", tr("Ouvrir"), [this] { OuvrirFichier(choices_.model.folder); });
    buttons.button("BtnMod1", tr("Parcourir..."), [this] { browseModels(); });
    buttons.stretch();
    folderButtons_ = buttons;
}

void TDlg119::addPreview(const Form& column)
{
    preview_ = column.add(new TScrollBoxPaint([this](QPainter& p) { paintPreview(p); }), "ImAp");
    preview_->setMinimumSize(420, 300);
    // A scroll area receives mouse presses on its viewport, so that is what eventFilter has to
    // watch.
    preview_->viewport()->installEventFilter(this);

    const Form navigation = column.row();
    // Reads the current folio and the count at the click, so it stays right after another model is
    // loaded. The buttons keep their own copy of this lambda, which goes away with the method.
    const auto step = [this](auto next) { showFolio(next(FolioActif, SchApercu->folioCount())); };
    navigation.stretch();
    navigation.iconButton("SB1", "go-previous", tr("Folio précédent"),
                          [=] { step(IndexPrecedent); });
    folioText_ = navigation.label().named("LabFolio");
    navigation.iconButton("SB2", "go-next", tr("Folio suivant"), [=] { step(IndexSuivant); });
    navigation.stretch();
    navigation_ = navigation;

    const Form shapeTexts = column.column();
    shapePrinter_ = shapeTexts.label().named("LabSh1a");
    shapeOrientation_ = shapeTexts.label().named("LabSh1b");
    shapeSize_ = shapeTexts.label().named("LabSh1c");
    shapeTexts_ = shapeTexts;

    const Form firstFolio = column.column();
    pageText_ = firstFolio.label().named("LabSh1");
    const Form groups = firstFolio.row();
    const Form orientation = groups.group(tr("Orientation"));
    portrait_ = orientation.radio("RBPo", tr("Portrait"));
    landscape_ = orientation.radio("RBPa", tr("Paysage"));
    (choices_.landscapeFirst ? landscape_ : portrait_)->setChecked(true);
    const Form naming = groups.group(tr("Folio n°1"));
    number_ = naming.text("EditNum", tr("Numéro"), {.value = "01"}).transient();
    name_ = naming.text("EditNom", tr("Nom"), {.value = tr("Folio 1")}).transient();
    firstFolio_ = firstFolio;
}

// The folder is joined as it stands, so it must end with a separator; modelFile relies on the
// same.
QString TDlg119::FichierNormal() const
{
    return choices_.model.folder + "normal." + choices_.model.suffix;
}

void TDlg119::InitialiserListeModeles()
{
    const QString& models = choices_.model.folder;
    const QDir folder(models);
    ErreurDossierModele = !folder.exists();
    const QString missing = tr("Erreur: Dossier inexistant");
    models_->clear();
    // When the folder is missing, the list shows the error as two items. It is disabled below, so
    // the user cannot pick one of them as if it were a file.
    models_->addItems(ErreurDossierModele ? QStringList{missing, models + ": "}
                                          : folder.entryList({choices_.model.mask()}, QDir::Files));
    models_->setEnabled(!ErreurDossierModele);
    defaultModel_->setEnabled(!ErreurDossierModele);
    modelFolder_->setText(ErreurDossierModele ? missing : "( " + models + " )");
    setTone(modelFolder_, ErreurDossierModele ? Tone::error : Tone::muted);

    const bool present = QFileInfo::exists(FichierNormal());
    defaultModelState_->setText(FichierNormal() + ": " +
                                (present ? tr("Modèle présent") : tr("Modèle absent")));
    setTone(defaultModelState_, present ? Tone::muted : Tone::error);
}

void TDlg119::browseModels()
{
    if (const auto folder = SelectionnerDir(this, choices_.model.folder)) {
        choices_.model.folder = *folder;
        InitialiserListeModeles();
        showChoice();
    }
}

// Empty for both blank choices, for a list without selection, and for a default model whose file
// is absent. In that last case loadPreview keeps the blank document and shows no message.
std::optional<QString> TDlg119::modelFile() const
{
    if (defaultModel_->isChecked() && QFileInfo::exists(FichierNormal()))
        return FichierNormal();
    if (chosenModel_->isChecked() && !models_->selectedItems().isEmpty())
        return choices_.model.folder + models_->selectedItems().front()->text();
    return {};
}

std::unique_ptr<FolioDocument> TDlg119::blankDocument() const
{
    // True only for the first choice, the one that uses the name, number and orientation typed in
    // the dialog. With a model chosen, the document made here serves as the base that reads it.
    const bool named = blank_->isChecked();
    std::unique_ptr<FolioDocument> document =
        makesModel() ? choices_.makeBlank(tr("Folio 1"), "01", noFrame)
        : named      ? choices_.makeBlank(name_->text(), number_->text(), twoBands)
                     : choices_.makeBlank({}, {}, twoBands);
    TFolio& folio = document->folio(0);
    // A new model keeps the page that makeBlank gave it. Otherwise the first argument asks for
    // landscape: false for a blank folio with Portrait ticked, but true whenever a model is
    // chosen, whatever the orientation buttons say.
    if (!makesModel())
        folio.AffecterDimPage(LireInfosImprimante(!named || landscape_->isChecked(), true));
    folio.InitIndiceRevision_User();
    folio.CalculerDimTravail();
    folio.CalculerCadreRepere();
    return document;
}

void TDlg119::showChoice()
{
    // With the model folder missing, these stay enabled for every choice, so that the user can
    // browse to another folder.
    for (QWidget* part : std::array<QWidget*, 2>{modelFolder_, folderButtons_})
        part->setEnabled(chosenModel_->isChecked() || ErreurDossierModele);
    firstFolio_->setEnabled(blank_->isChecked());
    // Must come before the lines below, which read the new SchApercu.
    loadPreview();
    pageText_->setText(pageDescription(SchApercu->folio(0)));
    pageText_->setVisible(!choices_.pageShape);
    shapeTexts_->setVisible(showsPageShape());
    if (showsPageShape())
        showPageShape();
    navigation_->setVisible(chosenModel_->isChecked() && SchApercu->folioCount() > 1);
    // Returns to the first folio, since the new document may have fewer folios than the one shown
    // before.
    showFolio(0);
}

void TDlg119::loadPreview()
{
    previewMessage_.clear();
    // The blank document comes first because readModel is called on it, and because it remains
    // when reading throws: callers can still ask for its folio 0 while the message is shown.
    SchApercu = blankDocument();
    if (choices_.previewNeedsPrinter && !ImprimantePresente()) {
        previewMessage_ = tr("Aucune imprimante connectée");
        return;
    }
    if (const auto file = modelFile()) {
        try {
            SchApercu = SchApercu->readModel(*file);
        } catch (const Error& error) {
            // Messages break their lines with \r, whereas the painter breaks at \n. A file that
            // has vanished gets its own text instead of the error's.
            previewMessage_ = QFileInfo::exists(*file) ? error.message().replace('\r', '\n')
                                                       : *file + tr(": Fichier non trouvé");
        }
    } else if (chosenModel_->isChecked()) {
        previewMessage_ = ErreurDossierModele ? tr("Erreur: Dossier inexistant")
                                              : tr("Il faut sélectionner un modèle");
    }
}

// Folios count from 0 but are shown from 1: folio 0 of 3 reads "Folio: 1 / 3".
void TDlg119::showFolio(int folio)
{
    FolioActif = folio;
    folioText_->setText(tr("Folio: %1 / %2").arg(folio + 1).arg(SchApercu->folioCount()));
    preview_->update();
}

bool TDlg119::showsPageShape() const
{
    return choices_.pageShape && blank_->isChecked();
}

void TDlg119::showPageShape()
{
    if (!ImprimantePresente()) {
        Page = defaultPage;
        shapePrinter_->setText(tr("Aucune imprimante connectée"));
        shapeOrientation_->setText(tr("Défaut: A4 / Portrait"));
        shapeSize_->clear();
        return;
    }
    // Kept for paintPageShape, which takes the proportions from it; landscape_ must therefore stay
    // in step with Page, as showChoice ensures at each change.
    Page = LireInfosImprimante(landscape_->isChecked(), true);
    shapePrinter_->setText(NomImprimanteActive());
    shapeOrientation_->setText(landscape_->isChecked() ? tr("Paysage") : tr("Portrait"));
    shapeSize_->setText(pageSizeText(Page));
}

/// The page's outline, as high as the preview when portrait and as wide when landscape.
void TDlg119::paintPageShape(QPainter& painter) const
{
    const QRect area = preview_->area();
    // For a page of 21000 x 29700 in an area 300 high, portrait gives 300 * 21000 / 29700, rounded
    // to 212 wide. Without a printer the width is 300 * 0.7 = 210. Working in double keeps the
    // division from truncating before qRound.
    QSize shape;
    if (!ImprimantePresente())
        shape = QSize(qRound(area.height() * defaultShapeRatio), area.height());
    else if (!landscape_->isChecked())
        shape = QSize(qRound(double(area.height()) * Page.X / Page.Y), area.height());
    else
        shape = QSize(area.width(), qRound(double(area.width()) * Page.Y / Page.X));
    painter.fillRect(area, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(Qt::white);
    // drawRect puts its right and bottom lines one pixel beyond the rectangle's size, so it is
    // shrunk by one to keep them inside the area.
    painter.drawRect(QRect(area.topLeft(), shape).adjusted(0, 0, -1, -1));
}

// The page outline wins over a message, and a message over the folio. Painting only reads what
// showChoice prepared.
void TDlg119::paintPreview(QPainter& painter) const
{
    if (showsPageShape()) {
        paintPageShape(painter);
        return;
    }
    if (!previewMessage_.isEmpty()) {
        painter.drawText(preview_->area(), Qt::AlignCenter | Qt::TextWordWrap, previewMessage_);
        return;
    }
    paintFolioPreview(painter, preview_->area(), *SchApercu, FolioActif, choices_.preview,
                      choices_.shown);
}

bool TDlg119::eventFilter(QObject* watched, QEvent* event)
{
    // A click on the preview turns the blank page. It goes through the radio buttons so that their
    // change handler refreshes the texts and the preview; the event is then passed on as usual.
    if (event->type() == QEvent::MouseButtonPress && blank_->isChecked())
        (portrait_->isChecked() ? landscape_ : portrait_)->setChecked(true);
    return FormDialog::eventFilter(watched, event);
}

bool TDlg119::validate()
{
    // Only the choice from the list can be refused; the other three always have something to start
    // from.
    if (!chosenModel_->isChecked())
        return true;
    // Tested first, because without a folder there is no model to select and the second message
    // would mislead.
    if (ErreurDossierModele)
        return refuse(tr("Erreur: %1: Dossier inexistant").arg(choices_.model.folder));
    return modelFile() || refuse(tr("Il faut sélectionner un modèle."), models_);
}

} // namespace quimbel
