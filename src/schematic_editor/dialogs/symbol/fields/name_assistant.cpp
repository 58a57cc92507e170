/*
 * Watches the name field of a symbol while it is edited. Each change of name triggers a search for
 * other symbols with the same name and, for a terminal, a reading of the name as strip, number and
 * level. The buttons step the name, copy the data of a namesake, or insert a terminal by shifting
 * its strip. Panels must be added before the first follow, which writes into their labels. The
 * draft holds the name being typed, while the placed symbol is what searches leave out.
 */
#include "schematic_editor/dialogs/symbol/fields/name_assistant.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/characters.h"
#include "core/foundation/text/number_parsing.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/object_text.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/symbols/terminal_shift.h"
#include "core/model/symbol/list/symbol_sorting.h"
#include "core/model/symbol/operations/links.h"

namespace quimbel::zarvel {

namespace {

// Gives the lines that open the list of namesakes when the symbol is special, and none for an
// ordinary one.
QStringList specialNameWarning(const TSymbole& symbol)
{
    constexpr int ruleLength = 30;
    if (!symbol.IsSpecial())
        return {};
    QStringList lines{tr("Attention: Symbole spécial: "),
                      symbol.Nom() + ": " + TexteSpecialQH(symbol.Divers.Special),
                      tr("Action future à surveiller: ")};
    if (symbol.IsBorne())
        lines << tr("Génération de la nomenclature");
    if (symbol.IsCable())
        lines << tr("Génération du carnet de câbles");
    // The dashes part the warning from the namesakes listed after it.
    return lines << QString(ruleLength, '-');
}

} // namespace

NameAssistant::NameAssistant(SchematicSymbolForm& shared, const Form& row) : shared_(shared)
{
    using enum TTypeIncrement;
    // Field 1 holds the name.
    QComboBox* editor = shared.fieldEditors[1];
    const auto add = [&](const QString& name, const QString& icon, const QString& tip,
                         TTypeIncrement strip, TTypeIncrement number) {
        QToolButton* button = row.iconButton(name, icon, tip, [=, this] { step(strip, number); });
        enableIf([editor] { return editor->isEnabled(); }, {editor}, {button});
    };
    // Only a terminal's name has a strip to step. Each button moves one part of the name and
    // passes tiRien for the part that stays.
    if (shared.draft.IsBorne()) {
        add("BtnB1", "go-previous", tr("Bornier -"), tiDec, tiRien);
        add("BtnB2", "go-next", tr("Bornier +"), tiInc, tiRien);
    }
    add("Btnc1b", "list-remove", tr("Numéro -"), tiRien, tiDec);
    add("Btnc1a", "list-add", tr("Numéro +"), tiRien, tiInc);
    row.iconButton("BitBtn12", "edit-copy", tr("Copier les informations"),
                   [this] { copyFromNamesake(); });
}

void NameAssistant::addPanels(const Form& page)
{
    const Form panel = page.column();
    const Form headline = panel.row();
    taken_ = headline.banner({}).named("PanN0");
    insert_ = headline.button("SBInsBorne", tr("Insérer"), [this] { insertTerminal(); });
    takenBy_ = panel.list("LB0").transient();
    takenBy_->setFixedHeight(4 * takenBy_->fontMetrics().height());
    // A click folds the list away but leaves the headline. The list comes back at the next change
    // to a name that is taken.
    QObject::connect(takenBy_, &QListWidget::itemClicked, takenBy_, &QWidget::hide);
    takenPanel_ = panel;

    // For other symbols both labels stay null, and follow uses that to skip the terminal's
    // analysis.
    if (shared_.draft.IsBorne()) {
        const Form analysis = page.row();
        terminal_ = analysis.label().named("LabSpecial1b");
        analysis.stretch();
        separator_ = analysis.label({}, Tone::muted).named("Lab1i");
    }
}

Selection<const TSymbole> NameAssistant::namesakes() const
{
    // The placed symbol is left out, or it would always count as its own namesake.
    return shared_.schema().ListS.CreerListeNom(name(), &shared_.placed());
}

void NameAssistant::step(TTypeIncrement strip, TTypeIncrement number)
{
    // Looks at the number step alone: symbols that are not terminals have no strip buttons, so
    // whatever is not up is down.
    const bool up = number == TTypeIncrement::tiInc;
    shared_.fieldEditors[1]->setEditText(shared_.draft.IsBorne()
                                             ? steppedTerminalName(name(), strip, number)
                                         : up ? IncrementerNumeroTexte(name())
                                              : DecrementerNumeroTexte(name()));
}

void NameAssistant::follow()
{
    // Stores the new name and compares the one checked before, so the search runs once per change
    // and not at every refresh. checkedName_ starts out empty, which equals no name, so the first
    // call goes through even when the name is blank.
    if (std::exchange(checkedName_, name()) == name())
        return;
    VerifierNomSymbole();
    if (terminal_)
        AfficherInfoBorne();
}

void NameAssistant::VerifierNomSymbole()
{
    const TSymbole& symbol = shared_.draft;
    Selection<const TSymbole> others;
    // An empty name, or one that starts with "#" and so is a code, is not looked up and counts as
    // free.
    if (!name().isEmpty() && !name().startsWith('#'))
        others = namesakes();
    // A coil and its contacts share their name by design.
    std::erase_if(others,
                  [&](const TSymbole* other) { return LiaisonMemeRefCroise(symbol, *other); });
    takenPanel_->setVisible(!others.empty());
    // The panel is hidden by now, so its old texts can stay.
    if (others.empty())
        return;

    taken_->setText(name() + tr(": Nom déjà utilisé"));
    QStringList lines = specialNameWarning(symbol);
    TrierSelonOrdre(others, sortByFolio);
    for (const TSymbole* other : others)
        lines << TexteInfo_Symbole(shared_.schema(), *other, 10);
    takenBy_->clear();
    takenBy_->addItems(lines);
    // Needed because a click on a line may have hidden the list.
    takenBy_->show();

    const ParsedTerminalName terminal = symbol.IsBorneFR();
    // Inserting shifts the strip from a numeric position, so it is offered only when the name
    // reads as a terminal's and its number is a whole one. A terminal numbered "5" gets the
    // button, one numbered "5A" does not.
    insert_->setVisible(symbol.IsBorne() && terminal && EstEntier(terminal.Borne));
}

void NameAssistant::AfficherInfoBorne()
{
    const ParsedTerminalName parsed = shared_.draft.IsBorneFR();
    // A name that cannot be read shows the reason in the error tone instead of its parts.
    terminal_->setText(parsed
                           ? tr("Bornier: %1 ( Borne: %2, Etage: %3 )")
                                 .arg(parsed.Bornier, parsed.Borne, QString::number(parsed.Etage))
                           : TexteSpecialQH(TSpecialQH::sBorne) + " ( " +
                                 TexteErreurNomBorne(parsed.error) + " )");
    setTone(terminal_, parsed ? Tone::success : Tone::error);
    // An index of 0 is shown as "(vide)", otherwise the separator appears between quotes.
    const QString separator = IndexSeparateurDansTexte(name()) == 0
                                  ? tr("(vide)")
                                  : "\" " + SeparateurDansTexte(name()) + " \"";
    separator_->setText(tr("Borne %1: Séparateur: %2").arg(name(), separator));
}

void NameAssistant::copyFromNamesake()
{
    const QString head = tr("Copier les informations, depuis un autre symbole: \r\r");
    const Selection<const TSymbole> others = namesakes();
    // Tested before the count of namesakes, so that a blank name gets its own message whatever the
    // search found.
    if (TexteBlanc(name())) {
        AfficherMessage(head + tr("Le nom est vide, ou ne contient que des espaces."));
    } else if (others.empty()) {
        AfficherMessage(head + name() + tr(": Aucun autre symbole de même nom trouvé."));
    } else if (others.size() > 1) {
        AfficherMessage(
            head + name() +
            tr(": Plusieurs symboles du même nom trouvés sur le schéma.\rUtiliser "
               "l'onglet Liaison et le bouton Copier pour sélectionner le bon symbole."));
    } else {
        // Copies only when there is exactly one namesake. With several, the choice is left to the
        // links page.
        shared_.CopierInformations(*others.front());
    }
}

bool NameAssistant::confirmInsertion(const TDesignBorne& terminal) const
{
    if (!confirm(tr("%1: Cette borne est déjà présente.\r\rVoulez vous décaler ( de 1 ) les autres "
                    "bornes du bornier %2\rpour l'insérer malgré tout ?")
                     .arg(name(), terminal.Bornier)))
        return false;
    const TBornier* strip = shared_.schema().ListB.BornierExiste(terminal.Bornier);
    // The second question is asked only if the strip has already been made on the schematic,
    // because the shift does not update it.
    return !strip ||
           agreesToGoOn(tr("%1: Ce bornier est déjà présent sur le schéma. ( %2 )\r\r"
                           "il ne sera ni modifié, ni mis à jour.\r"
                           "La fonction \" Décaler les bornes \" est normalement\r"
                           "utilisée avant la création des borniers.")
                            .arg(terminal.Bornier, TexteFolio(shared_.schema(), strip->Folio,
                                                              TCodeFormatFolio::f_space)));
}

void NameAssistant::insertTerminal()
{
    const ParsedTerminalName terminal = shared_.draft.IsBorneFR();
    // Read again at the click, and nothing is changed unless the name is valid and the user
    // agrees.
    if (!terminal || !confirmInsertion(terminal))
        return;

    const QString operation = tr("Décalage des noms des bornes d'un bornier");
    // The shift and the new name belong to one edit, so they are committed together or not at all.
    Edit edit(shared_.host, operation);
    TSchema& schema = edit.document();
    beginJournalReport(schema.FileName, operation);
    const TerminalShiftResult result = DecalerBorne(
        schema, schema.ListFo.SetFolioTous(), terminal.Bornier, terminal.Borne.toInt(), 1, false);
    // Closed before the result is examined, so the report also ends when the shift fails.
    journal().Terminer();
    if (result != TerminalShiftResult::Done) {
        AfficherMessage(terminal.Bornier + tr(": Erreur lors du décalage des bornes: \r"
                                              "Consulter le Journal pour plus de détails."));
        // Leaves without committing the edit, and the dialog stays open.
        return;
    }
    // Written after the shift, which therefore sees this symbol under its old name and not under
    // the one being freed.
    schema.ListS[shared_.index].Champ[1].Text = name();
    edit.commit();
    shared_.dialog.done(QDialog::Accepted);
}

bool NameAssistant::confirmTerminalName() const
{
    // The placed symbol decides here, not the draft.
    if (!shared_.placed().IsBorne())
        return true;
    // Refusing stops OK. Agreeing to keep an invalid name still leads on to the check for twins.
    if (const ParsedTerminalName parsed = shared_.draft.IsBorneFR();
        !parsed &&
        !confirm(tr("Nom de borne non valide ( %1 )\r\rCe nom posera problème lors de la "
                    "génénération\rautomatique des borniers, à partir des symboles Bornes.\r\r"
                    "Poursuivre malgré tout  ?")
                     .arg(TexteErreurNomBorne(parsed.error)),
                 MessageKind::Warning))
        return false;

    const auto twins = shared_.schema().ListS.BorneExiste(name(), &shared_.placed());
    // Twins matter only while the BorneDouble option is on. Without it a repeated name passes with
    // no question.
    if (twins.empty() || !shared_.host.options().Symbole.BorneDouble)
        return true;
    QString text = tr("Une ou plusieurs bornes de même nom existent déjà.\r\r"
                      "Nom de borne déjà utilisé: %1\r\rListe des bornes portant ce nom: ")
                       .arg(name());
    // Each twin adds a line with its position, so the user can find it before answering.
    for (const TSymbole* twin : twins)
        text += tr("\r - Folio ") + PositionSymbole(shared_.schema(), *twin, 2, {rFo, rVe});
    return agreesToGoOn(text);
}

} // namespace quimbel::zarvel
