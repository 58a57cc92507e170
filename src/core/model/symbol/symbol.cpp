/*
 * Covers the life cycle of a symbol, its resets, its folio bookkeeping, the walk over its fonts
 * and the questions about its kind, pins and cross references. A symbol is made of lists and of
 * single records, and the resets rest on that split: AssignAutre carries the records, while its
 * callers deal with the lists and the image. The questions are worked out from the members at each
 * call, so they stay right after a direct write to a public member. Only the author record is
 * cached, per thread.
 */
#include "core/model/symbol/symbol.h"

#include "core/foundation/desktop/system_info.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/date_text.h"
#include "core/model/object/fonts.h"

#include <algorithm>

namespace quimbel {

TSymbole::TSymbole() = default;
TSymbole::TSymbole(const TSymbole&) = default;
TSymbole::TSymbole(TSymbole&&) noexcept = default;
TSymbole& TSymbole::operator=(const TSymbole&) = default;
TSymbole& TSymbole::operator=(TSymbole&&) noexcept = default;
TSymbole::~TSymbole() = default;

// Memberwise, so the order of the parts within a list matters, and the version and author records
// are compared too.
bool TSymbole::operator==(const TSymbole&) const = default;

TVersionSymbole TSymbole::runningVersion()
{
    TVersionSymbole version;
    version.Exe_majeur = VersionActive().Haute;
    version.Exe_mineur = VersionActive().Basse;
    return version;
}

// Gives the cached record as a copy, so a symbol may change its author without touching the next
// one's.
TAuteurSymbole TSymbole::currentAuthor()
{
    // Opening a document builds symbols by the thousand, and formatting a date is slow.
    constexpr qint64 freshForSeconds = 1;
    // One cache per thread, so no lock is needed. With madeAt at 0, the first call on a thread
    // fills it.
    thread_local TAuteurSymbole author;
    thread_local qint64 madeAt = 0;

    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // A record made at second 100 still serves at 101 and is rebuilt at 102. The absolute value
    // also renews it when the clock has been set back by more than a second.
    if (std::abs(now - madeAt) > freshForSeconds) {
        author.Nom = NomUtilisateur();
        author.Societe = NomEditeur();
        author.Date = formatDateTime(OptionDossier.FormatDate, QDateTime::currentDateTime());
        madeAt = now;
    }
    return author;
}

// Builds a new symbol, gives it the two values to be kept, the folio and the cabinet view mode,
// and copies its records over this one. The origin thus returns to its default, while the parts in
// the lists keep their positions.
void TSymbole::InitChamps()
{
    TSymbole fresh;
    fresh.Folio = Folio;
    fresh.Divers.ModeVisuVueArmoire = Divers.ModeVisuVueArmoire;
    AssignAutre(fresh);
    // AssignAutre touches neither lists nor image. The entries must go as well, because the fresh
    // RefCroise no longer makes this a master.
    LRe.clear();
    ImageSVG = {};
}

void TSymbole::AssignAutre(const TSymbole& source)
{
    // Goes through setFolio so that the texts already in this symbol take the new folio as well.
    setFolio(source.Folio);
    Champ = source.Champ;
    Origine = source.Origine;
    Divers = source.Divers;
    ChaineSorvig = source.ChaineSorvig;
    RefCroise = source.RefCroise;
    RefConstr = source.RefConstr;
    LienExterne = source.LienExterne;
    Version = source.Version;
    AuteurS = source.AuteurS;
    VueArmoire = source.VueArmoire;
}

// Copies the records into a new symbol, whose lists are empty, and moves that over this one. A
// list added to the class is thus emptied without a change here, but a new record must be added to
// AssignAutre or it is lost.
void TSymbole::ClearFreeObjet(bool resetFields)
{
    TSymbole emptied;
    emptied.AssignAutre(*this);
    *this = std::move(emptied);
    if (resetFields)
        InitChamps();
}

void TSymbole::setFolio(int folio)
{
    Folio = folio;
    for (TTexte& text : LTe)
        text.Folio = folio;
}

void TSymbole::remapFolios(const FolioMap& map)
{
    setFolio(map(Folio));
    // A negative folio means that none is recorded, and must not be given to the map. A free entry
    // below is skipped for the same reason: it has no slave to follow.
    if (IsEsclave() && RefCroise.Maitre.Folio >= 0)
        RefCroise.Maitre.Folio = map(RefCroise.Maitre.Folio);
    for (TRefCroise& entry : LRe) {
        if (entry.NonLibre() && entry.Esclave.Folio >= 0)
            entry.Esclave.Folio = map(entry.Esclave.Folio);
    }
}

void TSymbole::visitFonts(const FontVisitor& visit)
{
    // The descriptions are passed as functions, so their texts are built only if the visitor asks.
    // They refer to locals and loop variables of this method, so they must be called before visit
    // returns.
    const auto owner = [this] { return tr("Symbole %1").arg(Nom()); };
    for (int number = 1; number <= SymbolFields::count; ++number) {
        TChamp& field = Champ[number];
        // For field 3 of a symbol named K1 this gives "Symbole K1: Champ 3", with the words
        // translated.
        const auto fieldOwner = [&] {
            return owner() + ": " + tr("Champ") + ' ' + QString::number(number);
        };
        visit({field.Police, fieldOwner, field.Text, field.Pos});
    }
    for (TBroche& pin : LBr) {
        const auto nameInfo = [&pin] { return tr("Broche %1, Nom").arg(pin.Nom); };
        const auto numberInfo = [&pin] { return tr("Broche %1, Numéro").arg(pin.Nom); };
        visit({pin.PoliceNom, owner, nameInfo, pin.Pos});
        visit({pin.PoliceNum, owner, numberInfo, pin.Pos});
    }
    for (TTexte& text : LTe) {
        const auto info = [&text] { return tr("Texte %1").arg(text.Text[0]); };
        visit({text.Police, owner, info, text.Pos});
    }

    // These two fonts are visited even when they are not in use, and are then marked dormant: the
    // table's unless the symbol is a master, the cabinet label's unless it is visible.
    const auto tableInfo = [] { return tr("Tableau Références croisées"); };
    const auto viewInfo = [] { return tr("Vue armoire"); };
    visit({.Police = RefCroise.Tableau.Police,
           .NatureObjet = owner,
           .InfoSup = tableInfo,
           .Position = RefCroise.Tableau.Pos,
           .dormant = !IsMaitre()});
    visit({.Police = VueArmoire.Localisation.Police,
           .NatureObjet = owner,
           .InfoSup = viewInfo,
           .Position = VueArmoire.Localisation.Pos,
           .dormant = !VueArmoire.Localisation.Visible});
}

bool TSymbole::IsCI() const
{
    return Divers.Designator == u"CI" || Divers.Special == TSpecialQH::sCI_QH;
}

bool TSymbole::IsAlim() const
{
    return IsAlimCMOS() || IsAlimTTL() || (LBr.size() == 1 && LBr[0].Genre == TGenreBroche::alim);
}

bool TSymbole::IsAlimGND() const
{
    return IsAlim() && TextesEgaux(Nom(), u"GND");
}

// By name alone, in either case: a supply called "VCC" or "vdd" qualifies.
bool TSymbole::IsAlimContinue() const
{
    return IsAlim() && Nom().startsWith(u'V', Qt::CaseInsensitive);
}

// IsVide_Taille answers for the outlines, backgrounds, texts and pins; the remaining lists and the
// image are tested here. Field texts and records do not count, so a named symbol can still be
// empty.
bool TSymbole::IsVide() const
{
    return IsVide_Taille(true) && LMd.empty() && LPo.empty() && LWi.empty() && LRe.empty() &&
           LCt.empty() && LPd.empty() && !ImageSVG.Present;
}

bool TSymbole::HasImageSVGVisible() const
{
    return ImageSVG.Present && ImageSVG.Visible && !ImageSVG.SVG.isEmpty();
}

// Exactly 1000 parts still count as simple. Pins, texts and backgrounds are not among the parts
// counted.
bool TSymbole::IsDessinComplexe() const
{
    constexpr int mostPartsOfASimpleDrawing = 1000;
    return NbContour() > mostPartsOfASimpleDrawing;
}

int TSymbole::NbMiniDessinTexte() const
{
    return int(std::ranges::count_if(LMd, &TMiniDessin::isText));
}

// The pointer leads into this symbol's own list, so it must not be kept across a change of the
// pins. The other searches that return a pin work alike.
const TBroche* TSymbole::BrocheExiste(const QString& number) const
{
    const auto pin = std::ranges::find(LBr, number, &TBroche::Num);
    return pin != LBr.end() ? &*pin : nullptr;
}

// Compares addresses, not contents: an equal pin of a copied symbol gives false, and so does null.
bool TSymbole::BrocheExiste(const TBroche* pin) const
{
    return std::ranges::any_of(LBr, [pin](const TBroche& own) { return &own == pin; });
}

const TBroche* TSymbole::PointSurBroche(TPoint point) const
{
    const auto pin = std::ranges::find(LBr, point, &TBroche::Pos);
    return pin != LBr.end() ? &*pin : nullptr;
}

const TBroche* TSymbole::HasBrochePrioritaire() const
{
    const auto pin = std::ranges::find_if(LBr, &TBroche::IsPrioritaire);
    return pin != LBr.end() ? &*pin : nullptr;
}

int TSymbole::NbBrochePrioritaire() const
{
    return int(std::ranges::count_if(LBr, &TBroche::IsPrioritaire));
}

QString TSymbole::TexteNumBroche() const
{
    if (LBr.size() < 2)
        return {};
    // The order is that of texts, not of numbers: "14" and "13" give "13-14", but "9" and "10"
    // give "10-9".
    const auto [smaller, greater] = std::minmax(LBr[0].Num, LBr[1].Num);
    return smaller + u'-' + greater;
}

// The coordinates must match exactly, so a slanted terminal is neither horizontal nor vertical.
bool TSymbole::IsBorneH() const
{
    return IsBorne() && LBr.size() == 2 && LBr[0].Pos.Y == LBr[1].Pos.Y;
}

bool TSymbole::IsBorneV() const
{
    return IsBorne() && LBr.size() == 2 && LBr[0].Pos.X == LBr[1].Pos.X;
}

ParsedTerminalName TSymbole::IsBorneFR(QChar separator) const
{
    return parseTerminalName(Nom(), separator);
}

ParsedTerminalName TSymbole::IsBorneFR() const
{
    // The kind is checked first. Another kind of symbol, or a name for which no sole separator is
    // found, gives an empty result.
    const auto separator = IsBorne() ? soleTerminalSeparator(Nom()) : std::nullopt;
    return separator ? IsBorneFR(*separator) : ParsedTerminalName();
}

int TSymbole::NbRefCroisePlace() const
{
    return int(std::ranges::count_if(LRe, &TRefCroise::NonLibre));
}

int TSymbole::NbContact() const
{
    int count = 0;
    for (const TRefCroise& entry : LRe)
        count += int(entry.Contacts.LCt.size());
    return count;
}

// NbContactLibre subtracts this from NbContact, so both must count contacts in the same way.
int TSymbole::NbContactPlace() const
{
    int count = 0;
    for (const TRefCroise& entry : LRe)
        count += entry.Libre ? 0 : int(entry.Contacts.LCt.size());
    return count;
}

// Leaves the entries in LRe and the table's settings; a caller that wants them gone uses one of
// the two resets below.
void TSymbole::InitRefC_Partiel()
{
    RefCroise.ID = TParamRefCroise::noID;
    RefCroise.Nature = TNatRefCroise::nNone;
    RefCroise.Maitre = {};
}

// The table's grid is reset along with the entries that filled it, while its font and position
// stay.
void TSymbole::InitRefC_SupLien()
{
    LRe.clear();
    InitRefC_Partiel();
    RefCroise.Tableau.nbX = TTabSymbole::plainColumnCount;
    RefCroise.Tableau.nbY = 0;
}

void TSymbole::InitRefC_Complet()
{
    LRe.clear();
    RefCroise = {};
}

} // namespace quimbel
