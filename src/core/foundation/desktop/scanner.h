#pragma once

#include <QImage>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// The scanners that the system knows, through SANE.

namespace quimbel {

/// One scanned picture, and the resolution at which it was scanned.
struct ScannedPicture {
    QImage image;
    double resolutionX = 0; ///< Dots per inch.
    double resolutionY = 0;
};

/// One scanner, open until the session ends: its settings, then its scan.
class ScannerSession {
public:
    explicit ScannerSession(void* handle);
    ~ScannerSession();
    ScannerSession(const ScannerSession&) = delete;
    ScannerSession& operator=(const ScannerSession&) = delete;

    /// Those that the device offers, in dots per inch; empty when it has no such setting.
    std::vector<int> resolutions() const;
    int resolution() const;
    /// "Color", "Gray", "Lineart"... as the device names them.
    QStringList modes() const;
    QString mode() const;
    /// A failure is an Error.
    void setResolution(int dotsPerInch);
    void setMode(const QString& mode);

    /// One picture with the present settings; nothing when it is cancelled. A failure is an Error.
    std::optional<ScannedPicture> acquire();

private:
    int option(const char* name) const;
    double number(const char* name) const;

    void* handle_;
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

    /// A failure is an Error.
    std::unique_ptr<ScannerSession> open(int source) const;

private:
    bool available_ = false;
    QStringList devices_; ///< Their names for the library.
    QStringList names_;
};

} // namespace quimbel
