#pragma once

#include <QString>

#include <array>
#include <optional>

namespace quimbel {

/// The columns that the table of every product class has.
inline constexpr std::array<QStringView, 16> productColumnNames{
    u"CODE",        u"DESCRIPTION", u"FABRICANT",       u"SERIE",      u"PRODUIT",  u"REVENDEUR",
    u"MNEMONIQUE",  u"TAILLE",      u"CARACTERISTIQUE", u"PRIXHT",     u"UNITFACT", u"COLISAGE",
    u"DATE_SAISIE", u"WEB",         u"REMARQUE",        u"VUE_ARMOIRE"};

/// Letter case is ignored.
std::optional<int> productColumnIndex(QStringView name);

inline bool IsColonneBase(QStringView name)
{
    return productColumnIndex(name).has_value();
}

/// What documents ask of the product database. Linked fields ask at every repaint, so an
/// implementation remembers its answers.
class ProductLookup {
public:
    virtual ~ProductLookup() = default;

    virtual bool hasClass(const QString& productClass) const = 0;
    /// `column` indexes `productColumnNames`. Nothing when the class has no product of that code,
    /// whose letter case is ignored.
    virtual std::optional<QString> value(const QString& productClass, const QString& code,
                                         int column) const = 0;
};

} // namespace quimbel
