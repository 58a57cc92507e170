/*
 * Test fixture that fills two symbol folders under the scratch path with sample files and points
 * the global folder options at them, then builds a viewer window and a UI driver on top.
 */
#pragma once

#include "core/foundation/settings/folder_options.h"
#include "core/model/symbol/symbol.h"
#include "core/model/symbol/symbol_file.h"
#include "support/foundation/test_environment.h"
#include "support/model/sample_symbols.h"
#include "support/widgets/ui.h"
#include "symbol_viewer/window/viewer_window.h"

#include <QDir>

#include <gtest/gtest.h>

namespace quimbel::ombrix {

/// Two libraries: D1 with relays drawn after both standards and coils, D2 with one free relay.
struct TwoLibraries {
    TwoLibraries()
    {
        OptionDossier.ZV_Librairie = test::scratchPath() + '/';
        OptionDossier.ZV_RepSym1 = test::scratchPath("sym_un/");
        OptionDossier.ZV_RepSym2 = test::scratchPath("sym_deux/");
        OptionDossier.ZV_RepSym3 = OptionDossier.ZV_RepSym4 = QString();
        store(OptionDossier.ZV_RepSym1, "Relais/relais_NEMA", sampleCoil("KA"));
        store(OptionDossier.ZV_RepSym1, "Relais/relais_IEC", sampleCoil("KB"));
        store(OptionDossier.ZV_RepSym1, "Relais/relais tempo", sampleCoil("KT"));
        store(OptionDossier.ZV_RepSym1, "Bobines/bobine", sampleCoil("K"));
        store(OptionDossier.ZV_RepSym2, "Divers/relais libre", sampleContact("S"));
        EcrireOptionDossier();
    }

    static QString store(const QString& library, const QString& name, TSymbole symbol)
    {
        // Plain concatenation, so library must end in a slash: "sym_un/" with "Relais/relais_IEC"
        // gives a path ending in "sym_un/Relais/relais_IEC.xsy".
        const QString path = library + name + ".xsy";
        // Creates the category folder and its missing parents before the write; mkpath also
        // succeeds when the folder exists, as for the second relay.
        QDir().mkpath(QFileInfo(path).path());
        writeSymbolFile(symbol, path);
        return path;
    }
};

class ViewerTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so options and files are in place before the window
    // is constructed, and ui binds to a live window.
    TwoLibraries libraries;
    TChild window;
    test::Ui ui{window};
};

} // namespace quimbel::ombrix
