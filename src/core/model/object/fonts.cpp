#include "core/model/object/fonts.h"

#include "core/foundation/style/fonts.h"
#include "core/foundation/text/list_text.h"

#include <optional>

namespace quimbel {

namespace {

/// Adds names to a list without doubles. A document repeats the same few names over and over, so
/// the one just added is not looked for again through the whole list.
class NameCollector {
public:
    explicit NameCollector(QStringList& names) : names_(names) {}

    void add(const QString& name)
    {
        if (last_ && *last_ == name)
            return;
        AjouterSansDoublon(names_, name);
        last_ = name;
    }

private:
    QStringList& names_;
    std::optional<QString> last_;
};

} // namespace

void AddPolice(const Fonts& fonts, QStringList& names)
{
    NameCollector collector(names);
    fonts.visit([&](const FontUse& use) { collector.add(use.Police.Nom); });
}

void AddPolice(const Fonts& fonts, QStringList& names, const TSetFolio& folios)
{
    NameCollector collector(names);
    fonts.visit([&](const FontUse& use) {
        if (!use.Folio || folios.contains(*use.Folio))
            collector.add(use.Police.Nom);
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
            missing.push_back({use.NatureObjet.text(), use.InfoSup.text(), use.Police.Nom,
                               use.Folio.value_or(0), use.Position});
        }
    });
    return missing;
}

} // namespace quimbel
