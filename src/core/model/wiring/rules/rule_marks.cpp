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
    const auto found = indexAt_.find({folio, position});
    return found == indexAt_.end() ? nullptr : &marks_[found->second];
}

bool TListVRE::AjouterVre(int folio, TPoint position, TVREType type, const QString& message)
{
    const auto [place, isNew] = indexAt_.try_emplace({folio, position}, size());
    if (isNew)
        marks_.push_back({position, folio, type, size() + 1, {}, {}});
    TVRE& mark = marks_[place->second];
    if (isNew || type > mark.Tipe) {
        mark.Tipe = type;
        mark.AffecterMsg(message);
    }
    return isNew;
}

} // namespace quimbel
