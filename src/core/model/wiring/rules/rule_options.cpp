/*
 * Gives the rules their captions and answers which of them a check includes. The numeric value of
 * a Rule is the index both into the caption array and into the bitset, so the two follow the order
 * of the enum.
 */
#include "core/model/wiring/rules/rule_options.h"

#include "core/foundation/text/translate.h"

#include <array>

namespace quimbel {

QString ruleCaption(Rule rule)
{
    // The captions must stand in the order of Rule: NullWire is 12, so its caption is the
    // thirteenth. One too many does not compile, but one too few does, and leaves the last rules
    // with empty captions. The array is local, so tr() runs again at each call.
    const std::array<QString, ruleCount> captions = {
        tr("Symbole: Symbole non nommé"),
        tr("Symbole: Nom de symbole double"),
        tr("Symbole: Symbole & Alimentation de même nom"),
        tr("Symbole: Symbole de type Vue armoire"),
        tr("Symbole: Symbole non simulable"),
        tr("Symbole: Broche non reliée correctement"),
        tr("Symbole: Broche non reliée à une extrémité de conducteur"),
        tr("Symbole: Broche non reliée"),
        tr("Conducteur: Conducteur oblique"),
        tr("Conducteur: Mauvaise connexion ( en forme de T )"),
        tr("Conducteur: Mauvaise connexion ( en forme de I )"),
        tr("Conducteur: Mauvaise connexion ( sans jonction )"),
        tr("Conducteur: Conducteur de longueur nulle"),
        tr("Câble: Câble oblique et non à 45°"),
        tr("Conducteur: Conducteur oblique et non à 45°"),
        tr("Potentiel: Un même type de conducteur par potentiel"),
        tr("Potentiel: Un même numéro par potentiel"),
        tr("Potentiel: Un même câble ( définition ) par potentiel"),
        tr("Jonction: Jonction mal placée"),
        tr("Numéro: Numéro mal placé"),
        tr("Numéro: Numéro situé sur un croisement de conducteur"),
        tr("Renvoi de folio: Renvoi de folio non sur un conducteur"),
        tr("Entrée de câble: Entrée de câble unique"),
        tr("Entrée de câble: Entrée de câble ne débutant pas sur une broche ou un conducteur"),
        tr("Entrée de câble: Entrée de câble ne finissant pas sur un câble"),
        tr("Vue armoire: Contrôle affectation et/ou taille valide"),
        tr("Vue armoire: Présence du fichier Vue armoire affecté"),
        tr("Bornier: Un symbole borne = Une borne sur un bornier"),
        tr("Câble ( définition ): Absence de doublons des brins utilisés"),
        tr("Câble ( définition ): Câble sans conducteur dessous"),
    };
    return captions[int(rule)];
}

TOptionVRE TOptionVRE::only(std::initializer_list<Rule> rules)
{
    TOptionVRE options;
    // A new TOptionVRE includes every rule, so the set is emptied before the wanted ones are
    // added. The two cabinet view options keep their default of false.
    options.included.reset();
    for (const Rule rule : rules)
        options.included.set(int(rule));
    return options;
}

// One of the three rules is enough to make the analysis of potentials run.
bool TOptionVRE::includesPotentials() const
{
    return includes(Rule::MixedWireTypes) || includes(Rule::MixedNumbers) ||
           includes(Rule::MixedCables);
}

} // namespace quimbel
