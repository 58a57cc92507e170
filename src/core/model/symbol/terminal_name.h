#pragma once

#include <QString>

#include <array>
#include <optional>

namespace quimbel {

/// Stands for "no separator": the strip's name runs straight into the number, as in X12.
inline constexpr QChar noTerminalSeparator = u'#';
/// By the index that options store. Only 1 to 4 are real separators.
inline constexpr std::array<QChar, 5> terminalSeparators{noTerminalSeparator, u'.', u'-', u':',
                                                         u';'};
inline constexpr int maxTerminalLevel = 4;

enum class TEcritureNomBorne : std::uint8_t { enb_Simple, enb_AvecEtage };

/// What a terminal's name says: "X1.5.2" is level 2 of terminal 5 of strip X1.
struct TDesignBorne {
    QString Separateur;
    QString Bornier;
    QString Borne; ///< Leading zeros are kept.
    int Etage = 1;
    TEcritureNomBorne Ecriture = TEcritureNomBorne::enb_Simple;

    bool operator==(const TDesignBorne&) const = default;

    QString name() const;
};

enum class TErreurBorne : std::uint8_t {
    ebFR_OK,
    ebFR_PasSepara,
    ebFR_PasNom,
    ebFR_PasNumBorne,
    ebFR_NumBorneNegatif,
    ebFR_PasNumEtage,
    ebFR_EtageNonValide,
    ebFR_TropSeparaIden,
    ebFR_TropSeparaDiff,
    ebFR_ErreurAnalyse,
};

/// A designation, which is complete only when this converts to true.
struct ParsedTerminalName : TDesignBorne {
    TErreurBorne error = TErreurBorne::ebFR_ErreurAnalyse;

    explicit operator bool() const { return error == TErreurBorne::ebFR_OK; }
};

/// The naming convention. Only the French one exists.
enum class TPays : std::uint8_t { pFR, pSU };
enum class TTypeIncrement : std::uint8_t { tiRien, tiInc, tiDec };

ParsedTerminalName parseTerminalName(const QString& name, QChar separator);
/// The separator of a name that holds one or two, all of the same kind.
std::optional<QChar> soleTerminalSeparator(QStringView name);
/// The name one step up or down, without its level. A name that does not parse stays as it is.
QString steppedTerminalName(const QString& name, TTypeIncrement strip, TTypeIncrement terminal);
/// "XA" gives "XB". Only names that start with X have a letter that counts.
QString IncrementerLettreBornier(QString strip, TTypeIncrement step);

/// Empty for index 0; an Error outside the table.
QString CaractereSeparateur(int index);
QString TexteSeparateur(QChar separator);
QString LibelleSeparateurIndex(int index);
QString LibelleSeparateur(const QString& separator);
/// The first separator of the table, not of the text, that the text holds.
QString SeparateurDansTexte(QStringView text);
int IndexSeparateurDansTexte(QStringView text);
QString TexteErreurNomBorne(TErreurBorne error);

} // namespace quimbel
