/*
 * Words the wiring part of the tree: wires, junctions, numbers, folio references, cable entries,
 * cable definitions and terminal strips. addWiring() filters each list by folio and passes it on
 * with a function that words one object and its running number. Most objects are worded at once,
 * but the contents of a strip are left to fillLater(). When that function runs, describeStrip()
 * goes down to the terminals and describeTerminal() to their levels.
 */
#include "schematic_editor/dialogs/object_list/schematic_lister.h"

#include "core/foundation/style/style_text.h"
#include "core/foundation/text/number_text.h"
#include "core/model/terminal_strip/strip_captions.h"

namespace quimbel::zarvel {

namespace {

// The auto parameter lets a terminal's number and position share this wording; a type only needs
// Police, Align and Visible. The three texts are given to one arg() call, which replaces them in a
// single pass, so a percent sign in a font name cannot be taken for a place marker.
QString terminalLooksText(const auto& looks)
{
    return tr("%1, %2, Visible: %3")
        .arg(TexteInfoPolice(looks.Police), TexteAlignementH(looks.Align),
             TexteBooleen(looks.Visible));
}

void listTerminalLevel(ListingNode& levels, const TEtageBorne& level, int number)
{
    const QString drawing = TexteDessinBorne(level.Dessin);
    const auto placed = [](const TEtageBorne::Label& label) -> QString {
        return label.Text + ", " + TexteCoordonnees(label.Pos);
    };
    // A level without a drawing loses the brackets in its caption, not its "Dessin" line. Level 2
    // reads "Etage 2: " without a drawing and "Etage 2 [ X ]: " with a drawing worded X.
    const bool drawn = level.Dessin != TDessinBorne::dbAucun;
    levels.add(tr("Etage %1").arg(number) + (drawn ? " [ " + drawing + " ]" : QString()) + ": ")
        .addAll(
            {tr("Bornes(Numéro): ") + placed(level.NumBorne),
             tr("Bornes (Position): ") + placed(level.PosBorne),
             tr("Liaisons A1&A2: ") + TexteCoordonnees(level.A1) + ' ' + TexteCoordonnees(level.A2),
             tr("Dessin: ") + drawing, tr("Symbole d'origine: ") + level.InfoGen.SymboleBorne,
             tr("Texte sur fil: ") + level.InfoGen.TextSurFil});
}

} // namespace

void SchematicLister::addWiring(ListingNode& root, const TSetFolio& folios) const
{
    const auto listNumber = [this](ListingNode& branch, const TNumero& label, int number) {
        addObject(branch, &label,
                  numbered(tr("Numéro "), number, label.TexteInfo(colonLabel(label.Folio), 0)));
    };
    // addObject() returns the new node, which lets the second wording of the entry hang below the
    // first.
    const auto listEntry = [this](ListingNode& branch, const TEntreCable& entry, int number) {
        const QString folio = colonLabel(entry.Folio);
        addObject(branch, &entry,
                  numbered(tr("Entrée de câble "), number, entry.TexteInfo(folio, 1)))
            .add(entry.TexteInfo(folio, 3));
    };
    // The function kept by the node holds this and a reference to the strip, not a copy. The
    // lister and the strip must therefore still exist when the node is filled, and a node not yet
    // filled must not be used after either is gone.
    const auto listStrip = [this](ListingNode& branch, const TBornier& strip, int number) {
        branch.add(numbered(tr("Bornier n° "), number, strip.name()))
            .fillLater([this, &strip](ListingNode& node) { describeStrip(node, strip); });
    };
    // objects and list are auto because each call brings another list type and another kind of
    // callable. The folio filter is applied here, so a new branch added through this lambda gets
    // it too.
    const auto add = [&](const QString& title, const char* icon, const auto& objects, auto list) {
        addBranch(root, title, icon, listedObjects(schema_, objects, folios), list);
    };
    add(tr("FIl et CABLE: "), "draw-line", schema_.ListF, oneLine(tr("Fil,Bus  ")));
    add(tr("JONCTION: "), "draw-circle", schema_.ListJ, oneLine(tr("Jonction ")));
    add(tr("NUMERO: "), "format-list-ordered", schema_.ListN, listNumber);
    // bind_front() fixes only this, leaving branch, object and number to be supplied, the same
    // three arguments that the lambdas above take.
    add(tr("RENVOI DE FOLIO: "), "go-jump", schema_.ListR,
        std::bind_front(&SchematicLister::listReference, this));
    add(tr("ENTREE DE CABLE: "), "draw-connector", schema_.ListE, listEntry);
    add(tr("CABLE  (définition): "), "network-wired", schema_.ListDCa,
        std::bind_front(&SchematicLister::listCable, this));
    add(tr("BORNIER: "), "view-grid", schema_.ListB, listStrip);
}

void SchematicLister::listReference(ListingNode& branch, const TRenvoiFolio& reference,
                                    int number) const
{
    const QString from = bareLabel(reference.folioOf(1));
    const QString to = bareLabel(reference.folioOf(2));
    const QString route =
        tr("%1, Folio %2 => Folio %3").arg(TexteTypeRenvoiFolio(reference.TypeRF, true), from, to);
    // Each child line is given the folio of its own end and an empty text for the other: the
    // departure gets from, the arrival gets to.
    addObject(branch, &reference, numbered(tr("Renvoi de folio "), number, route))
        .addAll({tr("Départ: ") + reference.TexteInfo(from, {}, 11),
                 tr("Arrivée: ") + reference.TexteInfo({}, to, 12)});
}

void SchematicLister::listCable(ListingNode& branch, const TDefCable& cable, int number) const
{
    const QString folio = colonLabel(cable.Folio);
    const TPoint frame = cable.Cadre.Taille;
    ListingNode& node = addObject(
        branch, &cable,
        numbered(tr("Câble "), number, cable.Repere.Text + ": " + cable.TexteInfo(folio, 1)));
    // The frame size is held in hundredths of a millimetre, hence the division: 15000 by 10000
    // reads "150 x 100 mm".
    node.addAll({tr("Type: ") + TexteTypeDefCable(cable.TypeDefCable),
                 tr("Taille du cadre: %1 x %2 mm").arg(frame.X / 100).arg(frame.Y / 100),
                 tr("Dimensions: ") + cable.TexteInfo(folio, 3),
                 tr("Extrémité: ") + cable.TexteInfo(folio, 4),
                 tr("Nom: ") + TDefCable::TexteChamp(cable.Repere)});
    // Fields count from 1 and the last one is included, so the bound must stay <=.
    for (int field = 1; field <= TDefCable::fieldCount; ++field)
        node.add(numbered(tr("Champ: "), field, cable.TexteChamp(field)));
    node.add(tr("Trait: ") + TexteTraitStyleLigne(cable.Trait));

    ListingNode& cores = node.add(tr("Brins de câbles ( %1 )").arg(cable.LBrinC.size()));
    cores.addAll({tr("Notation des brins: ") + cable.Brin.Notation,
                  tr("Police: ") + TexteInfoPolice(cable.Brin.Police)});
    for (const TBrinCable& core : cable.LBrinC)
        cores.add(core.Texte + tr(", Pos.") + TexteCoordonnees(core.Pos));
    addProducts(node, cable.LPd);
}

// Runs when the node made by listStrip() is filled, not while addWiring() builds the branch, so it
// shows the strip as it is at that moment.
void SchematicLister::describeStrip(ListingNode& node, const TBornier& strip) const
{
    // listStrip() makes its node with a plain add() that is given no object, so the strip's
    // address is supplied here.
    addAddress(node, &strip);
    node.addAll({tr("Nom: ") + strip.Nom.TexteInfo(colonLabel(strip.Folio)),
                 tr("Pays: ") + TextePaysBornier(strip.Option.Pays), spacedLabel(strip.Folio),
                 tr("Origine: ") + TexteCoordonnees(strip.Origine),
                 tr("Dim. Entête: ") + strip.TexteDimEntete(),
                 tr("Dim. Bornes: ") + strip.TexteDimBorne(),
                 tr("Trait Entête: ") + TexteTraitStyleLigne(strip.Dim.EnTete.Trait),
                 tr("Trait Bornes: ") + TexteTraitStyleLigne(strip.Dim.Borne.Trait),
                 strip.TexteAutreBorne(), strip.TexteAutrePosition()});
    const TDimBornier::Splitting& splitting = strip.Dim.Fractionner;
    node.add(tr("Fractionnement: ") + TexteSetModeFractionner(splitting.Mode))
        .addAll({tr("Nb max de bornes: %1").arg(splitting.NbBorne),
                 tr("Nb max de folios: %1").arg(splitting.NbFolio),
                 tr("Nb max de blocs: %1").arg(splitting.NbBloc),
                 tr("Entre axe: %1").arg(splitting.EntreAxe)});
    const TBorneFinBornier& end = strip.Option.BorneFin;
    node.add(tr("Borne de fin"))
        .addAll({tr("Nb de borne: %1").arg(end.NbBorne), tr("Nb d'étage: %1").arg(end.NbEtage),
                 tr("Dessin: ") + TexteDessinBorne(end.Dessin)});

    ListingNode& terminals = node.add(tr("%1 Bornes: ").arg(strip.LBorne.size()));
    // number is the place in the strip, while the brackets hold the terminal's own text: a first
    // terminal marked A reads "Borne n° 1 [A]". The place is put in first, so that a marker inside
    // the terminal's text is not replaced by the second arg().
    for (int number = 1; const TBorne& terminal : strip.LBorne) {
        describeTerminal(
            terminals.add(tr("Borne n° %1 [%2]").arg(number++).arg(terminal.Numero.Text)),
            terminal);
    }
    addPlacedParts(node, tr("contours Entête"), tr("Dessin Dst "), strip.LDstEnt);
    addPlacedParts(node, tr("contours Bornes"), tr("Dessin Dst "), strip.LDstBor);
}

void SchematicLister::describeTerminal(ListingNode& node, const TBorne& terminal) const
{
    QStringList present;
    // Each possible level is asked for, because the present ones may have gaps: with levels 1 and
    // 3 the line reads "1, 3".
    for (int level = 1; level <= maxTerminalLevel; ++level) {
        if (terminal.IsEtagePresent(level))
            present << QString::number(level);
    }
    node.addAll({tr("Numéro: ") + terminal.Numero.Text + ", " + terminalLooksText(terminal.Numero),
                 tr("Position: ") + terminalLooksText(terminal.Position),
                 tr("Situation: Folio: %1, Bloc: %2")
                     .arg(bareLabel(terminal.Folio), QString::number(terminal.Situation.Bloc)),
                 tr("Etages présents: ") + present.join(", ")});
    ListingNode& levels = node.add(tr("Etages utilisés: %1: ").arg(terminal.NbEtage()));
    // Levels are indexed from 1, so level serves both as the index into Etage and as the printed
    // number.
    for (int level = 1; level <= terminal.NbEtage(); ++level)
        listTerminalLevel(levels, terminal.Etage[level], level);
}

} // namespace quimbel::zarvel
