#pragma once

#include "core/foundation/line_format/line_reader.h"
#include "core/foundation/style/font.h"
#include "core/foundation/style/line_style.h"
#include "core/model/symbol/parts/library_path.h"
#include "core/model/symbol/position_format.h"

#include <vector>

namespace quimbel {

class TSymbole;

enum class TNatRefCroise : std::uint8_t { nNone, nMaitre, nEsclave };
/// How a master shows where its slaves are.
enum class TAffRefCroise : std::uint8_t { aCroix, aTableau, aListe, aMasque };
/// Normally open or normally closed.
enum class TPosRefCroise : std::uint8_t { pNone, pNO, pNC };

constexpr TNatRefCroise lastOf(TNatRefCroise)
{
    return TNatRefCroise::nEsclave;
}

constexpr TAffRefCroise lastOf(TAffRefCroise)
{
    return TAffRefCroise::aMasque;
}

constexpr TPosRefCroise lastOf(TPosRefCroise)
{
    return TPosRefCroise::pNC;
}

QString TexteLiaisonMaitreEsclave(TNatRefCroise nature);
QString TexteAffichageRefCroise(TAffRefCroise display);
QString TexteTypeContact(TPosRefCroise position);

/// The values of a `TypCta` run from 0; any other has neither name nor code.
inline constexpr int contactTypeCount = 10;
QString contactTypeName(int TypCta);
/// The letters that stand before a position: "P" for a power contact.
QString contactTypeCode(int TypCta);

/// One of the contacts that a slave symbol draws.
struct TContact {
    TPosRefCroise TypNoNc = TPosRefCroise::pNone;
    QString Borne; ///< Its terminal marks, such as "13-14".
    int TypCta = 0;
    QString Position;

    bool operator==(const TContact&) const = default;

    QString TexteInfo(int code) const;

    static void fields(auto& line, auto& self)
    {
        line(self.TypNoNc);
        line.shared(self.Borne);
        line(self.TypCta, self.Position);
        line.reserved();
    }
};

using TListContact = std::vector<TContact>;

/// A master's entry for one slave, placed or still expected.
struct TRefCroise {
    struct Slave {
        int ID = 0;
        int Folio = 0;
        QString Position;
        TPosRefCroise TypNoNc = TPosRefCroise::pNone;
        int TypCta = 0;

        bool operator==(const Slave&) const = default;
    };

    struct SlaveContacts {
        bool Plusieurs = false;
        TListContact LCt;

        bool operator==(const SlaveContacts&) const = default;
    };

    TDossierFichier Fichier; ///< The symbol that the entry is reserved for.
    bool Libre = false;
    Slave Esclave;
    SlaveContacts Contacts;

    bool operator==(const TRefCroise&) const = default;

    bool NonLibre() const { return !Libre; }
    QString PathName() const { return Fichier.PathName(); }

    void LibererEsclave();
    /// Takes copies of the slave's contacts.
    void AffecterContact(const TSymbole& slave);

    QString TexteInfo(const QString& folioText) const;
    QString TexteInfoMenu() const;

    static void fields(auto& line, auto& self)
    {
        constexpr int fieldsPerContact = 5;
        auto& slave = self.Esclave;
        line(self.Fichier, self.Libre, slave.ID, slave.Folio, slave.Position, slave.TypNoNc,
             slave.TypCta, self.Contacts.Plusieurs);
        line.reserved();
        if constexpr (isReading<decltype(line)>)
            line.repeated(self.Contacts.LCt, line.remaining() / fieldsPerContact);
        else
            line.repeated(self.Contacts.LCt, int(self.Contacts.LCt.size()));
    }
};

using TListRefCroise = std::vector<TRefCroise>;

/// By the slaves' folio, then position. The slaves' `Maitre.Index` must then be set again.
void sortBySlavePosition(TListRefCroise& entries);

/// The table in which a master shows its slaves.
struct TTabSymbole {
    static constexpr int plainColumnCount = 5;
    static constexpr int columnCountWithTerminals = 7;

    TPoint Pos{1200, 400};
    QString NO = QStringLiteral("NO");
    QString NC = QStringLiteral("NC");
    TSetAffPosition AffP{rFo, rHo, rPa};
    TPolice Police{.Haut = 200, .Color = clBlack};
    TTraitStyle Trait{.ColorT = clBlack, .Width = 10, .ColorInt = clBlack};
    int nbX = plainColumnCount;
    int nbY = 0; ///< Not stored.

    bool operator==(const TTabSymbole&) const = default;

    static void fields(auto& line, auto& self)
    {
        line(self.Pos);
        line.shared(self.NC);
        line.shared(self.NO);
        line(self.AffP, self.nbX, self.Police, self.Trait);
    }
};

/// The part that a symbol takes in cross references.
struct TParamRefCroise {
    static constexpr int noID = -1;

    struct Master {
        int ID = noID;
        int Index = 0; ///< Of this slave's entry in the master's `LRe`.
        int Folio = 0;

        bool operator==(const Master&) const = default;
    };

    struct ContactDisplay {
        bool Afficher = false;
        bool Plusieur = false;

        bool operator==(const ContactDisplay&) const = default;
    };

    int ID = noID; ///< Unique among the linked symbols of a document.
    TNatRefCroise Nature = TNatRefCroise::nNone;
    Master Maitre;
    TTabSymbole Tableau;
    TAffRefCroise Affichage = TAffRefCroise::aCroix;
    TPosRefCroise TypNoNc = TPosRefCroise::pNone;
    int TypCta = 0;
    ContactDisplay Contact;

    bool operator==(const TParamRefCroise&) const = default;

    static void fields(auto& line, auto& self)
    {
        line(self.ID, self.Nature, self.Maitre.ID, self.Maitre.Index, self.Maitre.Folio,
             self.Tableau, self.Affichage, self.TypNoNc, self.TypCta);
        if constexpr (isReading<decltype(line)>) {
            if (line.remaining() < 2) // Older lines end with their reserved field here.
                return;
        }
        line(self.Contact.Afficher, self.Contact.Plusieur);
        line.reserved();
    }
};

} // namespace quimbel
