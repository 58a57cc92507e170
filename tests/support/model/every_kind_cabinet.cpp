/*
 * Builds three cabinets for tests, all from the same small makers of folios, rails and ducts.
 * everyKindCabinet fills two folios with a few objects of many kinds, some linked and some left at
 * their defaults. equipmentCabinet takes its symbol names from largeSchematic, so that the cabinet
 * and that schematic name the same equipment. largeCabinet is about volume, with a regular grid of
 * coils on each folio. Objects refer to their folio by its index in ListFo, counted from 0.
 */
#include "support/model/every_kind_cabinet.h"

#include "core/model/document/position_text.h"
#include "core/model/document/tables/generated_tables.h"
#include "core/model/table/string_table.h"
#include "support/model/large_schematic.h"
#include "support/model/sample_symbols.h"

#include <QHash>

namespace quimbel {

namespace {

constexpr int cabinetSymbolsPerFolio = 40;
constexpr int cabinetSymbolPitch = 2000;
constexpr int equipmentRows = 4;
constexpr int equipmentPitch = 2200;
constexpr int equipmentRowPitch = 4000;
constexpr int equipmentRailLength = 24000;

TFolioMK cabinetFolio(int order, const QString& name, TNatureSupport plate, double scale)
{
    // The number is padded to two digits: order 0 gives "01" and order 9 gives "10".
    TFolioMK folio(name, QString("%1").arg(order + 1, 2, 10, QChar('0')), order, 2);
    folio.Orientation = TPrinterOrientation::poLandscape;
    folio.AffecterDimPage();
    folio.CalculerDimTravail();
    folio.CalculerCadreRepere();
    folio.InitSupport(plate);
    // The callers here pass 1 or 0.5, and the label and ratio follow from that: 1 gives 1 to 1,
    // anything else 1 to 2. A third scale would need a label of its own.
    folio.Echelle = {scale, scale == 1 ? "Echelle 1" : "Echelle 1/2", 1, scale == 1 ? 1 : 2};
    return folio;
}

TRail rail(int folio, TPoint origin, int length, TOrientationHV orientation, int id)
{
    TRail made(folio);
    made.Origine = origin;
    made.Dim.Longueur = length;
    made.Orientation = orientation;
    made.ID = id;
    made.Champ.Text = "R" + QString::number(id);
    // Comes last, once the origin, length, orientation and text that describe the rail are all
    // set.
    made.PositionnerChampDefaut();
    return made;
}

TGoulotte duct(int folio, TPoint origin, int length, TOrientationHV orientation)
{
    TGoulotte made(folio);
    made.Origine = origin;
    made.Dim.Longueur = length;
    made.Orientation = orientation;
    made.TypeGoulotte = TTypeGoulotte::tgLina25GB;
    return made;
}

/// The coil KM1 and its contact, linked.
void mountLinkedPair(TArmoire& cabinet)
{
    TSymbole& coil = cabinet.ListS.push_back(sampleCoil("KM1", {6000, 5000}, 0));
    TSymbole& contact = cabinet.ListS.push_back(sampleContact("KM1", {9000, 5000}, 0));
    // The link is written on both sides and the two must agree: the contact names the coil by
    // Maitre.ID 1, and the coil's LRe entry names the contact by Esclave.ID 2 along with the
    // contact's file.
    coil.RefCroise.ID = 1;
    coil.RefCroise.Nature = TNatRefCroise::nMaitre;
    contact.RefCroise.ID = 2;
    contact.RefCroise.Nature = TNatRefCroise::nEsclave;
    contact.RefCroise.Maitre.ID = 1;
    TRefCroise& entry = coil.LRe.emplace_back();
    entry.Fichier = contact.Divers.Fichier;
    entry.Esclave.ID = 2;
}

void addTable(TArmoire& cabinet)
{
    TTabString report;
    report.NbColonne = 2;
    // Columns count from 1 in the titles, widths and cells alike, so index 0 is left unset.
    report.TitreCol[1] = "Repère";
    report.TitreCol[2] = "Localisation";
    report.Largeur[1] = 3000;
    report.Largeur[2] = 6000;
    for (const auto& [name, place] : {std::pair{"KM1", "A1"}, {"Q1", "A1"}}) {
        TLigne& row = report.Ligne.emplace_back();
        row.Cell[1] = name;
        row.Cell[2] = place;
    }
    TOptionTableau looks;
    looks.Ligne.Height = 600;
    looks.NatureObjet = TNatureObjet::noZV_Nomenclature;
    TOptionGenererFolio placement;
    placement.Visible.Visible = placement.Position.Origine = true;
    // Dive0 is set only for the call that generates the table, with the origin the table is meant
    // for, and is cleared afterwards so that the finished cabinet does not keep it.
    cabinet.Dive0.FActif = 1;
    cabinet.Dive0.Origine = {20000, 14000};
    GenererTableauSurFolio(cabinet, report, looks, placement);
    cabinet.Dive0 = {};
}

void addAnnotations(TArmoire& cabinet)
{
    cabinet.ListT.push_back({0, {2000, 1200}, "Armoire principale", {}, alignLeft, TPolice()});
    // This one has no text of its own and carries a field index instead, so both sorts of text
    // occur.
    TTexte& field = cabinet.ListT.push_back({1, {2000, 1200}, {}, {}, alignLeft, TPolice()});
    field.IndexChamp = 6;
    TZoneTexte zone;
    zone.Pos = {20000, 3000};
    zone.Line = {"Alimentation 400 V", "Neutre distribué"};
    cabinet.ListZt.push_back(zone);
    TZoneNote note;
    note.Pos = {20000, 6000};
    note.Line = {"Prévoir 20 % de réserve."};
    cabinet.ListZn.push_back(note);
    cabinet.ListDst.push_back({0, TDessinSansTexte::dst_rect, {1000, 1000}, {28000, 19000}});
    TDessinDaT dimension(0, TDessinAvecTexte::dat_flCs, {3000, 16000}, {13000, 16000});
    // The 1.0 matches the scale that everyKindCabinet gives to folio 0.
    dimension.SynchroniserCotation(1.0);
    cabinet.ListDat.push_back(dimension);
    TDessinCourbe curve(1, {3000, 3000}, {8000, 6000});
    // Needs both ends of the curve, which the constructor has just been given.
    curve.PlacerPointControle();
    cabinet.ListDcb.push_back(curve);
    cabinet.ListRev.push_back({"04/05/2026", "A. Martin", "Création"});
}

void addEquipment(TArmoire& cabinet)
{
    // KA1 is listed but not in place, and no symbol of that name is mounted, so the list holds
    // both states.
    for (const auto& [folio, tag, placed] :
         {std::tuple{"01", "KM1", true}, {"01", "Q1", true}, {"02", "KA1", false}}) {
        TMkli& entry = cabinet.ListMkli.push_back({folio, tag, "A1", "Contacteur"});
        entry.SymboleArmoire.Dossier = "\\Armoire";
        entry.Champ.T2 = "24V";
        entry.Taille = "45x80x70";
        entry.Marge = {100, 100, 200, 200};
        entry.EnPlace = placed;
    }
}

/// The names of the schematic's symbols, by folio, as its equipment list gives them.
QHash<int, QStringList> equipmentByFolio(int folioCount)
{
    QHash<int, QStringList> names;
    // The loop holds on to the temporary schematic through its ListS until the last symbol is
    // read. Names keep the order of that list, and a folio without symbols gets no key.
    for (const TSymbole& symbol : largeSchematic(folioCount).ListS)
        names[symbol.Folio].push_back(symbol.Nom());
    return names;
}

/// Four rails with a duct above each, and the folio's equipment mounted on them in turn.
void mountEquipment(TArmoire& cabinet, int folio, const QStringList& names)
{
    const QString folioNumber = QString::number(folio + 1);
    for (int row = 0; row < equipmentRows; ++row) {
        // Rails lie at y 3000, 7000, 11000 and 15000, each with its duct 1000 higher.
        const int y = 3000 + equipmentRowPitch * row;
        cabinet.ListG.push_back(
            duct(folio, {2000, y - 1000}, equipmentRailLength, TOrientationHV::Hori));
        cabinet.ListR.push_back(rail(folio, {2000, y}, equipmentRailLength, TOrientationHV::Hori,
                                     cabinet.ListR.NewID()));
    }
    // Rounded up, so that four rows are enough: 10 names give 13 / 4 = 3 per row, and the rows
    // hold 3, 3, 3 and 1. Rounding down would give 2 and send the last two names to a fifth row
    // that has no rail.
    const int perRow = int(names.size() + equipmentRows - 1) / equipmentRows;
    for (int place = 0; place < names.size(); ++place) {
        const int row = place / qMax(perRow, 1);
        // With 3 per row, place 4 falls in row 1, column 1, at {4200, 7200}, which is 200 below
        // that row's rail. No names make perRow 0, and qMax keeps the divisor at 1 or more.
        const TPoint top{2000 + equipmentPitch * (place % qMax(perRow, 1)),
                         3000 + equipmentRowPitch * row + 200};
        cabinet.ListS.push_back(sampleCoil(names[place], top, folio));
        // Each mounted symbol gets an entry of the same name, marked as in place, so the list and
        // the plate agree.
        TMkli& entry = cabinet.ListMkli.push_back({folioNumber, names[place], "A1", "Relais"});
        entry.EnPlace = true;
    }
}

} // namespace

TArmoire equipmentCabinet(int folioCount)
{
    const QHash<int, QStringList> names = equipmentByFolio(folioCount);
    TArmoire cabinet;
    for (int folio = 0; folio < folioCount; ++folio) {
        cabinet.ListFo.push_back(cabinetFolio(folio, "Folio " + QString::number(folio + 1),
                                              TNatureSupport::tsTolePerforee01, 1.0));
        // A folio without symbols gets an empty list here, and so only its rails and ducts.
        mountEquipment(cabinet, folio, names.value(folio));
    }
    return cabinet;
}

TArmoire everyKindCabinet()
{
    TArmoire cabinet;
    // The folios come first, since the objects below refer to them as 0 and 1.
    cabinet.ListFo.push_back(cabinetFolio(0, "Platine", TNatureSupport::tsTolePerforee01, 1.0));
    cabinet.ListFo.push_back(cabinetFolio(1, "Porte", TNatureSupport::tsTelequick01, 0.5));
    TFolioMK& door = cabinet.ListFo[1];
    door.SymboleSupport[0].Symbole = sampleDevice("Cadre", {400, 400}, {4400, 400}, 1);
    door.SymboleSupport[0].Visible = true;
    door.SymboleSupport[0].Commentaire = "Cadre de porte";
    cabinet.ListFo[0].LCartoucheTex.push_back(
        {0, {20000, 19500}, "Armoire A1", "Titre", alignLeft, TPolice()});

    // A rail with nothing set but its folio, so that the default values occur as well.
    cabinet.ListR.push_back(TRail(0));
    cabinet.ListR.push_back(rail(0, {4000, 4000}, 20000, TOrientationHV::Hori, 1));
    cabinet.ListR.push_back(rail(1, {3000, 4000}, 30000, TOrientationHV::Verti, 2));
    cabinet.ListG.push_back(duct(0, {4000, 2000}, 20000, TOrientationHV::Hori));
    cabinet.ListG.push_back(duct(1, {8000, 2000}, 24000, TOrientationHV::Verti));
    TZoneReserve& zone = cabinet.ListZr.push_back(TZoneReserve(0));
    zone.Init();
    zone.A1 = {14000, 10000};
    zone.A2 = {20000, 14000};
    zone.PositionnerTexteInitial(false);

    mountLinkedPair(cabinet);
    cabinet.ListS.push_back(sampleTerminal("X1.1", {12000, 5000}, 0));
    cabinet.ListS.push_back(sampleTerminal("X1.2", {13000, 5000}, 0));
    cabinet.ListS.push_back(sampleDevice("Q1", {10000, 8000}, {12000, 8000}, 1));

    addAnnotations(cabinet);
    addTable(cabinet);
    addEquipment(cabinet);
    cabinet.Compteur.Compteur = 3725;
    cabinet.Dive1 = {0.5, 2.5};
    // Runs after everything has been added, so that it covers all the objects; whatever is added
    // later would be left out.
    ActualiserPositionObjet(cabinet);
    return cabinet;
}

TArmoire largeCabinet(int folioCount)
{
    TArmoire cabinet;
    for (int folio = 0; folio < folioCount; ++folio) {
        cabinet.ListFo.push_back(cabinetFolio(folio, "Folio " + QString::number(folio + 1),
                                              TNatureSupport::tsTelequick01,
                                              folio % 2 ? 0.5 : 1.0));
        for (int row = 0; row < 2; ++row) {
            // Rails lie at y 4000 and 12000, with the ducts at 9000 and 17000.
            const int y = 4000 + 8000 * row;
            cabinet.ListR.push_back(
                rail(folio, {2000, y}, 36000, TOrientationHV::Hori, cabinet.ListR.NewID()));
            cabinet.ListG.push_back(duct(folio, {2000, y + 5000}, 36000, TOrientationHV::Hori));
            for (int place = 0; place < cabinetSymbolsPerFolio / 2; ++place) {
                // The 20 is half of cabinetSymbolsPerFolio, so the first row is K1.0 to K1.19 and
                // the second K1.20 to K1.39. The two must change together: with 30 places a row,
                // the names from K1.20 to K1.29 would occur twice.
                const QString name = QString("K%1.%2").arg(folio + 1).arg(row * 20 + place);
                cabinet.ListS.push_back(
                    sampleCoil(name, {2000 + cabinetSymbolPitch * place, y + 200}, folio));
            }
        }
    }
    return cabinet;
}

} // namespace quimbel
