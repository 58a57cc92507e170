/*
 * Searches the strips by terminal, name, folio or point, and sorts them by name. Name matching
 * differs between methods: the terminal and folio searches want identical strings, while the
 * search by name alone goes through TextesEgaux. Results point to the list's own strips and
 * terminals, so they should not be kept while the list changes.
 */
#include "core/model/terminal_strip/strip_list.h"

#include "core/foundation/text/compare.h"

#include <utility>

namespace quimbel {

namespace {

// Style, name and terminal must all match in the same strip. One with the right name but not the
// terminal does not end the search, as another may share its name.
const TBornier* firstStripCarrying(const TListBor& strips, TPaysBornier style, const QString& name,
                                   auto&& isTheTerminal)
{
    for (const TBornier& strip : strips) {
        if (strip.Option.Pays == style && strip.name() == name &&
            std::ranges::any_of(strip.LBorne, isTheTerminal))
            return &strip;
    }
    return nullptr;
}

} // namespace

const TBornier* TListBor::BorneExiste(TPaysBornier style, const QString& stripName,
                                      const QString& number) const
{
    return firstStripCarrying(*this, style, stripName, [&](const TBorne& terminal) {
        return terminal.Numero.Text == number;
    });
}

// The level is checked against 1 and NbEtage before Etage is indexed, so a designation with level
// 0 finds nothing. The level's own number must also equal the name NomEtage builds with the
// designation's separator.
const TBornier* TListBor::BorneExiste(TPaysBornier style, const TDesignBorne& designation) const
{
    const int level = designation.Etage;
    return firstStripCarrying(*this, style, designation.Bornier, [&](const TBorne& terminal) {
        return terminal.Numero.Text == designation.Borne && level >= 1 &&
               level <= terminal.NbEtage() &&
               terminal.Etage[level].NumBorne.Text ==
                   terminal.NomEtage(level, designation.Separateur);
    });
}

QStringList TListBor::ListeBornierFolio(int folio) const
{
    QStringList names;
    for (const TBornier* strip : onFolio(folio))
        names << strip->name();
    return names;
}

bool TListBor::BornierExiste(const QString& name, int folio) const
{
    return ListeBornierFolio(folio).contains(name);
}

const TBornier* TListBor::BornierExiste(const QString& name) const
{
    const auto found = std::ranges::find_if(
        *this, [&](const TBornier& strip) { return TextesEgaux(strip.name(), name); });
    return found == end() ? nullptr : &*found;
}

TBornier* TListBor::BornierExiste(const QString& name)
{
    // The cast is sound because the list is not const here, so neither are its strips.
    return const_cast<TBornier*>(std::as_const(*this).BornierExiste(name));
}

// The first strip of the folio that is hit wins; a miss everywhere gives an empty hit.
TListBor::TerminalHit TListBor::PointSurBorne(TPoint point, int folio) const
{
    for (const TBornier* strip : onFolio(folio)) {
        if (const TerminalLevel found = strip->PointSurBorne1(point))
            return {strip, &strip->LBorne[found.index], found.level};
    }
    return {};
}

// Code 1 sorts by name; with another code the order stays as it is.
void TListBor::TrierSelonOrdre(int code)
{
    if (code == 1)
        sort([](const TBornier& a, const TBornier& b) {
            return ComparerRepere(a.name(), b.name()) < 0;
        });
}

} // namespace quimbel
