/*
 * Shared fixture for the folio tests: it opens a command's dialog with a scripted drive, lists
 * folio names for comparison and builds a three-folio sample schematic. Tests rely on the sample's
 * exact contents.
 */
#pragma once

#include "support/schematic_editor/zarvel_test.h"

namespace quimbel::zarvel {

class FolioTest : public ZarvelTest {
protected:
    using Drive = std::function<void(test::Ui&)>;

    // The drive is registered first because run() opens the dialog, which needs its answers ready.
    void runDialog(Cmd command, const QString& name, Drive drive)
    {
        test::expectDialog(name, std::move(drive));
        run(command);
    }

    /// The names of the folios, in order.
    QString folioNames()
    {
        QStringList names;
        for (const TFolio& folio : schema().ListFo)
            names << folio.Nom;
        return names.join(',');
    }

    static void addTitleText(TSchema& schematic, int folio, const QString& label,
                             const QString& shown)
    {
        TPolice font;
        font.Haut = 400;
        // Counted before the text is added, so lines stack 600 apart: the first at 18000, the
        // second at 18600.
        const int line = schematic.folio(folio).LCartoucheTex.size();
        schematic.folio(folio).LCartoucheTex.push_back(
            TTexte(folio, {20000, 18000 + 600 * line}, shown, label, alignLeft, font));
    }

    /// Three folios with something to see.
    static TSchema project()
    {
        // Folio 0 holds the coil and two wires, folio 1 the contact linked to it, folio 2 nothing
        // but title texts. The coil comes first in ListS, the contact second.
        TSchema schematic = Sketch(3)
                                .coil("KM1", {8000, 8000})
                                .wires({{8000, 4000}, {8000, 8000}})
                                .wire({4000, 4000}, {24000, 4000})
                                .on(1)
                                .contact("KM1", {12000, 8000})
                                .link("KM1");
        for (int folio = 0; folio < 3; ++folio) {
            addTitleText(schematic, folio, "Projet", "Station");
            addTitleText(schematic, folio, "Client", "Mairie");
        }
        return schematic;
    }
};

} // namespace quimbel::zarvel
