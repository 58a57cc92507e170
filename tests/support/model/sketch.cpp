/*
 * Appends objects to one schematic, on the folio that folio_ selects. Most methods build an object
 * and pass it to add(), which sets its folio and stores it in the list of its type, then return
 * the sketch for chaining. A reference spans two folios and so is stored directly. Linking acts on
 * the symbols drawn so far and has to follow them.
 */
#include "support/model/sketch.h"

#include "core/foundation/text/number_text.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/schematic_texts.h"

namespace quimbel {

// Going to the last folio creates those before it too; drawing then starts on the first.
Sketch::Sketch(int folioCount)
{
    on(folioCount - 1);
    folio_ = 0;
}

Sketch& Sketch::on(int folio)
{
    // Fills any gap: with two folios present, on(4) adds 2, 3 and 4. An existing folio is just
    // selected.
    for (int index = schema_.folioCount(); index <= folio; ++index) {
        TFolio& added = schema_.ListFo.insertNew(index, QString("Folio %1").arg(index + 1),
                                                 TexteDeuxChiffres(index + 1), fourBands);
        // The orientation is set before the page dimensions and what is computed after them.
        added.Orientation = TPrinterOrientation::poLandscape;
        added.AffecterDimPage();
        added.CalculerDimTravail();
        added.CalculerCadreRepere();
    }
    folio_ = folio;
    return *this;
}

Sketch& Sketch::named(const QString& folioName)
{
    schema_.folio(folio_).Nom = folioName;
    return *this;
}

Sketch& Sketch::wire(TPoint from, TPoint to, const TCaracFil& type)
{
    return add(TFilBus(from, to, folio_, type));
}

Sketch& Sketch::wires(const std::vector<TPoint>& points, const TCaracFil& type)
{
    // Starting at 1 makes n points give n - 1 wires, and none for an empty list or a single point.
    for (std::size_t index = 1; index < points.size(); ++index)
        wire(points[index - 1], points[index], type);
    return *this;
}

Sketch& Sketch::bus(TPoint from, TPoint to)
{
    TCaracFil thick;
    thick.Width = 60;
    return add(TFilBus(from, to, folio_, thick, TTipeCableFil::cable));
}

Sketch& Sketch::junction(TPoint at)
{
    return add(TJonction(at, folio_, TCaracFil().Width));
}

Sketch& Sketch::number(const QString& text, TPoint at)
{
    return add(TNumero(at, folio_, text));
}

// Does not use add(), which would replace both folio numbers with the present one.
Sketch& Sketch::reference(TPoint from, int toFolio, TPoint to)
{
    TRenvoiFolio reference;
    reference.Folio = folio_;
    reference.Folio2 = toFolio;
    for (const int side : {1, 2}) {
        reference.R[side].Pos = side == 1 ? from : to;
        reference.R[side].IsAuto = true;
        reference.R[side].Sens = TSens::droite;
        reference.R[side].Width = TCaracFil().Width;
    }
    // Creates the target folio if it is missing, then returns to the starting one, so the
    // schematic has both before the reference is positioned.
    on(toFolio).on(reference.Folio);
    PositionRenvoiFolio(schema_, reference, schema_.Dive0.AffRenvoiF_Std);
    schema_.ListR.push_back(reference);
    return *this;
}

Sketch& Sketch::entry(const QString& text, TPoint onWire, TPoint onBus)
{
    return add(TEntreCable(onWire, onBus, folio_, text));
}

Sketch& Sketch::cable(const QString& designator, TPoint from, TPoint to, const QString& notation)
{
    TDefCable cable;
    cable.A1 = from;
    cable.A2 = to;
    cable.Repere.Text = designator;
    cable.Brin.Notation = notation;
    return add(cable);
}

Sketch& Sketch::coil(const QString& name, TPoint top)
{
    return add(sampleCoil(name, top));
}

Sketch& Sketch::contact(const QString& name, TPoint top, TPosRefCroise rest)
{
    // The folio 0 only fills the parameter before `rest`; add() replaces it with the present
    // folio.
    return add(sampleContact(name, top, 0, rest));
}

Sketch& Sketch::terminal(const QString& name, TPoint top)
{
    return add(sampleTerminal(name, top));
}

Sketch& Sketch::device(const QString& name, TPoint firstPin, TPoint secondPin)
{
    return add(sampleDevice(name, firstPin, secondPin));
}

// Call it once per name, after its symbols are drawn: later ones stay unlinked, and a second call
// would append further entries to the master. A name with a single symbol gives a master without
// slaves.
Sketch& Sketch::link(const QString& name)
{
    TSymbole* master = nullptr;
    for (TSymbole* symbol : schema_.ListS.CreerListeNom(name)) {
        symbol->RefCroise.ID = schema_.ListS.NewID();
        symbol->RefCroise.Nature = master ? TNatRefCroise::nEsclave : TNatRefCroise::nMaitre;
        if (!master) {
            master = symbol;
            continue;
        }
        // The link is kept at both ends: the slave holds the master's ID, and the master gets an
        // entry with the slave's ID and file.
        symbol->RefCroise.Maitre.ID = master->RefCroise.ID;
        TRefCroise& entry = master->LRe.emplace_back();
        entry.Fichier = symbol->Divers.Fichier;
        entry.Esclave.ID = symbol->RefCroise.ID;
    }
    // Runs after the loop, when both ends of each link are filled in.
    ActualiserPositionRefCroise(schema_);
    return *this;
}

Sketch& Sketch::text(const QString& shown, TPoint at)
{
    return add(TTexte(folio_, at, shown, {}, alignLeft, TPolice()));
}

Sketch& Sketch::line(TPoint from, TPoint to)
{
    return add(TDessinDsT(folio_, TDessinSansTexte::dst_lign, from, to));
}

Sketch& Sketch::rectangle(TPoint corner1, TPoint corner2)
{
    return add(TDessinDsT(folio_, TDessinSansTexte::dst_rect, corner1, corner2));
}

} // namespace quimbel
