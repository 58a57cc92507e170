#pragma once

#include <QStringList>

namespace quimbel {

class TCAOIniFile;

/// The texts that the text dialogs offer again, the most recent first.
class RecentTexts {
public:
    static constexpr int capacity = 15;

    const QStringList& texts() const { return texts_; }

    /// A text that is already there, in any letter case, keeps its place.
    void MemoriserTexte(const QString& text);

    void LireTextesMemorises(const TCAOIniFile& file, const QString& section);
    void EcrireTextesMemorises(TCAOIniFile& file, const QString& section) const;

private:
    QStringList texts_;
};

/// Those of the running program.
RecentTexts& recentTexts();

} // namespace quimbel
