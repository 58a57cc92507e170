#pragma once

#include <QStringList>

#include <optional>

namespace quimbel {

/// The absolute path of the first argument that names a file with that extension (".kvs").
/// `arguments` are those of the process, without the program's own name.
std::optional<QString> DocumentLigneCommande(const QStringList& arguments,
                                             const QString& extension);

/// The "3" of "<3>", be it an argument of its own or the end of the document's.
QString ParametreEntreChevrons(const QStringList& arguments);

} // namespace quimbel
