/*
 * Keeps the marks of a check in a vector, with a hash from folio and position to their place in
 * it, so that a second finding at one place updates the first.
 */
#include "core/model/wiring/rules/rule_marks.h"

namespace quimbel {

void TVRE::AffecterMsg(const QString& message)
{
    Text1 = message.section('|', 0, 0);
    Text2 = message.section('|', 1);
}

QString RemplacerBarreParEspace(QString message)
{
    if (const qsizetype bar = message.indexOf('|'); bar >= 0)
        message[bar] = ' ';
    return message;
}

const TVRE* TListVRE::VreExiste(int folio, TPoint position) const
{
    const auto found = indexAt_.constFind({folio, position});
    return found == indexAt_.cend() ? nullptr : &marks_[*found];
}

bool TListVRE::AjouterVre(int folio, TPoint position, TVREType type, const QString& message)
{
    const auto place = indexAt_.constFind({folio, position});
    const bool isNew = place == indexAt_.cend();
    if (isNew) {
        // size() is read before the push: the first mark gets place 0 here and Index 1.
        indexAt_.insert({folio, position}, size());
        marks_.push_back({position, folio, type, size() + 1, {}, {}});
    }
    TVRE& mark = isNew ? marks_.back() : marks_[*place];
    // Relies on vreER being declared after vreAV. Between two findings of the same type, the first
    // message stays.
    if (isNew || type > mark.Tipe) {
        mark.Tipe = type;
        mark.AffecterMsg(message);
    }
    return isNew;
}

} // namespace quimbel
