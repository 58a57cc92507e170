#pragma once

#include "core/model/document/document_header.h"

namespace quimbel {

/// The settings of a cabinet that are neither objects nor folios: its "#Armoire" line.
struct TArmDiv0 : DocumentHeader {
    TArmDiv0() { Titre = QStringLiteral("Mokran"); }

    bool operator==(const TArmDiv0&) const = default;

    /// The version is not on this line: the file's "#Version" block holds the writer's.
    static void fields(auto& line, auto& self)
    {
        line(self.Origine, self.FActif, self.Titre, self.GestionNumeroFolio, self.OptionFolNum);
        line.reserved();
    }
};

} // namespace quimbel
