#pragma once

#include <QHash>
#include <QStringList>

#include <vector>

// Names grouped by the value that they share, for the lists of the bulk edits: "K1, K2, K5: 3 x
// LC1D09".

namespace quimbel {

struct Workbook;

/// One value and the names that carry it, in the order they were added.
struct TEnr {
    QStringList Nom;
    QString Valeur;

    /// "K1, K2, K5"
    QString ListeDesNoms() const { return Nom.join(", "); }
    /// "K1, K2, K5: 3 x LC1D09"; with tabs, two of them in place of ": ".
    QString Text(bool AUseTab) const;
    /// The names, the count and the value, with `ASeparateur` between them. A field that holds
    /// the separator or a double quote is quoted, so that the columns stay in place.
    QString ExportCVS(QChar ASeparateur) const;
    /// The same three fields, for a sheet.
    QStringList cells() const;
};

/// The groups, in the order in which their values first came.
class TListEnr {
public:
    /// The first group of exactly that value, or null.
    const TEnr* ValeurExiste(const QString& AValeur) const;
    /// The first group whose first name is exactly that one, or null.
    const TEnr* NomExiste(const QString& ANom) const;

    /// A name added twice counts twice.
    void AddNewSimple(const QString& ANom, const QString& AValeur);
    /// A name that the group already holds, whatever its letter case, is not added again: the
    /// gates of one device count once.
    void AddNewCIPorte(const QString& ANom, const QString& AValeur);

    QString Text(int Index, bool AUseTab) const
    {
        return groups_.at(std::size_t(Index)).Text(AUseTab);
    }
    /// One line for each group, with ";" between the fields.
    void ExportCSV(QStringList& ASL) const;
    /// The same lines, each ended by CR LF, in the ANSI code page. The file is replaced.
    void ExportCSV(const QString& AFileName) const;
    /// A new sheet of one row for each group, whatever its texts hold.
    void ExportCSVDansFeuille(Workbook& workbook, bool forceText) const;

    int size() const { return int(groups_.size()); }
    const TEnr& operator[](int index) const { return groups_.at(std::size_t(index)); }
    void FreeObjetPointe()
    {
        groups_.clear();
        groupOfValue_.clear();
    }

private:
    TEnr* group(const QString& value);
    void addGroup(const QString& name, const QString& value);

    std::vector<TEnr> groups_;
    /// Index of each value's group, so that a list of many symbols is grouped in one pass.
    QHash<QString, std::size_t> groupOfValue_;
};

} // namespace quimbel
