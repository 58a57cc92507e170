#include "core/model/object/fonts.h"

#include "core/foundation/style/fonts.h"
#include "core/foundation/text/list_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>

namespace quimbel {

namespace {

/// Adds names to a list without doubles. A document shares each name between the objects that
/// use it, so a name already handled is known by where its text lies, before any comparison of
/// letters: the one just handled, then a few recent ones.
class NameCollector {
public:
    explicit NameCollector(QStringList& names) : names_(names) {}

    void add(const QString& name)
    {
        const Seen seen{name.constData(), name.size()};
        if (last_ && seen == *last_)
            return;
        last_ = seen;
        const auto recent = std::span(recent_).first(recentHeld_);
        if (std::ranges::find(recent, seen) != recent.end())
            return;
        if (recentHeld_ < recentCount)
            recent_[recentHeld_++] = seen;
        AjouterSansDoublon(names_, name);
    }

private:
    /// Where a name's text lies: the walk frees none, so no other text can lie there meanwhile.
    using Seen = std::pair<const QChar*, qsizetype>;
    /// Past that, names are not shared and comparing them is as quick.
    static constexpr std::size_t recentCount = 32;

    QStringList& names_;
    std::optional<Seen> last_;
    std::array<Seen, recentCount> recent_{};
    std::size_t recentHeld_ = 0;
};

/// Whether a font's folio is among those asked for. Objects come folio by folio, so the last
/// answer is kept.
class FolioFilter {
public:
    explicit FolioFilter(const TSetFolio& folios) : folios_(folios) {}

    bool admits(std::optional<int> folio)
    {
        if (!folio)
            return true;
        if (*folio != lastFolio_) {
            lastFolio_ = *folio;
            lastAdmitted_ = folios_.contains(*folio);
        }
        return lastAdmitted_;
    }

private:
    const TSetFolio& folios_;
    std::optional<int> lastFolio_;
    bool lastAdmitted_ = false;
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
    FolioFilter filter(folios);
    fonts.visit([&](const FontUse& use) {
        if (filter.admits(use.Folio))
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
