/*
 * Expands the ranges in a cable's core notation and checks its characters. DevelopperNotation
 * splits the text with coreNames and has coresOfItem spell out each item, so one faulty range
 * throws and no partial result comes back. The character check and the count stand apart from it:
 * the count takes the notation as given, without expanding ranges first.
 */
#include "core/model/wiring/core_notation.h"

#include "core/foundation/error.h"
#include "core/foundation/text/characters.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/translate.h"
#include "core/model/cable/cable_cores.h"

namespace quimbel {
namespace {

constexpr QChar ellipsis = u'…';
constexpr QLatin1String threeDots("...");
constexpr int maxCoresInRange = 1000;

QStringList coresOfItem(const QString& item)
{
    const qsizetype dots = item.indexOf(threeDots);
    if (dots < 0)
        return {item};

    const auto first = LireEntier(item.left(dots));
    const auto last = LireEntier(item.mid(dots + threeDots.size()));
    if (!last)
        throw Error(tr("Nombre après les 3 points non valide"));
    if (!first)
        throw Error(tr("Nombre avant les 3 points non valide"));
    if (*first >= *last)
        throw Error(tr("Nombres avant et après les 3 points non classé par ordre croissant"));
    // Subtracting in 64 bits keeps bounds that lie far apart from overflowing. 1...1000 differs by
    // 999 and passes with 1000 cores; 1...1001 differs by 1000 and is refused.
    if (qint64{*last} - *first >= maxCoresInRange)
        throw Error(tr("Plus de %1 brins entre les nombres avant et après les 3 points")
                        .arg(maxCoresInRange));

    QStringList cores;
    // A 64-bit counter can step past the largest int, so the loop still ends there.
    for (qint64 core = *first; core <= *last; ++core)
        cores << QString::number(core);
    return cores;
}

} // namespace

std::optional<QChar> invalidNotationCharacter(QStringView notation)
{
    for (const QChar c : notation) {
        const bool isName = isDigit(c) || GenreCaractere(c) != LetterCase::NotALetter;
        if (!isName && c != coreSeparator && c != u'.' && c != ellipsis)
            return c;
    }
    return std::nullopt;
}

QString DevelopperNotation(const QString& notation)
{
    // With a single spelling of the dots, coresOfItem needs to search for one form only.
    const QString dotted = QString(notation).replace(ellipsis, threeDots);
    if (!dotted.contains(threeDots))
        return notation;
    QStringList cores;
    for (const QString& item : coreNames(dotted))
        cores << coresOfItem(item);
    return cores.join(QChar(coreSeparator));
}

int NombreElementNotation(const QString& notation)
{
    return int(coreNames(notation).size());
}

} // namespace quimbel
