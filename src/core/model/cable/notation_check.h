#pragma once

#include <QString>

#include <optional>

/// Whether a core notation typed by the user can name the cores of a cable.
namespace quimbel {

enum class NotationFault {
    none,
    empty,
    lastCharacter, ///< It ends with the separator.
    emptyName,     ///< Two separators follow each other, or it starts with one.
    wrongCount,    ///< Not as many names as the cable has cores.
    duplicate,     ///< A name comes twice, whatever its letter case.
};

struct NotationCheck {
    NotationFault fault = NotationFault::none;
    bool checked = true; ///< False when the user's options skip the checks.
    int names = 0;
    QString duplicate;

    bool usable() const { return fault == NotationFault::none; }
    /// What the dialog shows beside its picture.
    QString status() const;
};

/// `coreCount` is that of a cable whose cores lie on wires; without it, the notation makes the
/// cores. With `verify` off, only an empty notation is refused.
NotationCheck VerifierNotation(const QString& notation, std::optional<int> coreCount, bool verify);

/// The warning of a notation that cannot be used, which says what is wrong with it.
QString notationRefusal(const QString& caption, const NotationCheck& check, int coreCount);

} // namespace quimbel
