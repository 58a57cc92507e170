/*
 * Holds the symbol palettes that come with the program, as fixed tables of fifteen buttons each. A
 * row gives a short caption, a fuller description and the place of the symbol, written as group
 * and symbol name. The tables are made at the first call and then shared by all callers.
 */
#include "schematic_editor/options/built_in_palettes.h"

namespace quimbel::zarvel {

// The reference stays valid until the program's statics are destroyed, and a second call builds
// nothing. Callers can only read the result; to alter a palette they need a copy.
const std::array<T15OptionBtn, 3>& builtInPalettes()
{
    // The third text joins group and symbol with a single backslash, doubled in the source: the
    // coil button means "bobine" in the group "Bobines". Contacts come in pairs, NC before NO, but
    // the four timed ones are ordered otherwise: both NO first, then both NC.
    static const T15OptionBtn control = {{
        {"Co NC", "Contact NC", "Contacts NO NF\\contact nc"},
        {"Co NO", "Contact NO", "Contacts NO NF\\contact no"},
        {"Bobine", "Bobine", "Bobines\\bobine"},
        {"Borne", "Borne 4mm", "Bornes - Standard\\borne 4 mm"},
        {"E Vanne", "Electro Vanne", "Electrovannes\\electrovanne (droite)"},
        {"BP NC", "Bouton poussoir NC", "BP & Commut & Voyants\\Contact BP NC"},
        {"BP NO", "Bouton poussoir NO", "BP & Commut & Voyants\\Contact BP NO"},
        {"Fdc NC", "Fin de course NC", "Contacts Fin de course et rupteurs\\Fin de course NC"},
        {"Fdc NO", "Fin de course NO", "Contacts Fin de course et rupteurs\\Fin de course NO"},
        {"Voyant", "Voyant", "BP & Commut & Voyants\\Voyant"},
        {"Terre", "Terre", "Masse - Terre\\terre"},
        {"T DTNO", "Contact temporisé travail NO", "--- X Contact temporisé\\RC Tempo travail NO"},
        {"T DRNO", "Contact temporisé repos NO", "--- X Contact temporisé\\RC Tempo repos NO"},
        {"T DTNC", "Contact temporisé travail NC", "--- X Contact temporisé\\RC Tempo travail NC"},
        {"T DRNC", "Contact temporisé repos NC", "--- X Contact temporisé\\RC Tempo repos NC"},
    }};
    // DT and DR mean the same here as in the timed contacts of the first table: "travail" and
    // "repos". The description and the symbol name may differ in accents and capitals, as in
    // "Arrêt urgence NC" and "arret urgence NC", so neither can be derived from the other.
    static const T15OptionBtn sensors = {{
        {"Bob DT", "Bobine tempo travail", "Bobines\\bobine tempo travail"},
        {"Bob DR", "Bobine tempo repos", "Bobines\\bobine tempo repos"},
        {"Bob DRDT", "Bobine tempo repos-travail}", "Bobines\\bobine tempo repos-travail"},
        {"Th NC", "Thermique NC", "Contacts Relais Thermique\\thermique NC"},
        {"Th NO", "Thermique NO", "Contacts Relais Thermique\\thermique NO"},
        {"Prox 2F", "Proximité 2 fils", "Détecteurs de proximité\\proximité inductif 2 fils"},
        {"Prox 3F", "Proximité 3 fils", "Détecteurs de proximité\\proximité inductif 3 fils"},
        {"Cel 2F", "Cellule photo 2 fils", "Détecteurs optiques\\cellule photo 2 fils"},
        {"ATU NC", "Arrêt urgence NC", "Poussoirs et commutateurs\\arret urgence NC"},
        {"ATU NO", "Arrêt urgence NO", "Poussoirs et commutateurs\\arret urgence NO"},
        {"Pédale NO", "Poussoir à pédale NO", "Poussoirs et commutateurs\\pédale NO"},
        {"I CLE NC", "Inter à clef NC", "Poussoirs et commutateurs\\inter à clef NC"},
        {"I CLE NO", "Inter à clef NO", "Poussoirs et commutateurs\\inter à clef NO"},
        {"Tour NC", "Tête tournante NC", "Poussoirs et commutateurs\\tête tournante NC"},
        {"Tour NO", "Tête tournante NO", "Poussoirs et commutateurs\\tête tournante NO"},
    }};
    // The last two rows carry the prefix IEC60617 in their description and take their symbols from
    // the group of that standard, which sets them apart from the similar motors above.
    static const T15OptionBtn motors = {{
        {"Dynamo Tachym.", "Dynamo tachymétrique",
         "Moteurs à Courant Continu\\Dynamo tachymétrique"},
        {"Dynamo", "Dynamo", "Moteurs à Courant Continu\\Dynamo"},
        {"Inducteur série", "Inducteur série", "Moteurs à Courant Continu\\Inducteur série"},
        {"Inducteur shunt", "Inducteur shunt", "Moteurs à Courant Continu\\Inducteur shunt"},
        {"Moteur CC", "Moteur à courant continu",
         "Moteurs à Courant Continu\\Moteur à courant continu"},
        {"Moteur monophasé", "Moteur monophasé", "Moteurs Monophasés\\Moteur monophasé"},
        {"Moteur mono sep", "Moteur monophasé séparé",
         "Moteurs Monophasés\\Moteur monophasé séparé"},
        {"Moteur tri 2vit", "Moteur triphasé 2 vitesses séparé",
         "Moteurs Triphasés\\Moteur triphasé 2 vitesses séparé"},
        {"Moteur tri 3b", "Moteur triphasé 3 bornes",
         "Moteurs Triphasés\\Moteur triphasé 3 bornes"},
        {"Moteur tri 4b", "Moteur triphasé 4 bornes",
         "Moteurs Triphasés\\Moteur triphasé 4 bornes"},
        {"Moteur tri 6b", "Moteur triphasé 6 bornes",
         "Moteurs Triphasés\\Moteur triphasé 6 bornes"},
        {"Moteur tri rot. bobiné", "Moteur triphasé à rotor bobiné",
         "Moteurs Triphasés\\Moteur triphasé à rotor bobiné"},
        {"Moteur tri codeur", "Moteur triphasé codeur", "Moteurs Triphasés\\Moteur tri_codeur"},
        {"Moteur CC série", "IEC60617:Moteur continu série",
         "Moteurs (norme IEC60617)\\Moteur continu série"},
        {"Moteur tri série", "IEC60617:Moteur triphasé série",
         "Moteurs (norme IEC60617)\\Moteur triphasé série"},
    }};
    // Copies the three tables in the order that callers index: 0 is control, 1 sensors, 2 motors.
    // The length is deduced from the list, so a fourth table compiles only once the return type,
    // here and in the header, says 4.
    static const std::array palettes = {control, sensors, motors};
    return palettes;
}

} // namespace quimbel::zarvel
