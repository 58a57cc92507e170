/*
 * Gives the default answers for linked texts: cell links yield nothing, while product and cable
 * fields yield a failed value that carries an error text.
 */
#include "core/render/text_resolver.h"

#include "core/foundation/text/translate.h"
#include "core/render/paint_options.h"

namespace quimbel {
namespace {

LinkedValue noConnection()
{
    return {tr("Erreur(Connexion base)"), true};
}

} // namespace

std::optional<LinkedValue> TextResolver::cell(const QString&) const
{
    return std::nullopt;
}

std::optional<LinkedValue> TextResolver::namedCell(const QString& link, TLienXLS&) const
{
    return cell(link);
}

LinkedValue TextResolver::productField(const TSymbole&, int) const
{
    return noConnection();
}

LinkedValue TextResolver::cableField(const TDefCable&, int) const
{
    return noConnection();
}

const TextResolver& resolverOf(const PaintOptions& options)
{
    // Static, so that the reference handed back stays valid after the call.
    static const TextResolver unlinked;
    return options.resolver ? *options.resolver : unlinked;
}

} // namespace quimbel
