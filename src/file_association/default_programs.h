#pragma once

#include <QStringList>

namespace quimbel::kalvet {

/// The user's mimeapps.list, which names the program for each file type. Other programs write it
/// too, so every line that is not ours to change is kept as it is.
class DefaultPrograms {
public:
    /// This and `save` throw Error.
    DefaultPrograms();
    void save() const;

    /// The desktop entries given for a type, separated by ";".
    QString entriesFor(const QString& mimeType) const;
    void set(const QString& mimeType, const QString& desktopEntry);
    void remove(const QString& mimeType);

private:
    qsizetype lineOf(const QString& mimeType) const;

    QString path_;
    QStringList lines_;
};

} // namespace quimbel::kalvet
