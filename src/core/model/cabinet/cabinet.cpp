/*
 * Defines what a cabinet adds to a document of folios: what is compared and kept for undo, which
 * lists it owns, and how its rails and ducts are measured. Its own state is split between lists
 * and the settings that settingsOf ties together; equality and the three header methods all go
 * through that one function. Measuring goes through EchelleFolio, which gives the factor of the
 * folio an object is on.
 */
#include "core/model/cabinet/cabinet.h"

#include "core/foundation/files/file_names.h"
#include "core/model/cabinet/block/cabinet_block.h"
#include "core/model/cabinet/file/cabinet_file.h"

namespace quimbel {

TArmoire::TArmoire() = default;
TArmoire::TArmoire(const TArmoire&) = default;
TArmoire::TArmoire(TArmoire&&) noexcept = default;
TArmoire& TArmoire::operator=(const TArmoire&) = default;
TArmoire& TArmoire::operator=(TArmoire&&) noexcept = default;
TArmoire::~TArmoire() = default;

namespace {

/// The undoable state that is in no list.
using CabinetSettings = std::tuple<TArmDiv0, TSchDiv1, TImageAP, QString>;

// Gives references, so the same tuple serves to compare, to copy out and, on a cabinet that is not
// const, to assign back. Its members must match CabinetSettings in type and order.
auto settingsOf(auto& cabinet)
{
    return std::tie(cabinet.Dive0, cabinet.Dive1, cabinet.NewImageAP,
                    cabinet.ListMkli.FichierModeleMKMO);
}

} // namespace

bool TArmoire::operator==(const TArmoire& other) const
{
    const auto own = [](const TArmoire& of) {
        return std::tie(of.ListFo, of.ListR, of.ListG, of.ListZr, of.ListMkli);
    };
    // The base compares what every document has; the two tuples add the cabinet's lists and
    // settings.
    return hasSameContents(other) && own(*this) == own(other) &&
           settingsOf(*this) == settingsOf(other);
}

std::any TArmoire::header() const
{
    // The conversion copies the values behind the references, so the stored header does not follow
    // later changes to the cabinet.
    return CabinetSettings(settingsOf(*this));
}

void TArmoire::setHeader(const std::any& header)
{
    // The header must come from header() of a cabinet: any other content makes any_cast throw
    // std::bad_any_cast.
    settingsOf(*this) = std::any_cast<const CabinetSettings&>(header);
}

bool TArmoire::hasHeader(const std::any& header) const
{
    return settingsOf(*this) == std::any_cast<const CabinetSettings&>(header);
}

std::vector<AnyList*> TArmoire::lists()
{
    std::vector<AnyList*> all = FolioDocument::lists();
    // Added here and not in ownLists, whose lists hold objects placed on a folio.
    all.push_back(&ListMkli);
    return all;
}

std::vector<AnyFolioList*> TArmoire::ownLists()
{
    // These point into this very object: they serve neither a copy of the cabinet nor outlive it.
    return {&ListR, &ListG, &ListZr};
}

TFolioMK* TArmoire::FolioActifMK()
{
    // The base tells whether there is an active folio; its index then gives the same folio from
    // ListFo with its cabinet type.
    return FolioActif() ? &ListFo[activeFolio()] : nullptr;
}

const TFolioMK* TArmoire::FolioActifMK() const
{
    return FolioActif() ? &ListFo[activeFolio()] : nullptr;
}

double TArmoire::EchelleFolio(int folio) const
{
    return FolioValide(folio) ? ListFo[folio].Echelle.Facteur : 1.0;
}

double TArmoire::EchelleFolio1() const
{
    // Unlike EchelleFolio, this does not test the index.
    return ListFo[0].Echelle.Facteur;
}

TArmoire::TTypeDuFichier TArmoire::TypeDuFichier() const
{
    // Only the extension of the name counts, not the content; tfModeleKVM is never given here.
    if (ExtensionEgale(FileName, cabinetFileExtension.toString()))
        return TTypeDuFichier::tfArmoire;
    if (ExtensionEgale(FileName, cabinetTemplateExtension.toString()))
        return TTypeDuFichier::tfModeleMKMO;
    return TTypeDuFichier::tfErreur;
}

std::unique_ptr<FolioDocument> TArmoire::clone() const
{
    return std::make_unique<TArmoire>(*this);
}

std::unique_ptr<FolioBlock> TArmoire::createBlock() const
{
    return std::make_unique<TBlockMK>();
}

std::unique_ptr<FolioDocument> TArmoire::readModel(const QString& fileName) const
{
    return std::make_unique<TArmoire>(readCabinet(cabinetModelPath(fileName)));
}

DocumentWords TArmoire::words() const
{
    return {tr("Armoire"), tr("de l'armoire"), tr("l'armoire"), tr("cette armoire")};
}

QString TArmoire::tablePartSuffix(bool, int part) const
{
    return ' ' + QString::number(part);
}

void TArmoire::symbolRemoved(const TSymbole& symbol)
{
    ListMkli.EnleverSymboleEnPlace(symbol.Champ[1].Text, symbol.Divers.Fichier.Fichier);
}

TTaille TArmoire::extentOf(const AnyFolioList& list, const TAvecFolio& object) const
{
    // The list is recognised by its address. With the list of another cabinet, even a copy, the
    // scale would be left out.
    if (&list == &ListR || &list == &ListG)
        return static_cast<const TCustomRG&>(object).CalculerTaille(EchelleFolio(object.Folio));
    return list.extentOf(object);
}

TTaille TArmoire::extentOnFolio(const AnyFolioList& list, const TAvecFolio& object, int) const
{
    // The folio asked for is ignored: the scale is that of the folio the object itself is on.
    return extentOf(list, object);
}

} // namespace quimbel
