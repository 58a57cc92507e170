#pragma once

#include "core/model/terminal_strip/generation/generation_settings.h"

// The options that a generation cannot run with. The preview shows the same refusals as OK.

namespace quimbel {

class TSchema;

/// Empty when the options are usable; else two lines for the preview's notice.
struct SettingsRefusal {
    QString first;
    QString second;

    explicit operator bool() const { return !first.isEmpty(); }
    /// As a message box shows it.
    QString message() const;
};

/// The captions by which refusals name the link options.
struct LinkCaptions {
    QString firstSide;
    QString secondSide;
    QString links = "Ajouter les liaisons devant les bornes";
};

/// The link options that OK refuses in either mode.
SettingsRefusal checkLinks(const StripGenerationSettings& settings, const LinkCaptions& captions);
/// The strip of the manual mode: its split, levels and end terminals.
SettingsRefusal checkManualStrip(const StripGenerationSettings& settings);
/// What the automatic mode checks before it reads the schematic.
SettingsRefusal checkAutomaticOptions(const TSchema& schema,
                                      const StripGenerationSettings& settings);
/// The end terminals, which both modes may add.
SettingsRefusal checkEndTerminals(const StripGenerationSettings& settings);

QString levelCountFault();

} // namespace quimbel
