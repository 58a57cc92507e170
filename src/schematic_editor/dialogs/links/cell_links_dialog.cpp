/*
 * Lets the user change the workbook links of a schematic's objects: file, sheet, column, line and
 * name. The constructor builds the controls, restores their last state and adapts it to this
 * target, then AfficherFichierLiaison() loads the linked workbook into the preview, where a cell
 * can be picked. On OK, validate() checks the choices, scope() and modification() turn them into
 * plain values, and apply() changes target_ and writes the journal. The dialog itself commits
 * nothing: EditerLiensXLS() hands it the document of an edit and commits after it closes.
 */
#include "schematic_editor/dialogs/links/cell_links_dialog.h"

#include "core/editor/panels/folio_scope.h"
#include "core/editor/workbooks/grid_export.h"
#include "core/formats/workbook/workbook_file.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/error.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/line_format/syntax.h"
#include "core/foundation/text/number_text.h"
#include "core/model/document/folio_text.h"
#include "core/model/schematic/links/linked_cells.h"
#include "core/widgets/application/failure.h"
#include "core/widgets/dialog/file_chooser.h"
#include "core/widgets/journal/choice_report.h"
#include "schematic_editor/files/linked_workbook.h"

#include <QFileInfo>

namespace quimbel::zarvel {

namespace {

QStringList modeTexts()
{
    // The order counts: modification() reads the index, 0 for filling in a link that is absent and
    // 1 for replacing it.
    return {tr("Compléter si absente"), tr("Imposer & Remplacer")};
}

void setBoxes(const std::vector<QCheckBox*>& boxes, bool checked)
{
    for (QCheckBox* box : boxes) {
        // A disabled box keeps its state, so "Tous" cannot check a part or an object that this use
        // of the dialog excludes.
        if (box->isEnabled())
            box->setChecked(checked);
    }
}

} // namespace

TDlg170ZV::TDlg170ZV(SchematicHost& host, TSchema& target, const LinkOwners& owners,
                     QWidget* parent)
    : FormDialog(parent ? parent : host.widget(), "Dlg170ZV",
                 tr("Liens XLS des champs et des textes")),
      host_(host), target_(target), owners_(owners)
{
    setHelpTopic("Dlg170_LienXLSChampEtTexte");
    const Form columns = form().row();
    addWorkbookControls(columns.column());
    const Form right = columns.column();
    const Form information = right.group(tr("Information"));
    nature_ = information.label().named("LabI1");
    information.label(tr("Objets concernés par les modifications: ")).named("LabI2");
    objects_ = information.label(tr("( Non encore sélectionnés )")).named("LabI3");
    objects_->setWordWrap(true);
    information.label(tr("Lecture des fichiers tableaux: A la fermeture du dialogue"))
        .named("LabI4");
    settings_ = right.tabs("JppPageControl1");
    addActionPage(settings_->page(tr("Action")));
    addSelectionPage(settings_->page(tr("Sélection")));
    addFolioPage(settings_->page(tr("Folio")));
    showJournal_ =
        right.check("CBJournal", tr("Afficher le Journal")).tip(tr("Afficher le journal à la fin"));
    // Must follow the creation of the controls it restores, and precede the corrections below,
    // which the remembered state would otherwise undo.
    rememberState();
    // What the previous use left checked, for an object that this one was not opened from.
    for (const FamilyBoxes& family : {symbols_, texts_, zones_, tables_, cables_}) {
        if (!family.own->isEnabled())
            family.own->setChecked(false);
    }

    const bool permanent = isPermanent();
    nature_->setText(permanent ? tr("Nature de la liaison XLS: Liaison XLS permanente")
                               : tr("Nature de la liaison XLS: Liaison XLS sur demande"));
    // Another workbook can be opened only for a link on demand; a permanent link keeps the file
    // that the schematic names.
    openOther_->setEnabled(!permanent);
    // Locking the box is not enough: anyPartChecked() looks only at the check mark, so a mark left
    // from the previous use would count as a change.
    if (permanent) {
        parts_[file].box->setChecked(false);
        parts_[file].box->setEnabled(false);
    }
    // The toggled signals act only when a state changes, so the modes and the two name fields are
    // brought in line with their boxes once by hand.
    for (const PartControls& part : parts_)
        part.mode->setEnabled(part.box->isChecked());
    for (QWidget* control : std::initializer_list<QWidget*>{nameFrom_, nameTo_})
        control->setEnabled(name_->isChecked());
    AfficherFichierLiaison();
}

void TDlg170ZV::addWorkbookControls(const Form& column)
{
    const Form file = column.group(tr("Fichier tableau"));
    fileName_ = file.label({}, Tone::heading).named("LabFichier");
    folder_ = file.label({}, Tone::muted).named("LabDossier");
    folder_->setWordWrap(true);
    // A long path is cut rather than widening the dialog past a small screen.
    folder_->setMinimumWidth(1);
    const Form buttons = file.row();
    openOther_ =
        buttons.button("BtnOpen1", tr("Ouvrir un tableau"), [this] { openOtherWorkbook(); });
    openFile_ = buttons.button("BtnOpen2", tr("Ouvrir le fichier"),
                               [this] { OuvrirFichier(LiaisonXLS_Fichier(host_.document())); });
    buttons.stretch();
    // Under the other two: three abreast leave the settings too little room on a small screen.
    const Form reload = file.row();
    reload.button("SBXLS", tr("Relire le fichier"), [this] { reloadWorkbook(); });
    reload.stretch();
    alert_ = column.banner({}, Tone::error).named("PanAlerte");
    // In place of the preview, which has nothing to show.
    alert_->setAlignment(Qt::AlignCenter);
    // Its path is cut rather than widening the dialog past a small screen.
    alert_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    preview_ = column.add(new WorkbookPreview);
    constexpr QSize narrowest(240, 360);
    preview_->setMinimumSize(narrowest);
    connect(preview_, &WorkbookPreview::cellChosen, this,
            [this](const PreviewCell& cell) { chooseCell(cell); });
    // Stays hidden until a workbook is shown, as there is no cell to pick before that.
    selection_ = column.label(tr("Sélectionner une case"), Tone::heading).named("LabSelection");
    selection_->hide();
}

void TDlg170ZV::addActionPage(const Form& page)
{
    const Form group = page.group(tr("Modifier"), 2);
    addPartBox(group, file, "Fi", tr("Le fichier"));
    addPartBox(group, sheet, "Fe", tr("La feuille"));
    addPartBox(group, column, "Co", tr("la colonne"));
    addPartBox(group, line, "Li", tr("La ligne"));

    const Form names = page.group({});
    // The name has no mode of its own: it is changed by replacing one text with another, so its
    // box enables two text fields instead of a combo box.
    name_ = names.check("CBNom", tr("Le nom"));
    // One above the other: side by side they overflow a small screen.
    nameFrom_ = names.text("Edit1", tr("Remplacer")).named("Edit1");
    nameTo_ = names.text("Edit2", tr("Par")).named("Edit2");
    connect(name_, &QCheckBox::toggled, this, [this](bool on) {
        nameFrom_->setEnabled(on);
        nameTo_->setEnabled(on);
    });

    const Form buttons = page.row();
    buttons.stretch();
    buttons.button("BitBtn6", tr("Aucun"), [this] { setBoxes(dataBoxes(), false); });
    buttons.button("BitBtn7", tr("Tous"), [this] { setBoxes(dataBoxes(), true); });
}

void TDlg170ZV::addPartBox(const Form& grid, Part part, const QString& name, const QString& caption)
{
    // The name ends the control names of both widgets: "Fi" gives "CBFi" for the box and "CBoFi"
    // for the mode.
    PartControls& controls = parts_[part];
    controls.box = grid.check("CB" + name, caption);
    controls.mode = grid.combo("CBo" + name, {}, modeTexts());
    connect(controls.box, &QCheckBox::toggled, controls.mode, &QWidget::setEnabled);
}

void TDlg170ZV::addSelectionPage(const Form& page)
{
    const Form group = page.group(tr("Objets concernés"), 2);
    symbols_ =
        addFamily(group, "10", tr("Ce symbole"), tr("Les symboles du folio"), owners_.Sy.object);
    texts_ = addFamily(group, "20", tr("Ce texte"), tr("Les textes du folio"), owners_.Te.object);
    // Fills the left cell of this row, so that the next box lands in the right column under the
    // other folio-wide ones. Title block texts have no box for a single object.
    group.label();
    titleBlockTexts_ = group.check("CB25a", tr("Les textes [ cartouche ] du folio"));
    zones_ = addFamily(group, "30", tr("Cette zone de texte"), tr("Les zones de texte du folio"),
                       owners_.ZTe.object);
    tables_ =
        addFamily(group, "40", tr("Ce tableau"), tr("Les tableaux du folio"), owners_.Tabl.object);
    cables_ = addFamily(group, "50", tr("Ce câble ( définition )"),
                        tr("Les câbles ( définition ) du folio"), owners_.DefC.object);
    // clicked comes from the user's action and not from setChecked(), so setAll() below refreshes
    // the caption itself, once for all the boxes.
    for (QCheckBox* box : objectBoxes())
        connect(box, &QCheckBox::clicked, this, [this] { AfficherObjetsConcernes(); });

    const Form buttons = page.row();
    buttons.stretch();
    const auto setAll = [this](bool checked) {
        setBoxes(objectBoxes(), checked);
        AfficherObjetsConcernes();
    };
    buttons.button("BitBtn5", tr("Aucun"), [=] { setAll(false); });
    buttons.button("BitBtn4", tr("Tous"), [=] { setAll(true); });
}

TDlg170ZV::FamilyBoxes TDlg170ZV::addFamily(const Form& group, const QString& number,
                                            const QString& own, const QString& ofFolios, bool given)
{
    FamilyBoxes boxes{group.check("CB" + number + "a", own),
                      group.check("CB" + number + "b", ofFolios)};
    // The dialog was not opened from an object of this family, so there is none for this box to
    // stand for. The constructor clears the box again after the remembered state is restored.
    if (!given) {
        boxes.own->setChecked(false);
        boxes.own->setEnabled(false);
    }
    return boxes;
}

void TDlg170ZV::addFolioPage(const Form& page)
{
    scope_ = page.add(new FolioScope(host_, *this, {.number = 300}));
}

std::vector<QCheckBox*> TDlg170ZV::objectBoxes() const
{
    // The buttons, the caption and validate() go through this list, so a new family has to be
    // added both here and in scope().
    return {symbols_.own,     symbols_.ofFolios, texts_.own,      texts_.ofFolios,
            titleBlockTexts_, zones_.own,        zones_.ofFolios, tables_.own,
            tables_.ofFolios, cables_.own,       cables_.ofFolios};
}

std::vector<QCheckBox*> TDlg170ZV::dataBoxes() const
{
    // Includes the name, so that "Tous", "Aucun" and anyPartChecked() cover it along with the four
    // parts.
    return {parts_[file].box, parts_[sheet].box, parts_[column].box, parts_[line].box, name_};
}

bool TDlg170ZV::isPermanent() const
{
    return LiaisonXLS_IsPermanente(target_.LiaisonXLS);
}

void TDlg170ZV::AfficherFichierLiaison()
{
    const QString path = LiaisonXLS_Fichier(target_);
    const bool named = !fileNameOf(target_.LiaisonXLS.FileName).isEmpty();
    // Starts from the state without a workbook, so the early returns need not undo anything; the
    // end of the method enables the button and fills the preview again.
    openFile_->setEnabled(false);
    preview_->setWorkbook(nullptr);
    // A link on demand may name no file yet. A permanent link skips this case and goes on to the
    // test of the file itself.
    if (!isPermanent() && !named) {
        showMissingWorkbook(tr("( Liaison XLS sur demande / Pas de fichier désigné )"), {});
        // Replaces the text just set by showMissingWorkbook(), which adds a line break and an
        // empty second line, with a single line without parentheses.
        alert_->setText(tr("Liaison XLS sur demande / Pas de fichier désigné"));
        return;
    }
    if (!QFileInfo(path).isFile())
        return showMissingWorkbook(tr("Erreur: Fichier non trouvé: "), path);
    try {
        // A file that exists may still fail to read. The reader's message then takes the place of
        // the folder, under the file's name.
        preview_->setWorkbook(std::make_shared<const Workbook>(readWorkbook(path)));
    } catch (const Error& error) {
        return showMissingWorkbook(tr("Erreur: ") + fileNameOf(path), error.message());
    }
    fileName_->setText(fileNameOf(path));
    setTone(fileName_, Tone::success);
    folder_->setText("( " + folderOf(path));
    selection_->show();
    openFile_->setEnabled(true);
    alert_->hide();
    preview_->show();
}

void TDlg170ZV::showMissingWorkbook(const QString& first, const QString& second)
{
    fileName_->setText(first);
    setTone(fileName_, Tone::error);
    folder_->setText(second);
    // The alert and the preview replace each other, so code that shows a workbook has to reverse
    // the three visibility calls below.
    alert_->setText(first + "\n" + second);
    alert_->show();
    preview_->hide();
    selection_->hide();
}

void TDlg170ZV::openOtherWorkbook()
{
    const auto path = chooseFileToOpen(this, {.filter = readableWorkbooksFilter()});
    if (!path)
        return;
    // Read into a local first: if reading fails, the preview, the labels and the chosen cell stay
    // as they are.
    std::shared_ptr<const Workbook> workbook;
    if (!attempt([&] { workbook = std::make_shared<const Workbook>(readWorkbook(*path)); }))
        return;
    preview_->setWorkbook(std::move(workbook));
    fileName_->setText(fileNameOf(*path));
    setTone(fileName_, Tone::success);
    folder_->setText("( " + folderOf(*path));
    alert_->hide();
    preview_->show();
    selection_->show();
    // A cell picked in the former workbook must not reach modification().
    cell_.reset();
}

void TDlg170ZV::reloadWorkbook()
{
    const QString path = LiaisonXLS_Fichier(target_);
    // Tested before anything is dropped, so a missing file leaves the present preview and the
    // chosen cell in place.
    if (!QFileInfo(path).isFile()) {
        AfficherMessage(tr("Fichier non trouvé: ") + path);
        return;
    }
    // The host's workbook and the preview are loaded separately, so both are refreshed here, the
    // preview by the last call. The cell is forgotten because its content may have changed in the
    // file.
    host_.extension<LinkedWorkbook>().reload();
    cell_.reset();
    selection_->setText(tr("Sélectionner une case"));
    AfficherFichierLiaison();
}

void TDlg170ZV::chooseCell(const PreviewCell& cell)
{
    cell_ = cell;
    selection_->setText(selectedCellCaption());
    selection_->show();
}

QString TDlg170ZV::selectedCellCaption() const
{
    // Without a cell the label's present text is returned, so the report made by apply() still has
    // something to print.
    if (!cell_)
        return selection_->text();
    return tr("Case sélectionnée: Feuille: ") + cell_->sheet + ", " + tr("Colonne") + ": " +
           NumeroEnLettres(cell_->column + 1) + ", " + tr("Ligne") + ": " +
           QString::number(cell_->line);
}

QString TDlg170ZV::objectsChosen() const
{
    QStringList chosen;
    for (QCheckBox* box : objectBoxes()) {
        // The same test as in validate(), so the text is not empty once the choices have been
        // accepted.
        if (box->isChecked() && box->isEnabled())
            chosen << box->text();
    }
    return chosen.join(", ");
}

void TDlg170ZV::AfficherObjetsConcernes()
{
    objects_->setText(objectsChosen());
}

bool TDlg170ZV::anyPartChecked() const
{
    // When this is false, apply() leaves the links unmodified and goes straight on to the question
    // about links on demand.
    return std::ranges::any_of(dataBoxes(), [](QCheckBox* box) { return box->isChecked(); });
}

LinkScope TDlg170ZV::scope() const
{
    const auto family = [](const FamilyBoxes& boxes) {
        // A disabled box has no object behind it, so its mark alone does not count. The folio-wide
        // boxes are not disabled in this dialog and need no such test.
        return LinkFamilyScope{boxes.own->isEnabled() && boxes.own->isChecked(),
                               boxes.ofFolios->isChecked()};
    };
    return {.owners = owners_,
            .symbols = family(symbols_),
            .texts = family(texts_),
            .titleBlockTexts = titleBlockTexts_->isChecked(),
            .zones = family(zones_),
            .tables = family(tables_),
            .cables = family(cables_),
            .folios = scope_->folios()};
}

TModificationLienXLS TDlg170ZV::modification() const
{
    // An unchecked or locked part gives action_Nrf; otherwise the mode decides. With only "La
    // feuille" checked and its mode on index 1, ActionFe is action_IR and the other three parts
    // are action_Nrf.
    const auto action = [](const PartControls& part) {
        if (!part.box->isChecked() || !part.box->isEnabled())
            return TLienXLSAction::action_Nrf;
        return part.mode->currentIndex() == 0 ? TLienXLSAction::action_Csa
                                              : TLienXLSAction::action_IR;
    };
    TModificationLienXLS change{.ActionFi = action(parts_[file]),
                                .ActionFe = action(parts_[sheet]),
                                .ActionCo = action(parts_[column]),
                                .ActionLi = action(parts_[line]),
                                .ActionNo = name_->isChecked() ? TLienXLSAction::action_CNom
                                                               : TLienXLSAction::action_Nrf,
                                .NomCaseInitial = nameFrom_->text(),
                                .NomCaseFinal = nameTo_->text()};
    // Without a cell, Selection keeps its default. validate() lets a sheet, column or line change
    // through in that state only for a link that is not permanent.
    if (cell_)
        change.Selection = {
            .Feuille = cell_->sheet, .Colonne = cell_->column, .Ligne = cell_->line};
    return change;
}

bool TDlg170ZV::validate()
{
    if (!scope_->validate(tr("Folio")))
        return false;
    // Sheet, column and line are the parts that a picked cell can supply. The file is left out, so
    // checking it alone does not call for a cell.
    const bool placed = std::ranges::any_of(std::array{sheet, column, line}, [this](Part part) {
        return parts_[part].box->isChecked();
    });
    // A link on demand passes with nothing to modify, because apply() can still replace the links
    // by their values.
    if (isPermanent() && !placed && !name_->isChecked())
        return refuse(tr("Il faut sélectionner au minimum une donnée à modifier."),
                      parts_[sheet].box);
    if (std::ranges::none_of(objectBoxes(),
                             [](QCheckBox* box) { return box->isChecked() && box->isEnabled(); })) {
        // Tabs count from 0 in the order the constructor adds them: Action 0, Sélection 1, Folio
        // 2. The tab is changed first so that the control named in the refusal is visible.
        settings_->setCurrentIndex(1);
        return refuse(tr("Sélection") + " / " + tr("Objets concernés") + ": " + "\r\r" +
                          tr("Il faut sélectionner au minimum un élément."),
                      symbols_.ofFolios);
    }
    if (placed && isPermanent() && !cell_)
        return refuse(tr("Il faut sélectionner une case, pour définir les modifications à "
                         "réaliser."),
                      preview_);
    // Only the new text is tested, as it is the one that would enter the name; the text to be
    // replaced may hold other characters.
    if (name_->isChecked() && !TexteSansCaractereInterdit(nameTo_->text())) {
        settings_->setCurrentIndex(0);
        return refuse(TexteCaracteresInterdits(), nameTo_);
    }
    return true;
}

void TDlg170ZV::reportChoices() const
{
    DebutListeChoix();
    JournalChoixLigne(tr("Fichier tableau"), ChoiceLine::heading);
    JournalChoixLigne(fileName_->text() + ' ' + folder_->text());
    JournalChoixLigne(tr("Action"), ChoiceLine::page);
    for (const PartControls& part : parts_) {
        // A locked part is reported as "non", in line with modification(). A checked one reads
        // like "La feuille: oui (Imposer & Remplacer)".
        const bool checked = part.box->isChecked() && part.box->isEnabled();
        JournalChoixLigne("  " + part.box->text() + ": " + (checked ? tr("oui") : tr("non")) +
                          (checked ? " (" + part.mode->currentText() + ")" : QString()));
    }
    if (name_->isChecked()) {
        JournalChoixLigne(tr("Remplacer") + ' ' + nameFrom_->text() + ' ' + tr("Par") + ' ' +
                          nameTo_->text());
    }
    JournalChoixLigne(tr("Sélection"), ChoiceLine::page);
    JournalChoixLigne(tr("Objets concernés") + ": " + objectsChosen());
    JournalChoixLigne(tr("Folio"), ChoiceLine::heading);
    JournalChoixFolios(TexteSetFolio_1(target_, scope_->folios()));
    FinListeChoix(true);
}

void TDlg170ZV::apply()
{
    // Taken once, so that the values listed before, the change itself and the values listed after
    // concern the same objects.
    const LinkScope concerned = scope();
    beginJournalReport(target_.FileName, windowTitle());
    reportChoices();
    journal().Titre(windowTitle(), tr("Modifier les liens XLS"));
    journal().SousTitre(tr("Valeur des liens XLS avant modification"));
    // Must come before ModifierLienXLS(), which changes target_ in place; the former values could
    // not be listed afterwards.
    JournalValeurLiensXLS(target_, concerned);

    if (anyPartChecked()) {
        ModifierLienXLS(
            target_, concerned, modification(),
            {.objects = tr("Objets concernés") + ": " + objectsChosen(),
             .folios = tr("Folio concerné") + ": " + TexteSetFolio_1(target_, concerned.folios),
             .selectedCell = selectedCellCaption()});
        journal().SousTitre(tr("Valeur des liens XLS après modification"));
        JournalValeurLiensXLS(target_, concerned);
    }
    // Comes after the modification, so the values are extracted through the links as just changed.
    // Answering No keeps those links, changes included.
    if (LiaisonXLS_IsSurDemande(target_.LiaisonXLS) &&
        confirm(tr("Liaison XLS sur demande: \r\rLes liens XLS vont donc être remplacés par les\r"
                   "valeurs extraites des fichiers tableaux.\rLes liens XLS seront donc "
                   "définitivement perdus.\r\rCette action est NON réversible.\r\rPoursuivre  ?"),
                MessageKind::Warning)) {
        RemplacerLiensXLS(target_, concerned, LiaisonXLS_Fichier(target_));
    }
    endJournalReport();
    if (showJournal_->isChecked())
        journal().Afficher();
}

void EditerLiensXLS(SchematicHost& host)
{
    // Without a defined link there is no workbook to pick from, so the user is told where to
    // define one and no edit is started.
    if (!LiaisonXLS_IsDefinie(host.document().LiaisonXLS)) {
        AfficherMessage(tr("Aucune liaison XLS définie dans ce schéma.\r\rPour définir une "
                           "liaison XLS:\rMenu Fichier / Préférence / Onglet Liaison XLS"));
        return;
    }
    SchematicEdit edit(host, tr("Liens XLS des champs et des textes"));
    // The dialog changes only the edit's document, so cancelling leaves nothing to commit. No
    // owners are given, since the command does not start from an object: the "Ce symbole" kind of
    // boxes are disabled and the folio-wide ones remain.
    TDlg170ZV dialog(host, edit.document(), {});
    if (dialog.run())
        edit.commitIfChanged();
}

} // namespace quimbel::zarvel
