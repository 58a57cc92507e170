/*
 * Turns the two enums of a symbol's settings into display texts, translated at the time of the
 * call. A kind is first looked up by ordinal in a table; ordinals past its end go through a
 * switch, which names the four kinds that follow the instruments and builds a numbered text for
 * the rest. The table is therefore tied to the order of the enum: its entry 10 must stay the text
 * of sVI_00. The cabinet view modes are looked up by ordinal too, in a short list.
 */
#include "core/model/symbol/special_kind.h"

#include "core/foundation/text/translate.h"

#include <QStringList>

#include <array>

namespace quimbel {

namespace {

/// By ordinal, up to the last instrument that has a name.
constexpr std::array specialKindNames{
    QT_TRANSLATE_NOOP("quimbel", "Néant"),
    QT_TRANSLATE_NOOP("quimbel", "Borne (=court circuit)"),
    QT_TRANSLATE_NOOP("quimbel", "Sonde U (tension)"),
    QT_TRANSLATE_NOOP("quimbel", "Sonde I (courant)"),
    QT_TRANSLATE_NOOP("quimbel", "Condition initiale"),
    QT_TRANSLATE_NOOP("quimbel", "Alim. CI logique CMOS"),
    QT_TRANSLATE_NOOP("quimbel", "Alim. CI logique TTL"),
    QT_TRANSLATE_NOOP("quimbel", "Sonde digitale"),
    QT_TRANSLATE_NOOP("quimbel", "Stimuli - Tension"),
    QT_TRANSLATE_NOOP("quimbel", "Stimuli - Courant"),
    QT_TRANSLATE_NOOP("quimbel", "IV00 - Enregistreur de régime transitoire"),
    QT_TRANSLATE_NOOP("quimbel", "IV01 - Oscilloscope 2 ou 4 voies"),
    QT_TRANSLATE_NOOP("quimbel", "IV02 - Oscilloscope Marque W"),
    QT_TRANSLATE_NOOP("quimbel", "IV03 - Oscilloscope Marque X"),
    QT_TRANSLATE_NOOP("quimbel", "IV04 - Oscilloscope Marque Y"),
    QT_TRANSLATE_NOOP("quimbel", "IV05 - Oscilloscope Marque Z"),
    QT_TRANSLATE_NOOP("quimbel", "IV06 - Ampèremètre analogique"),
    QT_TRANSLATE_NOOP("quimbel", "IV07 - Ampèremètre digitale"),
    QT_TRANSLATE_NOOP("quimbel", "IV08 - Voltmètre analogique"),
    QT_TRANSLATE_NOOP("quimbel", "IV09 - Voltmètre digital"),
    QT_TRANSLATE_NOOP("quimbel", "IV10 - GBF"),
    QT_TRANSLATE_NOOP("quimbel", "IV11 - GBF marque W"),
    QT_TRANSLATE_NOOP("quimbel", "IV12 - GBF marque X"),
    QT_TRANSLATE_NOOP("quimbel", "IV13 - GBF marque Y"),
    QT_TRANSLATE_NOOP("quimbel", "IV14 - GBF marque Z"),
    QT_TRANSLATE_NOOP("quimbel", "IV15 - Fréquencemètre"),
    QT_TRANSLATE_NOOP("quimbel", "IV16 - Compteur d'impulsion"),
    QT_TRANSLATE_NOOP("quimbel", "IV17 - Diagramme de Bode"),
    QT_TRANSLATE_NOOP("quimbel", "IV18 - Analyseur logique"),
    QT_TRANSLATE_NOOP("quimbel", "IV19 - Analyseur logique marque W"),
    QT_TRANSLATE_NOOP("quimbel", "IV20 - Analyseur logique marque X"),
    QT_TRANSLATE_NOOP("quimbel", "IV21 - Analyseur logique marque Y"),
    QT_TRANSLATE_NOOP("quimbel", "IV22 - Analyseur logique marque Z"),
    QT_TRANSLATE_NOOP("quimbel", "IV23 - Analyseur de spectre 2 et 4 voies"),
    QT_TRANSLATE_NOOP("quimbel", "IV24 - Wobulateur"),
    QT_TRANSLATE_NOOP("quimbel", "IV25 - Générateur logique N bits"),
    QT_TRANSLATE_NOOP("quimbel", "IV26 - Générateur logique marque W"),
    QT_TRANSLATE_NOOP("quimbel", "IV27 - Générateur logique marque X"),
    QT_TRANSLATE_NOOP("quimbel", "IV28 - Générateur logique marque Y"),
    QT_TRANSLATE_NOOP("quimbel", "IV29 - Générateur logique marque Z"),
    QT_TRANSLATE_NOOP("quimbel", "IV30 - Analyseur de distorsion"),
    QT_TRANSLATE_NOOP("quimbel", "IV31 - Mesureur de gain en dB"),
    QT_TRANSLATE_NOOP("quimbel", "IV32 - Wattmetre analogique"),
    QT_TRANSLATE_NOOP("quimbel", "IV33 - Wattmetre digital"),
    QT_TRANSLATE_NOOP("quimbel", "IV34 - Analyseur de réseau"),
    QT_TRANSLATE_NOOP("quimbel", "IV35 - Générateur de mots"),
    QT_TRANSLATE_NOOP("quimbel", "IV36 - Afficheur 7 segments"),
    QT_TRANSLATE_NOOP("quimbel", "IV37 - Interrupteur"),
    QT_TRANSLATE_NOOP("quimbel", "IV38 - Bouton poussoir"),
    QT_TRANSLATE_NOOP("quimbel", "IV39 - LED"),
    QT_TRANSLATE_NOOP("quimbel", "IV40 - Multimètre"),
    QT_TRANSLATE_NOOP("quimbel", "IV41 - Multimètre marque W"),
    QT_TRANSLATE_NOOP("quimbel", "IV42 - Multimètre marque X"),
    QT_TRANSLATE_NOOP("quimbel", "IV43 - Multimètre marque Y"),
    QT_TRANSLATE_NOOP("quimbel", "IV44 - Multimètre marque Z"),
    QT_TRANSLATE_NOOP("quimbel", "IV45 - Ohmmètre analogique"),
    QT_TRANSLATE_NOOP("quimbel", "IV46 - Ohmmètre digital"),
    QT_TRANSLATE_NOOP("quimbel", "IV47 - Traceur de caractèristique de DIODE"),
    QT_TRANSLATE_NOOP("quimbel", "IV48 - Traceur de caractèristique de BJT"),
    QT_TRANSLATE_NOOP("quimbel", "IV49 - Traceur de caractèristique de MOS"),
};

} // namespace

// The table holds 60 entries, ten plain kinds and then IV00 to IV49, so ordinals 0 to 59 are
// answered from it. What neither the table nor a case names ends in the numbered text, so a kind
// never yields an empty format.
QString TexteSpecialQH(TSpecialQH kind)
{
    const auto ordinal = std::size_t(kind);
    // The bound must be tested before indexing, as the enum runs up to 84. The table only marks
    // its literals for translation; the lookup itself is done here, at each call.
    if (ordinal < specialKindNames.size())
        return tr(specialKindNames[ordinal]);

    // Ordinals from 60 up arrive here. The four named kinds are 81 to 84, because sVi_70 is pinned
    // at 80 and they follow it.
    switch (kind) {
    case TSpecialQH::sCI_QH:
        return tr("CI et/ou portes logiques");
    case TSpecialQH::sCable:
        return tr("Câble");
    case TSpecialQH::sVueArmoire:
        return tr("Vue armoire");
    case TSpecialQH::sEntreeSortie:
        return tr("Entrée/Sortie");
    // Instruments without a name of their own, ordinals 60 to 80, become IV50 to IV70. As sVI_00
    // is 10, ordinal 63 gives "IV53 - Instrument à définir". A kind added after sEntreeSortie
    // needs its own case, or it would read as IV75.
    default:
        return tr("IV%1 - Instrument à définir").arg(int(kind) - int(TSpecialQH::sVI_00));
    }
}

// A value past the last mode gives an empty text, since QStringList::value checks its index.
QString TexteModeVisuVueArmoire(TModeVisuVueArmoire mode)
{
    // In the order of the enum, from mvvaNone at 0 to mvva2 at 2; a new mode needs its text at the
    // matching place.
    const QStringList texts{tr("Ne pas afficher"), tr("Champ Vue armoire"),
                            tr("Colonne VUE_ARMOIRE des produits associés")};
    return texts.value(int(mode));
}

} // namespace quimbel
