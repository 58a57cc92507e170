/*
 * Renumbers symbols, or shifts names or terminal numbers, according to a request that the controls
 * fill. The constructor builds the pages and binds most controls to fields of request_;
 * readRequest() then completes it with the values that have no binding. Preview and OK both pass
 * through checkRequest() before renumber(), which wraps the change in a journal report. Preview
 * works on a copy of the schematic, while OK asks one more question for shifts and then works on
 * the edited document.
 */
#include "schematic_editor/dialogs/naming/renumber_symbols_dialog.h"

#include "core/editor/dialogs/preview/result_preview_dialog.h"
#include "core/editor/panels/folio_scope.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/document/folio_text.h"
#include "core/widgets/journal/choice_report.h"

namespace quimbel::zarvel {

TDlg113::TDlg113(SchematicHost& host)
    : SchematicDialog(host, "Dlg113", tr("Renuméroter les symboles"))
{
    setHelpTopic("Dlg113_RenumeroterLesSymboles");
    const Form actions = addPage(tr("Action"), "edit-rename");
    addRenumberingActions(actions);
    addShiftActions(actions);
    scope_ = addPage(tr("Folio"), "document-multiple")
                 .group(tr("Folio concerné"))
                 .add(new FolioScope(host, *this, {.info = TInfoDlg115::m115_NbSymb}));
    const Form advanced = addPage(tr("Avancé"), "configure");
    addCrossReferenceChoice(advanced.group(tr("Références croisées")));
    addKinds(advanced.group(tr("Symboles concernés")));
    addOrder(advanced.group(tr("Ordre de traitement")));

    showJournal_ = form()
                       .check("CBJournal", tr("Afficher le Journal"), true)
                       .tip(tr("Afficher le journal à la fin"))
                       .unreported();
    addButton(
        "SpeedButton1", tr("Aperçu"), [this] { preview(); }, "document-preview")
        ->setToolTip(tr("Aperçu complet du schéma après renumérotation"));
    rememberState();
}

// The enumerator's value gives both the slot in actions_ and the control name: value 0 becomes
// "RBa1" in slot 0. Reordering Action therefore changes the names of the buttons.
QRadioButton* TDlg113::addAction(const Form& form, Action action, const QString& caption)
{
    const QString name = "RBa" + QString::number(int(action) + 1);
    return actions_[int(action)] = form.radio(name, caption).bind(request_.action, action);
}

void TDlg113::addRenumberingActions(const Form& page)
{
    addAction(page, Action::byAbbreviation,
              tr("Renuméroter tous les symboles en utilisant leur abréviation"));
    addAction(page, Action::byName, tr("Renuméroter tous les symboles en utilisant leur nom"));

    QRadioButton* composed =
        addAction(page, Action::compose, tr("Renuméroter tous les symboles: Nouvelle composition"));
    const Form composition = page.indented();
    // The pattern and digit counts can be edited only while this action is selected.
    enableWhen(composed, composition);
    composition.text("Edit3", {}, {.placeholder = "<F><Sa><Si>"})
        .bind(request_.pattern)
        .required(tr("La nouvelle composition est vide."))
        .reportedAs(composed->text());
    composition.note(tr("<F> folio, <Sa> abréviation, <Si> indice,\r<Px> colonne, <Py> ligne, "
                        "<Ch1> à <Ch8> champs"));
    const Form digits = composition.row();
    const NumberOptions count{.min = 1, .max = 5, .defaultValue = 2};
    digits.number("SN900b1", tr("Nb de chiffres : Folio"), count).bind(request_.folioDigits);
    digits.number("SN900B2", tr("Nb de chiffres : Indice"), count).bind(request_.indexDigits);

    // Puts a radio button and its text field on one row, the field being enabled by the button,
    // and returns the field so that the caller can add its own binding and message.
    const auto addWithText = [&](Action action, const QString& caption, const QString& name) {
        const Form line = page.row();
        QRadioButton* button = addAction(line, action, caption);
        return line.text(name, {}, {.width = 10}).enabledBy(button).reportedAs(caption);
    };
    addWithText(Action::ofAbbreviation, tr("Renuméroter les symboles d'abréviation"), "Edit4")
        .bind(request_.abbreviation)
        .required(tr("L'abréviation est vide"));
    addWithText(Action::startingWith, tr("Rénumérotez les symboles commencant par"), "Edit5")
        .bind(request_.nameStart)
        .required(tr("Le nom est vide"));

    // A Form of its own, so that these two buttons do not exclude the actions.
    const Form prefix(page.indented().add(new QWidget));
    // The slot was filled by the addWithText() call just above, so this line has to stay after it.
    enableWhen(actions_[int(Action::startingWith)], prefix);
    // This button has no binding: choosing it simply leaves changePrefix false, as that field
    // follows the other button.
    prefix.radio("RBa5_1", tr("Utiliser l'abréviation comme préfixe"));
    const Form line = prefix.row();
    const auto changed =
        line.radio("RBa5_2", tr("Changer le préfixe par")).bind(request_.changePrefix);
    line.text("Edit5_2", {}, {.width = 10})
        .bind(request_.newPrefix)
        .enabledBy(changed)
        .required(tr("Le nouveau préfixe est vide"))
        .reportedAs(changed->text());
}

void TDlg113::addShiftActions(const Form& page)
{
    QRadioButton* names = addAction(page, Action::shiftNames,
                                    tr("Décaler les noms des symboles ( K2 --> K3, K3 --> K4...)"));
    const Form ofNames = page.indented();
    enableWhen(names, ofNames);
    ofNames.note(tr("pour insérer un nouveau symbole ( K2 )"));
    const Form shift = ofNames.row();
    // Kept in a member so that checkRequest() can point at this field when it refuses a shift of
    // names.
    firstName_ = shift.text("Edit6", tr("A partir de"), {.width = 10})
                     .bind(request_.firstName)
                     .required(tr("Le champ \" à partir de \" est vide."))
                     .reportedAs(names->text() + ", " + tr("A partir de"));
    shift.number("SN6", tr("Décaler de"), {.min = 1, .max = 100, .defaultValue = 1})
        .bind(request_.nameShift);

    QRadioButton* terminals =
        addAction(page, Action::shiftTerminals, tr("Bornes : Décaler les numéros des bornes"));
    const Form strip = page.indented().row();
    enableWhen(terminals, strip);
    strip.text("Edit7", tr("Bornier"), {.width = 8})
        .bind(request_.strip)
        .required(tr("Le champ \" Bornier \" est vide"))
        .reportedAs(terminals->text() + ", " + tr("Bornier"));
    // The range runs through 0 to allow shifts in both directions, so the rule below has to refuse
    // 0 itself. It captures the local variable by value because it outlives this function.
    const auto step = strip.number("SN7a", tr("Décaler de"), {.min = -200, .max = 200});
    step.bind(request_.terminalShift).rule([step] {
        return step->number() == 0 ? tr("Le champ \" Décaler de \" ne peut être nul.") : QString();
    });
    strip.number("SN7b", tr("A partir de"), {.min = 1, .max = 1000}).bind(request_.firstTerminal);
}

void TDlg113::addCrossReferenceChoice(const Form& group)
{
    // Kept for its caption, which the warning in checkRequest() quotes; the choice itself is
    // stored through the other button, in request_.masters.
    withoutMasters_ =
        group.radio("RBRefCNon", tr("Exclure les références croisées ( Maître + esclave )"));
    const auto withMasters =
        group.radio("RBRefCOui", tr("Inclure les références croisées ( Maître )"))
            .bind(request_.masters);
    const Form slaves = group.indented();
    enableWhen(withMasters, slaves);
    slaves.label(tr("Si des esclaves sont hors folio(s) concerné(s):"));
    // Gives the next two buttons a set of their own; otherwise picking one would uncheck the
    // button above that enables them.
    slaves.newRadioSet();
    slaves.radio("RBRefC1", tr("Les traiter, comme le maître"));
    slaves.radio("RBRefC2", tr("Ne traiter ni le maître, ni ses esclaves"))
        .bind(request_.skipMastersOfDistantSlaves);
}

void TDlg113::addKinds(const Form& group)
{
    const Form special = group.row(tr("Symboles spéciaux"));
    special.check("CBBorne", TexteSpecialQH(TSpecialQH::sBorne)).bind(request_.terminals);
    special.check("CBCable", TexteSpecialQH(TSpecialQH::sCable)).bind(request_.cables);
    special.check("CBES", TexteSpecialQH(TSpecialQH::sEntreeSortie)).bind(request_.inputsOutputs);
    // The rule hangs on this one box but looks at all check boxes of the group, so a single ticked
    // kind, special or normal, is enough.
    group.row(tr("Symboles normaux"))
        .check("CBAutre", tr("Autres symboles"))
        .bind(request_.others)
        .rule([group] {
            return std::ranges::any_of(group.widget()->findChildren<QCheckBox*>(), isOn)
                       ? QString()
                       : tr("Il faut sélectionner les symboles concernés.\r( Onglet Avancé )");
        });
}

void TDlg113::addOrder(const Form& group)
{
    byName_ = group.check("CBAlpha", tr("Ordre alphanumérique"), true);
    leftToRight_ = group.check("CBGD", tr("De gauche à droite, par folio"));
    // Ticking one box clears the other, though both may be off. The clearing emits toggled(false),
    // which the test on checked ignores, so the two boxes do not trigger each other endlessly.
    for (const auto& [box, other] : {std::pair(byName_, leftToRight_), {leftToRight_, byName_}}) {
        connect(box, &QCheckBox::toggled, other, [rival = other](bool checked) {
            if (checked)
                rival->setChecked(false);
        });
    }
}

void TDlg113::readRequest()
{
    using Order = RenumberingRequest::Order;
    // Comes first so that the bound fields are up to date before the unbound ones below are added.
    store();
    request_.folios = scope_->folios();
    // With neither box ticked, the symbols are taken in document order.
    request_.order = byName_->isChecked()        ? Order::byName
                     : leftToRight_->isChecked() ? Order::leftToRight
                                                 : Order::ofDocument;
    request_.composition = host().options().CNom;
}

// Serves both preview() and validate(). It refreshes request_ first, so what follows it can rely
// on the current choices; declining either question stops the run.
bool TDlg113::checkRequest()
{
    readRequest();
    // A pattern such as "<F><Sa>" brings up this question, whereas "<F><Sa><Si>" does not.
    if (request_.action == Action::compose && !request_.pattern.contains("<Si>") &&
        !confirm(tr("%1: \rSans indice du symbole ( <Si> ), 2 symboles à la même\r"
                    "position peuvent donc avoir le même nom.\r\rPoursuivre  ?")
                     .arg(request_.pattern)))
        return false;
    // Asked only when masters are excluded and the chosen folios contain at least one.
    if (!request_.masters && document().ListS.NbMaitreDansFolio(request_.folios) > 0 &&
        !confirm(tr("La case \"%1\" est cochée.\r"
                    "Mais il y a des symboles maîtres dans le(s) folio(s) concerné(s).\r\r"
                    "Ces symboles, s'ils sont concernés, ne seront donc pas renommés.\r\r"
                    "Poursuivre  ?")
                     .arg(withoutMasters_->text())))
        return false;
    // An empty text means no fault; otherwise the refusal is tied to the starting name's field.
    const QString fault = nameShiftFault(document(), request_);
    return fault.isEmpty() || refuse(fault, firstName_);
}

// Asked on OK but not for a preview, and answers true at once for actions that shift nothing.
bool TDlg113::confirmShift() const
{
    if (request_.action == Action::shiftNames) {
        // The result is dereferenced directly, so the starting name must split into a text and a
        // number. validate() gets here only after checkRequest() has accepted the request.
        const NumberedText first = *request_.split(request_.firstName);
        // Builds the name that lies offset places after the first one. Starting from K2, offset 1
        // stands for number 3 with the text K.
        const auto name = [&](int offset) {
            return ComposerNumeroPrefixe(first.text, checkedAdd(first.number, offset),
                                         request_.composition);
        };
        const int shift = request_.nameShift;
        // Shows two sample renamings. From K2 with a shift of 3, the numbers go from 2 to 5 and
        // from 3 to 6. Passing all the texts in one arg() call keeps a percent sign typed in a
        // name from being taken as a placeholder.
        return confirm(tr("Tous les symbole d'abréviation: %1, \r"
                          "à partir de %2 vont etre décalé de %3\r\r"
                          "( %2 va devenir %4 )\r( %5 va devenir %6 )\r...etc...\r\rPoursuivre  ?")
                           .arg(first.text, request_.firstName, QString::number(shift), name(shift),
                                name(1), name(shift + 1)));
    }
    // Looked up whatever the action is, but the question is asked only when terminals are being
    // shifted and the strip is already drawn.
    const TBornier* drawn = document().ListB.BornierExiste(request_.strip);
    if (request_.action != Action::shiftTerminals || !drawn)
        return true;
    return confirm(
        tr("%1: Ce bornier est déjà présent sur le schéma. ( %2 )\r"
           "il ne sera ni modifié, ni mis à jour.\r\r"
           "La fonction \" Décaler les bornes \" est normalement\r"
           "utilisée avant la création des borniers.\r\rPoursuivre  ?")
            .arg(request_.strip, TexteFolio(document(), drawn->Folio, TCodeFormatFolio::f_space)));
}

void TDlg113::reportChoices()
{
    DebutListeChoix();
    JournalChoixDialogue(this);
    JournalChoixFolios(TexteSetFolio_1(document(), request_.folios));
    FinListeChoix(true);

    // A shift of terminals gets no title here; the choices above are reported all the same.
    if (request_.action == Action::shiftTerminals)
        return;
    // The title is the action's caption, followed by the typed value where there is one: composing
    // gives the caption, then ": <F><Sa><Si>". Renumbering everything by abbreviation or by name
    // keeps the caption alone.
    QString title = actions_[int(request_.action)]->text();
    if (request_.action == Action::compose)
        title += ": " + request_.pattern;
    else if (request_.action == Action::ofAbbreviation)
        title += ": " + request_.abbreviation;
    else if (request_.action == Action::startingWith)
        title += ": " + request_.nameStart;
    else if (request_.action == Action::shiftNames)
        title += ": " + tr("A partir de") + ": " + request_.firstName;
    journal().Titre(title);
}

// Works on whichever schematic it is given and returns the count that the preview displays.
// request_ must have been filled by readRequest() beforehand. The report is opened before the
// renumbering and closed after it, so that its messages fall inside.
int TDlg113::renumber(TSchema& schema)
{
    beginJournalReport(schema.FileName, windowTitle());
    reportChoices();
    const int renamed = Renumeroter(schema, request_);
    JournalBilan();
    journal().Terminer();
    return renamed;
}

void TDlg113::preview()
{
    // Goes through the same questions as OK, except the one in confirmShift().
    if (!validateFields() || !checkRequest())
        return;
    // The copy takes the changes, so the document stays as it was when the preview closes.
    TSchema copy = document();
    const int renamed = renumber(copy);
    const QString title = tr("Aperçu complet du schéma après génération");
    TDlg173(this, host(), copy, host().activeFolio(),
            {.Caption = title,
             .PanApTitre = title,
             .LabI5 = tr("Nombre de symboles renumérotés: %1").arg(renamed)})
        .exec();
}

bool TDlg113::validate()
{
    // The order matters: confirmShift() reads the request that checkRequest() has just filled, and
    // is skipped if that one fails.
    return checkRequest() && confirmShift();
}

void TDlg113::apply(DocumentEdit& edit)
{
    // Runs again on the edited document, whether or not a preview was shown; the returned count is
    // not needed here.
    renumber(edit.document());
    edit.commitIfChanged();
    // Read after renumber(), so that warnings raised during the run are counted.
    const int warnings = ErreurJournal.Nombre.Avertissement;
    if (warnings > 0) {
        AfficherMessage(
            tr("Nombre d'avertissements: %1\rConsulter le Journal pour plus de détails.")
                .arg(warnings));
    }
    // Points left to check bring up the journal even when the box is not ticked.
    if (showJournal_->isChecked() || NombrePointsAVerifier() > 0)
        journal().AfficherALaFin();
}

} // namespace quimbel::zarvel
