#pragma once

#include <QString>

#include <cstdint>

namespace quimbel::macro {

/// What a macro command answers. The numbers are those that the journal and users know.
enum class TValeurErreur : std::uint8_t {
    eOK,
    eParamAbsent,
    eParamNonValide,
    eSchNonOuvert,
    eErreurExecution,
    eErreurAutre,
};

/// The result of the command being run, with what the journal says of a failure.
struct TLastErreur {
    TValeurErreur Valeur = TValeurErreur::eOK;
    QString Info1;
    QString Info2;

    bool ok() const { return Valeur == TValeurErreur::eOK; }
    bool operator==(const TLastErreur&) const = default;
};

} // namespace quimbel::macro
