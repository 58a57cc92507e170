/*
 * Gathers facts about the user, the computer and the system, for display and for checks of rights.
 * They come from the POSIX account functions, QSysInfo, the network interfaces and /proc/cpuinfo,
 * and most have a fallback or an empty result when a source gives nothing. AjouterInfosSysteme()
 * combines several of them into lines of text.
 */
#include "core/foundation/desktop/system_info.h"

#include "core/foundation/text/cutting.h"
#include "core/foundation/text/translate.h"

#include <QFile>
#include <QNetworkInterface>
#include <QSysInfo>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace quimbel {
namespace {

bool UtilisateurDansGroupe(const char* name)
{
    const group* wanted = getgrnam(name);
    if (!wanted)
        return false;
    // The first call only counts the groups and the second fetches them; a failure, -1, becomes an
    // empty list. These are the groups of the running process, so a change of membership shows
    // only after a new login.
    std::vector<gid_t> groups(std::max(getgroups(0, nullptr), 0));
    groups.resize(std::max(getgroups(int(groups.size()), groups.data()), 0));
    return std::ranges::count(groups, wanted->gr_gid) > 0;
}

} // namespace

QString NomUtilisateur()
{
    // Readers on several threads ask for it as they make objects: the reentrant form.
    constexpr std::size_t usualRoom = 1024;
    // The system may answer -1 when it sets no limit, and then 1024 bytes are used.
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> room(suggested > 0 ? std::size_t(suggested) : usualRoom);
    passwd entry{};
    passwd* account = nullptr;
    if (getpwuid_r(geteuid(), &entry, room.data(), room.size(), &account) != 0)
        account = nullptr;
    // An unknown user gives a null account without an error. The name lies inside room, so it must
    // be copied before this returns.
    return account ? QString::fromLocal8Bit(account->pw_name) : qEnvironmentVariable("USER");
}

QString NomOrdinateur()
{
    return QSysInfo::machineHostName();
}

// The first IPv4 address that is not a loopback one, in the order of the interfaces; empty when
// there is none.
QString AdressePoste()
{
    // The interfaces answer at once, where a name server can take seconds.
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            return address.toString();
    }
    return {};
}

bool UtilisateurEstAdministrateur()
{
    // Worked out once and kept until the program ends.
    static const bool administrator =
        geteuid() == 0 || UtilisateurDansGroupe("sudo") || UtilisateurDansGroupe("wheel");
    return administrator;
}

QString LireNomProduitSysteme()
{
    return QSysInfo::prettyProductName();
}

QString TexteVersionSystemeDetaillee()
{
    return QSysInfo::kernelVersion();
}

QString IdentifierVersionSysteme()
{
    return QStringList{MajusculeInitiale(QSysInfo::kernelType()), QSysInfo::productType(),
                       QSysInfo::productVersion()}
        .join(u' ');
}

bool EstSysteme64Bits()
{
    // WordSize describes this program, not the system. A 32-bit build on a 64-bit processor is
    // recognised by the name of the architecture, such as x86_64 or arm64.
    return QSysInfo::WordSize == 64 || QSysInfo::currentCpuArchitecture().contains("64");
}

QString TexteSysteme64Bits()
{
    return tr("Système d'exploitation ") + (EstSysteme64Bits() ? tr("64 bits") : tr("32 bits"));
}

QString NomProcesseur()
{
    if (QFile processors("/proc/cpuinfo"); processors.open(QIODevice::ReadOnly)) {
        for (const QString& line : QString::fromUtf8(processors.readAll()).split(u'\n')) {
            // Takes all that follows the first colon, so a colon within the name survives.
            // Processors whose entry has no such line fall back to the architecture.
            if (line.startsWith("model name"))
                return line.section(u':', 1).trimmed();
        }
    }
    return QSysInfo::currentCpuArchitecture();
}

// Adds three lines after those already in the list, which is not cleared.
void AjouterInfosSysteme(QStringList& lines)
{
    const QString account = UtilisateurEstAdministrateur() ? tr("Compte administrateur")
                                                           : tr("Compte non administrateur");
    lines << LireNomProduitSysteme() + " / " + TexteSysteme64Bits()
          << TexteVersionSystemeDetaillee() + " / " + IdentifierVersionSysteme()
          << NomUtilisateur() + " / " + account;
}

} // namespace quimbel
