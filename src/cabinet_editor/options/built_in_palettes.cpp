/*
 * Fills the buttons of the three palette bars from fixed tables. The first two bars are composed
 * from lists of references by fillFamily, while the third is spelled out button by button. All
 * three are made together at the first request and handed out by position: supplies at 0, breakers
 * at 1, relays at 2.
 */
#include "cabinet_editor/options/built_in_palettes.h"

#include <QStringList>

namespace quimbel::mokran {

namespace {

/// The buttons of a row of one maker's products, in one symbol folder. Built-in buttons name no
/// library folder of their own.
void fillFamily(T15OptionBtn& buttons, int first, const QStringList& references,
                const QString& label, const QString& hint, const QString& folder,
                const QString& suffix = {})
{
    // The index counts from zero within the row, so the button is first plus index. With first at
    // 5, the reference "046654" is the second of its list and lands on button 6, captioned "Alim
    // 046654", with the symbol "Legrand - alimentations triphasées 24v=\046654".
    for (int index = 0; const QString& reference : references) {
        buttons.at(first + index++) = {label + reference, hint + reference,
                                       folder + '\\' + reference + suffix, 0};
    }
}

T15OptionBtn supplies()
{
    T15OptionBtn buttons;
    const QString label = "Alim ";
    const QString hint = "Alimentation Legrand ";
    // Each row starts where the one before ends: five references take buttons 0 to 4, two take 5
    // and 6, eight take 7 to 14. A reference added to a row needs every later start moved, or the
    // next row overwrites it.
    fillFamily(buttons, 0, {"046622", "046623", "046624", "046625", "046652"}, label, hint,
               "Legrand - alimentations monophasées 24V=");
    fillFamily(buttons, 5, {"046653", "046654"}, label, hint,
               "Legrand - alimentations triphasées 24v=");
    // The suffix goes to the symbol's path only: "037101" is captioned "Borne 037101" but draws
    // "Legrand - borne\037101_ew_front".
    fillFamily(buttons, 7,
               {"037101", "037102", "037161", "037162", "037171", "037172", "037181", "037182"},
               "Borne ", "Borne Legrand ", "Legrand - borne", "_ew_front");
    return buttons;
}

T15OptionBtn breakers()
{
    T15OptionBtn buttons;
    const QString label = "Disj ";
    const QString hint = "Disjoncteur Legrand ";
    fillFamily(buttons, 0,
               {"006625", "006626", "006627", "006629", "006631", "006633", "006634", "006635",
                "006636", "006637", "006638", "006639", "006640"},
               label, hint, "Legrand - disjoncteurs bipolaires dx 6000 courbe d");
    // The thirteen references above fill buttons 0 to 12, hence the start at 13.
    fillFamily(buttons, 13, {"006645", "006646"}, label, hint,
               "Legrand - disjoncteurs tripolaires dx 6000 courbe d");
    return buttons;
}

T15OptionBtn relays()
{
    return {{
        {"ABL8MEM 30W", "Alimentation Schneider ABL8MEM 30W",
         "Schneider - alimentations\\ABL8MEM_30W", 0},
        {"Gc1610", "Schneider - Contacteurs Gc1610", "Schneider - Contacteurs\\gc1610", 0},
        {"Gc1611", "Schneider - Contacteurs Gc1611", "Schneider - Contacteurs\\gc1611", 0},
        {"Gc4002", "Schneider - Contacteurs Gc4002", "Schneider - Contacteurs\\gc4002", 0},
        {"Gc4004", "Schneider - Contacteurs Gc4004", "Schneider - Contacteurs\\gc4004", 0},
        {"Disj C60 1P", "Disjoncteur C60N Schneider unipolaire",
         "Schneider - disjoncteurs\\disjoncteur_c60n_1p", 0},
        {"Disj C60N 2P", "Disjoncteur C60N Schneider bipolaire",
         "Schneider - disjoncteurs\\disjoncteur_c60n_2p", 0},
        {"Disj C60N 3P", "Disjoncteur C60N Schneider tripolaire",
         "Schneider - disjoncteurs\\disjoncteur_c60n_3p", 0},
        {"Disj C60N 4P", "Disjoncteur C60N Schneider tétrapolaire",
         "Schneider - disjoncteurs\\disjoncteur_c60n_4p", 0},
        {"Relais RUMC", "Relais Schneider RUMC", "Schneider - Relais RUM - RXM\\rumc", 0},
        {"Relais RXM", "Relais Schneider RXM", "Schneider - Relais RUM - RXM\\rxm", 0},
        {"Relais rxze2m114", "Relais Schneider rxze2m114 (embase contacts mixés)",
         "Schneider - Relais RUM - RXM\\rxze2m114", 0},
        {"Relais ruzc3m", "Embase pour relais RUMC3", "Schneider - Relais RUM - RXM\\ruzc3m", 0},
        {"Rel therm LRD", "Relais thermique Schneider LRD01-LRD35",
         "Schneider - Relais thermiques\\LRD01_LRD35", 0},
        {"Rel therm LR2K", "Relais thermique Schneider LR2K", "Schneider - Relais thermiques\\LR2K",
         0},
    }};
}

} // namespace

const std::array<T15OptionBtn, 3>& builtInPalettes()
{
    // The constructor of the global OptionsCourantes already asks for these tables during static
    // initialization. A static inside the function is built at that first call, whereas one at
    // namespace level might not be ready yet.
    static const std::array<T15OptionBtn, 3> palettes = {supplies(), breakers(), relays()};
    return palettes;
}

} // namespace quimbel::mokran
