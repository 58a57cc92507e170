/*
 * Gives one core a new name, picked from the notation of the cable's product in the cable base or
 * typed freely. The constructor settles which of the two boxes is shown, and chosen() hides that
 * difference from the other methods. Each change in a box runs compose(), which rebuilds LBrinC
 * from the cable. validate() then tries the result on a separate list of cables before the base
 * class writes it.
 */
#include "core/editor/products/cable_base.h"
#include "core/editor/products/database_options.h"
#include "core/foundation/error.h"
#include "core/model/cable/cable_cores.h"
#include "core/model/cable/cable_links.h"
#include "core/model/wiring/rules/preliminary_checks.h"
#include "schematic_editor/dialogs/cable/core_dialog.h"
#include "schematic_editor/dialogs/cable/duplicate_cores_question.h"

namespace quimbel::zarvel {

namespace {

/// The cores of the cable's product, or why there are none.
NotationResult readBaseNotation(const TDefCable& cable)
{
    // A failure to open or read the base becomes an error text with an empty notation, so the
    // dialog still opens and falls back on free typing. Exceptions other than Error pass through.
    try {
        const CableBase base(LireOptionZVCCable());
        return NotationBDD(cable, &base);
    } catch (const Error& error) {
        return {{}, error.message()};
    }
}

} // namespace

TDlg177::TDlg177(SchematicHost& host, const TDefCable& cable, int core)
    : CoreDialog(host, "Dlg177", tr("Remplacer un brin"), cable, core),
      UseBaseDeDonnee(host.options().UseTrabel)
{
    setHelpTopic("Dlg177_Remplacer1Brin");
    addLabels(tr("Brin à remplacer: "), tr("Remplacement:"));
    addChoice();
    addButton("BtnVerifDou", tr("Vérifier les doublons de brins"), [this] { reportDuplicates(); });
    compose();
}

void TDlg177::addChoice()
{
    const NotationResult base = UseBaseDeDonnee ? readBaseNotation(cable_) : NotationResult{};
    // From here on the flag says that a notation was found, no longer that the option is on. An
    // option that is on with an empty notation gives false, and the text box is shown.
    UseBaseDeDonnee = !base.notation.isEmpty();
    const Form choice = addGroup(tr("Nouveau nom du brin"));
    CBox = Control(choice.combo("CBox", {})).transient();
    Ed1 = Control(choice.text("Ed1", {})).transient();
    const Form source = choice.column();
    if (UseBaseDeDonnee) {
        CBox->addItems(coreNames(base.notation));
        // Filling an empty combo box selects its first entry; -1 undoes this, so that no core
        // counts as chosen before the user picks one. The handlers are connected further down, so
        // compose() does not run yet.
        CBox->setCurrentIndex(-1);
        Ed1->hide();
        source.label(tr("Utilisation de la base de donnée: ")).named("Lab7a");
        source.label(tr("Produit 1: ") + cable_.LPd.front().Classe + "/" + cable_.LPd.front().Code)
            .named("Lab7b");
        source.label(tr("Notation: ") + base.notation).named("Lab7c");
    } else {
        CBox->hide();
        source.label(tr("( Base de donnée non disponible: "), Tone::muted).named("Lab7a");
        source.label(base.error + " )", Tone::muted).named("Lab7b");
        source.label(tr("=> Pas de notation à proposer"), Tone::muted).named("Lab7c");
    }
    Control(CBox).onChange([this] { compose(); });
    Control(Ed1).onChange([this] { compose(); });
}

QString TDlg177::chosen() const
{
    return UseBaseDeDonnee ? (CBox->currentIndex() < 0 ? QString() : CBox->currentText())
                           : Ed1->text();
}

void TDlg177::compose()
{
    // Starts again from the cable's names each time, so choices do not pile up: picking "5" and
    // then "6" leaves only "6".
    LBrinC = cable_.LBrinC;
    const QString name = chosen();
    if (name.isEmpty())
        return showChange(tr("[ Choix non réalisé ]"), LBrinC);
    if (name == coreName())
        return showChange(tr("Aucun"), std::nullopt);
    LBrinC[core_].Texte = name;
    showChange(coreName() + " -->  " + name, LBrinC);
}

bool TDlg177::validate()
{
    const QString name = chosen();
    if (name.isEmpty())
        return refuse(UseBaseDeDonnee ? tr("Il faut sélectionner un brin.")
                                      : tr("Choix non réalisé"),
                      UseBaseDeDonnee ? static_cast<QWidget*>(CBox) : Ed1);
    if (name == coreName())
        return refuse(tr("Remplacer un brin par lui même est inutile."));

    // The name is tried in a separate list, so a refusal leaves the document untouched. The index
    // comes from the document's list and is used in this one, so both must hold the cables in the
    // same order.
    TListDefCable cables;
    cables.Ajouter(document().ListDCa);
    TDefCable& renamed = cables[document().ListDCa.indexOf(&cable_)];
    renamed.LBrinC = LBrinC;
    ActualiserNotationBrin(renamed);
    const auto doubled = cables.HasBrinEnDouble(cable_.Repere.Text);
    // A duplicate does not forbid the name: the user may still go on by answering Yes.
    return !doubled || confirmDuplicateCores(cable_.Repere.Text, *doubled);
}

void TDlg177::reportDuplicates() const
{
    VerifierDoublonNotationDefCable(document());
}

} // namespace quimbel::zarvel
