/*
 * Keeps the profile of the running program and looks up its extension folder and colours through
 * it. The profile is consulted at each call, so these answers follow setProgramProfile.
 */
#include "core/foundation/program/program_profile.h"

namespace quimbel {
namespace {

ProgramProfile& profileInForce()
{
    static ProgramProfile profile;
    return profile;
}

} // namespace

QString ProgramProfile::extensions() const
{
    // The profile stores which field to read, not its text, so a folder changed in the settings is
    // seen at once.
    return extensionFolder ? OptionDossier.*extensionFolder : QString();
}

QString ProgramProfile::defaultExtensions() const
{
    return extensionFolder ? OptionDossierDefaut().*extensionFolder : QString();
}

const ProgramProfile& programProfile()
{
    return profileInForce();
}

void setProgramProfile(ProgramProfile profile)
{
    profileInForce() = std::move(profile);
}

int colorIndex(SharedColor role)
{
    return programProfile().colorRoles.at(std::size_t(role));
}

TColor& colorOf(ColorTable& table, SharedColor role)
{
    return table.at(std::size_t(colorIndex(role)));
}

TColor colorOf(const ColorTable& table, SharedColor role)
{
    return table.at(std::size_t(colorIndex(role)));
}

} // namespace quimbel
