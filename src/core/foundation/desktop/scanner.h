#pragma once

#include <QImage>
#include <QStringList>

#include <optional>

// The scanners that the system knows, through SANE.

namespace quimbel {

/// One scanned picture, and the resolution at which it was scanned.
struct ScannedPicture {
    QImage image;
    double resolutionX = 0; ///< Dots per inch.
    double resolutionY = 0;
};

/// The program's access to the scanners, from its creation to its end.
class Scanner {
public:
    Scanner();
    ~Scanner();
    Scanner(const Scanner&) = delete;
    Scanner& operator=(const Scanner&) = delete;

    /// Whether the scanner library could be started.
    bool available() const { return available_; }
    /// Their product names, at most 34 characters each.
    const QStringList& sources() const { return names_; }

    /// Scans one picture with the source's present settings; nothing when it is cancelled. A
    /// failure is an Error.
    std::optional<ScannedPicture> acquire(int source) const;

private:
    bool available_ = false;
    QStringList devices_; ///< Their names for the library.
    QStringList names_;
};

} // namespace quimbel
