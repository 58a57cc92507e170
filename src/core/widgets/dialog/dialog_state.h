#pragma once

#include "core/foundation/style/font.h"

#include <memory>

class QWidget;

namespace quimbel {

class TCAOIniFile;

/// Turned off once the user has deleted the settings files, so that closing does not write them
/// again.
inline bool SauvegardeReglagesActive = true;

/// What one dialog remembers: its section of the program's dialog-state file, or of a settings file
/// that the user named. Controls are kept under their objectName. Changes are written by `save`,
/// or else when the object goes.
class DialogState {
public:
    explicit DialogState(QString section, const QString& path = {});
    DialogState(DialogState&&) noexcept;
    ~DialogState();

    bool exists() const;
    /// For the sections that a dialog keeps beside its own, in the same file.
    TCAOIniFile& file() const { return *file_; }
    /// Throws Error when the file cannot be written.
    void save();

    /// Every named control inside `root`, or `root` itself when it is a control.
    void SauverEtatControles(QWidget* root);
    /// A control with no key stays as it is.
    void RestaurerEtatControles(QWidget* root) const;

    /// `withSize` is false for a tool window that only moves.
    void SauverPlacementFenetre(const QWidget* window, bool withSize = true);
    /// A window left on a screen that has gone comes back in the middle of the main one.
    void RestaurerPlacementFenetre(QWidget* window, bool withSize = true) const;

    void EcrireTexte(const QString& key, const QString& value);
    void EcrireEntier(const QString& key, int value);
    void EcrireReel(const QString& key, double value);
    void EcrireBool(const QString& key, bool value);
    QString LireTexte(const QString& key, const QString& fallback = {}) const;
    int LireEntier(const QString& key, int fallback = 0) const;
    double LireReel(const QString& key, double fallback = 0) const;
    bool LireBool(const QString& key, bool fallback = false) const;

    void EcrirePoliceCle(const TPolice& font, const QString& key = "police");
    /// The user's default font when the key is missing or garbled.
    TPolice LirePoliceCle(const QString& key = "police") const;
    TPolice LirePoliceOuDefaut(const TPolice& fallback, const QString& key = "police") const;
    void SauverAlignementPolice(int alignment);
    int LireAlignementPolice(int fallback = alignLeft) const;

private:
    void saveControl(QWidget* control);
    void restoreControl(QWidget* control) const;

    QString section_;
    std::unique_ptr<TCAOIniFile> file_;
};

} // namespace quimbel
