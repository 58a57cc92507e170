#pragma once

#include "core/foundation/settings/ini_fields.h"
#include "core/output/cad/cad_options.h"

#include <type_traits>

namespace quimbel::cad_keys {

// The keys that every program's table stores alike. Each serves reading and writing.

inline constexpr Bounds coefficientBounds = {0.001, 1000};

/// An enumeration stored as its number, of which only `first` to `last` are read.
template <typename E>
void enumKey(auto& ini, const char* key, E& value, int first, int last)
{
    int number = int(value);
    ini(key, number, Bounds{double(first), double(last)});
    if constexpr (std::remove_cvref_t<decltype(ini)>::reading)
        value = E(number);
}

/// The layers of a symbol's parts but its curves, whose key differs.
void symbolLayerKeys(auto& ini, auto& names)
{
    ini("01", names.Contour);
    ini("02", names.Arc);
    ini("03", names.ZoneDessin);
    ini("04", names.Broche);
    ini("05", names.MiniDessin);
    ini("06", names.Texte);
    ini("07", names.Champ);
    ini("08", names.RefCroise);
    ini("39", names.ImageSVG);
}

/// The layer mode and the single layer.
void layerModeKeys(auto& ini, auto& option)
{
    enumKey(ini, "lg", option.LayerGestion, 1, int(TLayerGestion::MultiFolio));
    ini("nu", option.LayerNomUnique);
}

/// Colour, quality, target folder, text and line factors.
void appearanceKeys(auto& ini, auto& option)
{
    ini("30", option.Couleur.Origine);
    ini("31", option.Couleur.Unique);
    ini("32", option.Qualite);
    ini("dc", option.DossierCible);
    ini("33", option.Coefficient.Texte, coefficientBounds);
    ini("34", option.Coefficient.Width, coefficientBounds);
}

void fileNameKey(auto& ini, auto& option)
{
    enumKey(ini, "cn", option.CompositionNom, 1, int(TCompositionNom::Schema));
}

void outputKeys(auto& ini, auto& option)
{
    ini("of", option.OuvrirFichierApres);
    ini("dxf_inc", option.FormatDXF.Inclure);
    ini("dxf_bin", option.FormatDXF.Binaire);
    enumKey(ini, "dxf_ver", option.DWGVersion, 0, int(cad::DxfVersion::R2018));
    ini("exp_dwg", option.FormatAutre.DWG);
    ini("exp_plt", option.FormatAutre.PLT);
    ini("exp_pdf", option.FormatAutre.PDF);
    ini("exp_cgm", option.FormatAutre.CGM);
    ini("exp_svg", option.FormatAutre.SVG);
}

void textKeys(auto& ini, auto& text)
{
    ini("TeNp", text.RespecterNomPolice);
    ini("TeSt", text.RespecterStyle);
    ini("TeCo", text.RespecterCouleur);
    ini("TeAn", text.RespecterAngle);
    const int line = int(TTrait::Ligne);
    enumKey(ini, "TeSoT", text.Souligne_TEXT, 0, line);
    enumKey(ini, "TeSoM", text.Souligne_MTEXT, 0, line);
    enumKey(ini, "TeMaM", text.Barre_MTEXT, 0, line);
}

/// Pictures and the layers of a file of several folios.
void pictureAndFolioKeys(auto& ini, auto& option)
{
    ini("im1", option.Image.CopierFichier);
    enumKey(ini, "im2", option.Image.ModeGestionLien, 1, int(TCADOption::TLien::DossierCible));
    ini("mf1", option.MultiFolio.NomDuCalque, {0, 10});
    ini("mf2", option.MultiFolio.Prefixe);
}

/// The groupings of a schematic's kinds.
void schematicGroupKeys(auto& ini, auto& group)
{
    ini("grSym", group.Symbole);
    ini("grRen", group.RenvoiF);
    ini("grEnt", group.EntreCable);
    ini("grDst", group.DessinDst);
    ini("grDat", group.DessinDat);
    ini("grDcb", group.DessinDcb);
    ini("grTab", group.Tableau);
    ini("grBor", group.Bornier);
    ini("grCad", group.CadreRepere);
    ini("grCar", group.Cartouche);
    ini("grSSup", group.SymboleSupport);
}

/// The groupings of a cabinet's kinds.
void cabinetGroupKeys(auto& ini, auto& group)
{
    ini("grSym", group.Symbole);
    ini("grZre", group.ZoneReserve);
    ini("grDst", group.DessinDst);
    ini("grDat", group.DessinDat);
    ini("grDcb", group.DessinDcb);
    ini("grTab", group.Tableau);
    ini("grCad", group.CadreRepere);
    ini("grCar", group.Cartouche);
    ini("grSup", group.Support);
    ini("grSSup", group.SymboleSupport);
}

/// What a cabinet's files include.
void cabinetInclusionKeys(auto& ini, auto& inclure)
{
    ini("icr", inclure.CadreRepere);
    ini("ica", inclure.Cartouche);
    ini("isu", inclure.Support);
    ini("issu", inclure.SymboleSupport);
    ini("iDxfAP", inclure.DxfDwgAP);
    ini("icb", inclure.CarreBroche);
    ini("ifs", inclure.FondSymbole);
    ini("axer", inclure.AxeRail);
    ini("iImAP", inclure.ImageAP);
}

/// Our writers know no version older than R14.
inline cad::DxfVersion writableVersion(cad::DxfVersion version)
{
    return std::max(version, cad::DxfVersion::R14);
}

} // namespace quimbel::cad_keys
