/*
 * Builds a tabbed dialog that writes one marker file per ticked kind of object, taken from the
 * folios in scope. The constructor lays out the pages, and many of their boxes are bound straight
 * to the settings members that the line builders later receive. Pressing the generate button reads
 * the remaining controls, checks the choices, opens a journal report, then collects and writes the
 * lines kind by kind. MarkerKind is the shared key: its value indexes the captions, the kind
 * boxes, the page numbers and the page boxes. Two kinds depend on callbacks in MarkerServices, so
 * their controls may be null.
 */
#include "core/editor/dialogs/reports/markers_dialog.h"

#include "core/editor/host/editor_host.h"

#include "core/editor/panels/folio_scope.h"
#include "core/editor/workbooks/format_choice.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/table/exchange/sheet_cells.h"

#include <QApplication>
#include <QDir>
#include <QScopeGuard>

namespace quimbel {

namespace {

// Compared with the current index of the format combo, so the combo must list its formats in the
// order of TFormatTableur, starting at value 0.
constexpr int semicolonFormat = int(TFormatTableur::csvPointVirgule);

// The array follows the order of MarkerKind, and a new kind needs its caption at the same
// position. The doubled "&&" is there because Qt takes a single "&" in a check box caption for a
// shortcut mark; fileOf() turns it back into one for the file name.
QString kindCaption(MarkerKind kind)
{
    const std::array<QString, markerKindCount> captions = {
        tr("Borne ( Symbole )"),         tr("Câble ( Symbole )"),     tr("Câble ( Définition )"),
        tr("Entrée/Sortie ( Symbole )"), tr("Numéro ( Conducteur )"), tr("Symbole"),
        tr("Texte && Zone de texte")};
    return captions[int(kind)];
}

} // namespace

MarkersDialog::MarkersDialog(EditorHost& host, MarkerServices services)
    : FormDialog(host.widget(), "Dlg165", tr("Repère et étiquette")), host_(host),
      services_(std::move(services))
{
    setHelpTopic("Dlg165_RepereEtiquette");
    addParametersPage();
    addTerminalPage();
    addFieldPage(MarkerKind::cableSymbols, services_.cableSymbolsPage, cableSymbols_);
    if (has(MarkerKind::cableDefinitions))
        addCableDefinitionPage();
    addFieldPage(MarkerKind::inputsOutputs, tr("Entrée/Sortie"), inputsOutputs_);
    if (has(MarkerKind::numbers))
        addNumberPage();
    addSymbolPage();
    addTextPage();
    addFolioPage();
    addButton(
        "SB25", tr("Générer les fichiers"), [this] { generate(); }, "document-save");
    rememberState();
    // The document's folder is only a fallback: a path already in the field after rememberState()
    // is kept. This therefore has to come after that call.
    if (folder_->path().isEmpty())
        folder_->setPath(folderOf(host_.document().FileName));
    // The handler runs on later changes only, hence the direct call that follows, which sets the
    // first state. Both need the controls of the pages above to exist, since updateEnabling() uses
    // them without a null test.
    onAnyChange(this, [this] { updateEnabling(); });
    updateEnabling();
}

void MarkersDialog::addParametersPage()
{
    const Form page = addPage(tr("Paramètre"), "configure");
    const Form files = page.group(tr("Fichier à générer"), 2);
    const std::array<const char*, markerKindCount> names = {
        "CBBorne", "CBCableS", "CBCableD", "CBES", "CBNumero", "CBSymbole", "CBTexte"};
    // A kind that the services do not offer gets no box, and its slot in kinds_ stays null. Code
    // that walks kinds_ must test for this.
    for (int kind = 0; kind < markerKindCount; ++kind) {
        if (!has(MarkerKind(kind)))
            continue;
        kinds_[kind] = files.check(names[kind], kindCaption(MarkerKind(kind)));
        // clicked is emitted for the user's clicks and not for setChecked(), so "Tous" ticks the
        // kinds without jumping from page to page. The page number is looked up at the time of the
        // click, because the pages of the kinds are added after this one.
        connect(kinds_[kind], &QCheckBox::clicked, this, [this, kind](bool on) {
            if (on)
                pages()->setCurrentIndex(pageOfKind_[kind]);
        });
    }
    const Form all = page.row();
    const auto tickAll = [this](bool ticked) {
        for (QCheckBox* kind : kinds_) {
            if (kind)
                kind->setChecked(ticked);
        }
    };
    // The buttons capture by copy because tickAll is a local that is gone once the page is built.
    all.button("BtnTous", tr("Tous"), [=] { tickAll(true); });
    all.button("BtnAucun", tr("Aucun"), [=] { tickAll(false); });
    all.stretch();

    const Form format = page.group(tr("Format"));
    asText_ = format.radio("RBTxt", tr("Fichier texte TXT"));
    format.radio("RBTableur", tr("Fichier pour tableur, au format:"));
    format_ = format.indented().combo("CBoxFormat", {});
    RemplirComboFormatTableur(format_, true);
    format_->setCurrentIndex(0);
    cellsAsText_ = format.indented().check("CBTexte", tr("Formater les cellules ( Texte )"));
    opensFiles_ = page.check("CB100", tr("Ouvrir ensuite le fichier"));

    const Form folder = page.group(tr("Dossier de sauvegarde"));
    folder_ = folder.folder("EditDir", {});
    const Form folderButtons = folder.row();
    folderButtons.button("BtnDossierSchema", services_.documentFolder,
                         [this] { folder_->setPath(folderOf(host_.document().FileName)); });
    folderButtons.button("BtnOuvrirDossier", tr("Ouvrir"),
                         [this] { OuvrirFichier(folder_->path()); });
    folderButtons.stretch();
    showJournal_ = page.check("CBJournal", tr("Afficher le Journal"), true);
}

// Registers the box under its kind besides creating it, which is how tickPage() and
// updateEnabling() find it. A box made directly with check() is left alone by the "Tous" and
// "Aucun" buttons of its page.
Control<QCheckBox> MarkersDialog::pageBox(const Form& form, MarkerKind kind, const QString& name,
                                          const QString& caption)
{
    const Control<QCheckBox> box = form.check(name, caption);
    pageBoxes_[int(kind)].push_back(box);
    return box;
}

// An empty callback means that the kind is not offered. The same test guards the kind's box and
// its page, so a kind that can be ticked has both a page and a callback to call.
bool MarkersDialog::has(MarkerKind kind) const
{
    switch (kind) {
    case MarkerKind::cableDefinitions:
        return bool(services_.cableDefinitions);
    case MarkerKind::numbers:
        return bool(services_.wireNumbers);
    default:
        return true;
    }
}

// The kind's number ends each control name, as several pages hold this same block: terminals give
// "CBConstr0" and symbols "CBConstr5". The settings are bound by reference and must live as long
// as the dialog, so callers pass its members. The two buttons act on the boxes registered for the
// page shown, including those outside this block, such as the "Champ" group.
ReferencePairs* MarkersDialog::addReferences(const Form& page, MarkerKind kind,
                                             ReferencePairs& settings)
{
    const QString suffix = QString::number(int(kind));
    const Form maker = page.group(tr("Référence constructeur"), 3);
    pageBox(maker, kind, "CBConstr" + suffix, tr("Nom")).bind(settings.maker);
    pageBox(maker, kind, "CBRef1" + suffix, tr("Réf. 1")).bind(settings.makerRef1);
    pageBox(maker, kind, "CBRef2" + suffix, tr("Réf. 2")).bind(settings.makerRef2);
    const Form product = page.group(tr("Produit"), 2);
    pageBox(product, kind, "CBClasse" + suffix, tr("Classe")).bind(settings.productClass);
    pageBox(product, kind, "CBCode" + suffix, tr("Code")).bind(settings.productCode);
    const Form buttons = page.row();
    buttons.button("BtnTous" + suffix, tr("Tous"), [this] { tickPage(true); });
    buttons.button("BtnAucun" + suffix, tr("Aucun"), [this] { tickPage(false); });
    buttons.stretch();
    page.stretch();
    return &settings;
}

void MarkersDialog::addTerminalPage()
{
    // Read before addPage(), when the count equals the index that the appended page will get: with
    // one page present the count is 1, and the new page has index 1. Taken afterwards, it would
    // point one page too far.
    pageOfKind_[int(MarkerKind::terminals)] = pages()->count();
    const Form page = addPage(tr("Borne"), "zv-symbol");
    const Form analysis = page.group(tr("Analyse des noms de borne"));
    for (const auto& [name, caption] : services_.nameAnalyses)
        analysis.radio(name, caption);
    page.newRadioSet();
    addReferences(page, MarkerKind::terminals, terminals_.references);
}

// Serves both cable symbols and inputs/outputs, whose settings have the same type. The suffix
// keeps their controls apart, for example "CBNom1" and "CBNom3".
void MarkersDialog::addFieldPage(MarkerKind kind, const QString& title, FieldMarkers& settings)
{
    pageOfKind_[int(kind)] = pages()->count();
    const Form page = addPage(title, "zv-symbol");
    const QString suffix = QString::number(int(kind));
    const Form fields = page.group(tr("Champ"), 2);
    pageBox(fields, kind, "CBNom" + suffix, tr("Nom")).bind(settings.name);
    pageBox(fields, kind, "CBValeur" + suffix, tr("Valeur")).bind(settings.value);
    pageBox(fields, kind, "CBChamp3" + suffix, tr("Champ 3")).bind(settings.field3);
    pageBox(fields, kind, "CBChamp4" + suffix, tr("Champ 4")).bind(settings.field4);
    addReferences(page, kind, settings.references);
}

void MarkersDialog::addCableDefinitionPage()
{
    constexpr MarkerKind kind = MarkerKind::cableDefinitions;
    pageOfKind_[int(kind)] = pages()->count();
    const Form page = addPage(tr("Câble (déf.)"), "zv-cable-define");
    const Form fields = page.group(tr("Champ"), 2);
    pageBox(fields, kind, "CBRepere", tr("Repère")).bind(cableDefinitions_.designator);
    const auto& names = services_.cableFieldNames;
    // Control names count from 1 while captions and settings count from 0: "CBChampD1" shows
    // names[0] and fills fields[0]. The limit of 6 matches the size of cableFieldNames.
    for (int field = 0; field < 6; ++field)
        pageBox(fields, kind, QString("CBChampD%1").arg(field + 1), names[field])
            .bind(cableDefinitions_.fields[field]);
    // Made without pageBox(), so "Tous" and "Aucun" do not change it, and without bind(), so
    // readSettings() copies it by hand.
    optionNames_ =
        page.check("CBNomOption", tr("Utiliser les noms des champs définis dans les options"));
    const Form product = page.group(tr("Produit"), 2);
    pageBox(product, kind, "CBClasseD", tr("Classe")).bind(cableDefinitions_.productClass);
    pageBox(product, kind, "CBCodeD", tr("Code")).bind(cableDefinitions_.productCode);
    const Form buttons = page.row();
    buttons.button("BtnTousD", tr("Tous"), [this] { tickPage(true); });
    buttons.button("BtnAucunD", tr("Aucun"), [this] { tickPage(false); });
    buttons.stretch();
    page.stretch();
}

void MarkersDialog::addNumberPage()
{
    pageOfKind_[int(MarkerKind::numbers)] = pages()->count();
    const Form page = addPage(tr("Numéro"), "zv-number");
    const Form order = page.group(tr("Tri"));
    order.radio("RBTriAlpha", tr("Alphanumérique"));
    // Of each pair of radio buttons one is kept: when it is off, the other choice applies. Both
    // pointers stay null if this page is not built, and readSettings() tests this one for the two,
    // so they must go on being created together.
    byFirstFolio_ = order.radio("RBTriFolio", tr("Par folio de départ"));
    const Form terminals = page.group(tr("Comptage des bornes"));
    terminals.radio("RBBorneIgnorer", tr("Ignorer"));
    countTerminals_ = terminals.radio("RBBorne2", tr("1 symbole / 2 broches"));
    page.stretch();
}

void MarkersDialog::addSymbolPage()
{
    constexpr MarkerKind kind = MarkerKind::symbols;
    pageOfKind_[int(kind)] = pages()->count();
    const Form page = addPage(tr("Symbole"), "code-block");
    const Form include = page.group(tr("Inclure"), 4);
    pageBox(include, kind, "CBEsclave", tr("Esclaves")).bind(symbols_.slaves);
    pageBox(include, kind, "CBBorneS", tr("Borne")).bind(symbols_.terminals);
    pageBox(include, kind, "CBCableSy", tr("Câble")).bind(symbols_.cables);
    pageBox(include, kind, "CBESS", tr("Entrée/Sortie")).bind(symbols_.inputsOutputs);
    // Without this service filtered_ and filter_ stay null, and readSettings() then records an
    // unfiltered symbol file.
    if (services_.symbolFilter) {
        const Form filter = page.row();
        filtered_ = filter.check("CBFiltre", tr("Uniquement si le nom contient"));
        filter_ = filter.text("EditFiltre", {}).enabledBy(filtered_);
    }
    const Form fields = page.group(tr("Champ"), 4);
    pageBox(fields, kind, "CBNomS", tr("Nom")).bind(symbols_.name);
    pageBox(fields, kind, "CBValeurS", tr("Valeur")).bind(symbols_.value);
    // Fields are numbered from 3 because name and value come first; "Champ 3" goes to fields[0]
    // and "Champ 8" to fields[5].
    for (int field = 3; field <= 8; ++field)
        pageBox(fields, kind, QString("CBChampS%1").arg(field), tr("Champ %1").arg(field))
            .bind(symbols_.fields[field - 3]);
    addReferences(page, kind, symbols_.references);
}

void MarkersDialog::addZoneLineJoins(const Form& form)
{
    form.label(tr("Zone de texte avec plusieures lignes"))
        .named("LabZone")
        .enabledBy(allZoneLines_);
    // readSettings() casts the chosen index to ZoneLines, so these entries must keep the order of
    // that enum. allZoneLines_ has to exist before this method runs, as both controls are enabled
    // by it.
    zoneLines_ =
        form.combo("CBoxZone", {},
                   {tr("N lignes = N cases"), tr("N lignes = 1 case (ligne1 ligne2 ligne3 ...)"),
                    tr("N lignes = 1 case avec N lignes")})
            .enabledBy(allZoneLines_);
}

void MarkersDialog::addTextPage()
{
    constexpr MarkerKind kind = MarkerKind::texts;
    pageOfKind_[int(kind)] = pages()->count();
    const Form page = addPage(tr("Texte"), "draw-text");
    const Form group = page.group(tr("Inclure"));
    pageBox(group, kind, "CBTexteT", tr("Texte")).bind(texts_.texts);
    allZoneLines_ = pageBox(group, kind, "CBZoneTout", tr("Zone de texte ( Toutes les lignes )"));
    if (services_.joinsZoneLines)
        addZoneLineJoins(group.indented());
    // The "zoneLine" property marks these four among the boxes of the page, so that
    // updateEnabling() can grey them without touching the text box or the box for all lines.
    for (int line = 0; line < 4; ++line)
        pageBox(group, kind, QString("CBZone%1").arg(line + 1),
                tr("Zone de texte ( Ligne %1 )").arg(line + 1))
            .bind(texts_.zoneLine[line])
            .get()
            ->setProperty("zoneLine", true);
    const Form buttons = page.row();
    buttons.button("BtnTousT", tr("Tous"), [this] { tickPage(true); });
    buttons.button("BtnAucunT", tr("Aucun"), [this] { tickPage(false); });
    buttons.stretch();
    page.stretch();
}

void MarkersDialog::addFolioPage()
{
    const Form page = addPage(tr("Folio"), "document-multiple");
    scope_ = page.group(tr("Folio concerné")).add(new FolioScope(host_, *this));
    page.stretch();
}

// Finds the kind from the page shown, so the same method serves the buttons of every kind's page.
// A kind without a page keeps page number 0, but it has no registered boxes either, so matching it
// changes nothing. Disabled boxes are ticked as well.
void MarkersDialog::tickPage(bool on)
{
    for (int kind = 0; kind < markerKindCount; ++kind) {
        if (pages()->currentIndex() != pageOfKind_[kind])
            continue;
        for (QCheckBox* box : pageBoxes_[kind])
            box->setChecked(on);
    }
}

// The format and cell options matter only for spreadsheets, and single zone lines only when the
// whole zone is not taken. Disabling a control leaves its tick or index as it was, so code that
// reads one must also look at the choice that disabled it.
void MarkersDialog::updateEnabling()
{
    format_->setEnabled(!asText_->isChecked());
    cellsAsText_->setEnabled(!asText_->isChecked());
    for (QCheckBox* box : pageBoxes_[int(MarkerKind::texts)]) {
        if (box->property("zoneLine").toBool())
            box->setEnabled(!allZoneLines_->isChecked());
    }
}

// Differs from the caption for one kind, whose "/" would be read as a folder separator in the file
// name built by fileOf().
QString MarkersDialog::kindName(MarkerKind kind) const
{
    return kind == MarkerKind::inputsOutputs ? tr("Entrée-Sortie ( Symbole )") : kindCaption(kind);
}

bool MarkersDialog::isChosen(MarkerKind kind) const
{
    const QCheckBox* box = kinds_[int(kind)];
    return box && box->isChecked();
}

// Must run before checkChoices(), which tests these members rather than the controls. After
// store(), the controls that were not bound are copied by hand, and those that the services may
// leave out are tested for null: without the join combo, for instance, zone lines fall back to
// perLine.
void MarkersDialog::readSettings()
{
    store();
    symbols_.filtered = filtered_ && filtered_->isChecked();
    symbols_.filter = filter_ ? filter_->text() : QString();
    symbols_.inListOrder = services_.symbolsInListOrder;
    texts_.allZoneLines = allZoneLines_->isChecked();
    texts_.zoneLines = zoneLines_ ? ZoneLines(zoneLines_->currentIndex()) : ZoneLines::perLine;
    if (byFirstFolio_)
        numbers_ = {.byFirstFolio = byFirstFolio_->isChecked(),
                    .countTerminals = countTerminals_->isChecked()};
    if (optionNames_)
        cableDefinitions_.optionNames = optionNames_->isChecked();
}

// Stops at the first rule broken, so the user sees one message at a time. It runs before the
// journal is started and before any file is written.
bool MarkersDialog::checkChoices()
{
    if (!scope_->validate(tr("Folio")))
        return false;
    if (std::ranges::none_of(kinds_, [](const QCheckBox* box) { return box && box->isChecked(); }))
        return refuse(tr("Il faut sélectionner au minimum un fichier à générer."));
    const QString folder = folder_->path();
    // Tested before existence because QDir takes an empty path for the working directory, which
    // would then pass as an existing folder.
    if (folder.isEmpty())
        return refuse(tr("Le dossier de sauvegarde ne peut être vide."), folder_);
    if (!QDir(folder).exists())
        return refuse(tr("Dossier de sauvegarde") + ": \r" + folder + tr(": Dossier inexistant"),
                      folder_);
    // symbols_.filtered can be true only when the filter box exists, so filtered_ and filter_ are
    // not null inside this branch.
    if (isChosen(MarkerKind::symbols) && symbols_.filtered && symbols_.filter.isEmpty())
        return refuse(tr("Onglet Symbole / ") + tr("Inclure") + " / " + filtered_->text() + "\r" +
                          tr("Le filtre ne peut être vide.") + "\r\r" + tr("Filtre unique:") +
                          "\r" + tr("Exemple : AUX") + "\r\r" + tr("Filtre multiple:") + "\r" +
                          tr("Séparateur autorisé: Point (.), tiret (-), double point (:), point "
                             "virgule (;)") +
                          "\r" + tr("Exemple : AUX;S;K"),
                      filter_);
    // Exactly markerPairCount pairs still pass; one more is refused here, before any line is
    // built.
    if (isChosen(MarkerKind::symbols) && symbols_.pairCount() > markerPairCount)
        return refuse(kindCaption(MarkerKind::symbols) + ": \r" +
                          tr("Une ligne contient au maximum %1 informations; %2 sont choisies.")
                              .arg(markerPairCount)
                              .arg(symbols_.pairCount()),
                      pages());
    // Covers the kinds that need at least one ticked piece of information. Terminals, wire numbers
    // and symbols are not listed and may go through with none.
    const std::array<std::pair<MarkerKind, bool>, 4> informed = {
        std::pair{MarkerKind::cableSymbols, cableSymbols_.any()},
        {MarkerKind::cableDefinitions, cableDefinitions_.any()},
        {MarkerKind::inputsOutputs, inputsOutputs_.any()},
        {MarkerKind::texts, texts_.any()}};
    for (const auto& [kind, any] : informed) {
        if (isChosen(kind) && !any)
            return refuse(kindCaption(kind) + ": \r" +
                          tr("Il faut sélectionner au minimum une information à inclure") + ".");
    }
    return true;
}

// Records the choices ahead of the entries that writeKind() adds per file. The cell option is
// mentioned for spreadsheets alone, as it has no effect on a text file.
void MarkersDialog::startJournal()
{
    Journal& out = journal();
    beginJournalReport(host_.document().FileName, windowTitle());
    QStringList chosen;
    for (int kind = 0; kind < markerKindCount; ++kind) {
        if (isChosen(MarkerKind(kind)))
            chosen << kindCaption(MarkerKind(kind));
    }
    out.SousTitre(tr("Fichier à générer"), chosen.join(", "));
    if (asText_->isChecked()) {
        out.SousTitre(tr("Format"), tr("Fichier texte TXT"));
    } else {
        out.SousTitre(tr("Format"),
                      tr("Fichier pour tableur, au format:") + " " + format_->currentText());
        out.Texte(tr("Formater les cellules ( Texte )") + ": " +
                  (cellsAsText_->isChecked() ? tr("Oui") : tr("Non")));
    }
    out.SousTitre(tr("Génération des fichiers"),
                  tr("Dossier de sauvegarde") + ": " + folder_->path());
}

void MarkersDialog::generate()
{
    readSettings();
    if (!checkChoices())
        return;
    // Cleared only once the choices are accepted, so a refused attempt leaves writtenFiles()
    // describing the previous generation.
    written_.clear();
    startJournal();
    for (int kind = 0; kind < markerKindCount; ++kind) {
        if (!isChosen(MarkerKind(kind)))
            continue;
        // An empty optional means that the user gave up and ends the whole run: later kinds are
        // not written, while files already written stay on disk and in written_. An empty list is
        // different: writeKind() reports it and the loop goes on.
        const std::optional<MarkerLines> lines = linesOf(MarkerKind(kind));
        if (!lines)
            return;
        writeKind(MarkerKind(kind), *lines);
    }
    JournalBilan();
    journal().TerminerFin(showJournal_->isChecked());
}

std::optional<MarkerLines> MarkersDialog::linesOf(MarkerKind kind)
{
    const TSetFolio& folios = scope_->folios();
    // The wire numbers may ask first, which the waiting cursor would hide.
    if (kind == MarkerKind::numbers)
        return services_.wireNumbers(folios, numbers_);
    // Qt keeps override cursors on a stack, so each set needs its restore. The guard does this on
    // every return below and also when a builder throws.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restored = qScopeGuard(QApplication::restoreOverrideCursor);
    const FolioDocument& document = host_.document();
    switch (kind) {
    case MarkerKind::terminals:
        return terminalMarkers(document, folios, terminals_);
    case MarkerKind::cableSymbols:
        return fieldMarkers(document, folios, false, cableSymbols_);
    case MarkerKind::cableDefinitions:
        return services_.cableDefinitions(folios, cableDefinitions_);
    case MarkerKind::inputsOutputs:
        return fieldMarkers(document, folios, true, inputsOutputs_);
    case MarkerKind::symbols:
        return symbolMarkers(document, folios, symbols_);
    case MarkerKind::texts:
        return textMarkers(document, folios, texts_);
    // Answered before the switch; the case is listed so that the switch names every kind.
    case MarkerKind::numbers:
        break;
    }
    return MarkerLines{};
}

// For a document "plan.v2.abc" saved as text, the symbols go to "plan.v2 - Symbole.txt" in the
// chosen folder. The kind's name in the path keeps the files of one generation from overwriting
// each other.
QString MarkersDialog::fileOf(MarkerKind kind) const
{
    // Appended, so that a dot in the schematic's name never shortens it.
    QString path = AjouterSeparateurChemin(folder_->path()) +
                   fileNameOf(SansExtension(host_.document().FileName)) + " - " +
                   QString(kindName(kind)).replace("&&", "&");
    if (asText_->isChecked())
        return path + ".txt";
    // A provisional extension, there for the next call to replace with the one of the chosen
    // format. It shields a dot in the document's name, as in "plan.v2".
    path += ".ext";
    ExtensionSelonFormatTableur(path, format_);
    return path;
}

// An empty table gives a message and no file, so it reaches neither written_ nor the journal.
void MarkersDialog::writeKind(MarkerKind kind, const MarkerLines& lines)
{
    if (lines.empty()) {
        AfficherMessage(kindName(kind) + ": \r\r" +
                        tr("Ce tableau est vide ( Il ne contient aucune ligne ).\r"
                           "Il n'est donc pas exporté"));
        return;
    }
    const QString path = fileOf(kind);
    // Semicolon CSV is plain text and shares the text writer; the other formats go through a
    // workbook. The radio button is tested first because the disabled combo keeps its index, and
    // it also decides the separator: tab for text, semicolon for CSV.
    if (asText_->isChecked() || format_->currentIndex() == semicolonFormat) {
        const QChar separator = asText_->isChecked() ? u'\t' : u';';
        // join() puts line ends between the rows only, so the last one is added: two rows "a" and
        // "b" become "a\r\nb\r\n".
        writeTextFile(path, QString(markerFileLines(lines, separator).join("\r\n") + "\r\n"),
                      documentEncoding());
    } else {
        Workbook workbook;
        Worksheet& sheet = workbook.addSheet();
        for (const QStringList& row : markerSheetRows(lines))
            appendTexts(sheet, row, cellsAsText_->isChecked());
        writeWorkbook(std::move(workbook), path);
    }
    // Reached only after the write call has returned, so an exception from it leaves the path out
    // of the list and the journal.
    written_ << path;
    journal().Texte_ActionSurFichier(kindName(kind) + ": ", path);
    if (opensFiles_->isChecked())
        OuvrirFichier(path);
}

} // namespace quimbel
