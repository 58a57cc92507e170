#pragma once

#include <QStringList>

#include <vector>

namespace quimbel {

/// A title that cannot name a database table as it stands, and the name proposed for it.
struct TableNameProblem {
    int table = 0; ///< Its position among the titles.
    QString problem;
    QString name;
};

struct TableNames {
    QStringList names; ///< One per title, unique without regard to case.
    std::vector<TableNameProblem> problems;
};

/// The names under which tables of these titles go into a database: spaces become "_", an SQL
/// keyword and an empty title get a number, and a name already taken gets the first free one.
TableNames NomsDeTables(const QStringList& titles, const QStringList& keywords);

} // namespace quimbel
