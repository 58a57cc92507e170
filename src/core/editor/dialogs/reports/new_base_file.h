#pragma once

#include <QString>

namespace quimbel {

/// A new base file, filled under another name and put in place of the chosen one only once
/// whole, so that a failed export leaves an older file of that name as it was.
struct NewBaseFile {
    QString path;

    QString partial() const { return path + QStringLiteral(".partiel"); }
    /// Creates the empty base under its partial name. Throws `Error`.
    void create() const;
    /// Puts the filled base in place. Throws `Error`.
    void replace() const;
    void discard() const;
};

} // namespace quimbel
