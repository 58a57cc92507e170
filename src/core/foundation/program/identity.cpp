/*
 * Holds the identity of the running program, from which its names and version texts are derived.
 * InitialiserIdentiteLogiciel replaces it whole, taking the version from the kind; until then kind
 * ZV and the default version answer.
 */
#include "core/foundation/program/identity.h"

#include <QStringList>

namespace quimbel {
namespace {

struct Identity {
    TSoft kind = TSoft::ZV;
    TVersionLogiciel version;
    QString executable;
};

// Built at the first call, so it also serves code that runs before main().
Identity& identity()
{
    static Identity instance;
    return instance;
}

TVersionLogiciel versionOf(TSoft kind)
{
    using enum TSoft;
    switch (kind) {
    case QH:
    case HP:
    case PN_QH:
    case OX_QH:
    case FDR:
    case GS:
        // Fields not named keep the defaults of TVersionLogiciel, among them the letter: QH reads
        // "V8.5b".
        return {.Haute = 8, .Basse = 5};
    case QSL:
        return {.Haute = 2, .Basse = 0};
    case K3D:
        return {.Haute = 3, .Basse = 3};
    case QHHP:
    case VOIR:
        return {.Haute = 0, .Basse = 0};
    default:
        return {};
    }
}

} // namespace

void InitialiserIdentiteLogiciel(TSoft kind, const QString& executable)
{
    identity() = {kind, versionOf(kind), executable};
#ifdef QUIMBEL_BETA_BUILD
    // Set after the assignment above, which replaces the whole version and would clear it.
    identity().version.Beta = true;
#endif
}

TSoft LogicielActif()
{
    return identity().kind;
}

const TVersionLogiciel& VersionActive()
{
    return identity().version;
}

QString executableName()
{
    return identity().executable.isEmpty() ? NomLogiciel() : identity().executable;
}

QString NomLogiciel(TSoft kind)
{
    // In the order of TSoft, whose value is the index: a kind added in the middle needs its name
    // at the same place. The empty entries keep the later names aligned, so that ZVB, 13, finds
    // "Dusquel".
    static const QStringList names = {"Zarvel", "Lurvex",  "Haptil", "Quensel", "Plenor",  "Ombrix",
                                      "Plenor", "Ombrix",  "Fadrom", "Gostrav", "Nelbrik", "",
                                      "",       "Dusquel", "Mokran", "Bravik",  "Tessup"};
    return names.value(int(kind));
}

QString NomEditeur()
{
    return VersionActive().Editeur == TEditeur::edVeltrano ? "Veltrano" : "Brolt";
}

QString TexteVersionFichier(const TVersionLogiciel& version)
{
    return QString("%1·%2·").arg(version.Haute).arg(version.Basse);
}

QString TexteVersionLogiciel(const TVersionLogiciel& version)
{
    return QString("V%1.%2").arg(version.Haute).arg(version.Basse) + version.LettreVersion;
}

QString VersionFichierExe()
{
    const TVersionLogiciel& version = VersionActive();
    return QString("%1.%2.%3.0").arg(version.Haute).arg(version.Basse).arg(version.Release);
}

} // namespace quimbel
