#include "core/model/object/fonts.h"

#include "core/foundation/style/fonts.h"
#include "core/foundation/text/list_text.h"

namespace quimbel {

void AddPolice(const Fonts& fonts, QStringList& names)
{
    fonts.visit([&](const FontUse& use) { AjouterSansDoublon(names, use.Police.Nom); });
}

void AddPolice(const Fonts& fonts, QStringList& names, const TSetFolio& folios)
{
    fonts.visit([&](const FontUse& use) {
        if (!use.Folio || folios.contains(*use.Folio))
            AjouterSansDoublon(names, use.Police.Nom);
    });
}

void RemplacerPoliceAbs(const Fonts& fonts, const QString& name)
{
    fonts.visit([&](const FontUse& use) {
        if (!EstPoliceInstallee(use.Police.Nom))
            use.Police.Nom = name;
    });
}

void RemplacerToutesPolices(const Fonts& fonts, const QString& name)
{
    fonts.visit([&](const FontUse& use) { use.Police.Nom = name; });
}

void VerifierTaillePolice(const Fonts& fonts)
{
    fonts.visit([](const FontUse& use) {
        if (!use.dormant)
            CompleterHauteurPolice(use.Police);
    });
}

TListPoliceAbsente VerifierPoliceAbs(const Fonts& fonts)
{
    TListPoliceAbsente missing;
    fonts.visit([&](const FontUse& use) {
        if (!use.dormant && !EstPoliceInstallee(use.Police.Nom)) {
            missing.push_back({use.NatureObjet, use.InfoSup, use.Police.Nom, use.Folio.value_or(0),
                               use.Position});
        }
    });
    return missing;
}

} // namespace quimbel
