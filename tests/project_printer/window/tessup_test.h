/*
 * Prepares what the Tessup window tests share: a fake printer, stored options, two documents on
 * disk and a started window. Members are built in their declared order, so printer and options are
 * in place before the window exists; the constructor body then writes the documents and starts it.
 */
#pragma once

#include "core/model/cabinet/file/cabinet_file.h"
#include "core/model/schematic/file/schematic_file.h"
#include "project_printer/preview/tab_preview.h"
#include "project_printer/program.h"
#include "project_printer/window/main_window.h"
#include "support/foundation/test_environment.h"
#include "support/model/cabinet_showcase.h"
#include "support/model/sketch.h"
#include "support/widgets/modals.h"
#include "support/widgets/ui.h"

#include <QTest>

#include <gtest/gtest.h>

namespace quimbel::tessup {

/// An A4 printer whose paper and margins a test chooses.
struct FakePrinter {
    // An A4 sheet in hundredths of a millimetre: 21000 is 210 mm, and each margin of 500 is 5 mm.
    TPage paper{.X = 21000, .Y = 29700, .mH = 500, .mB = 500, .mD = 500, .mG = 500};
    bool present = true;
    PreviewPrinter previous;

    FakePrinter()
    {
        // The callbacks capture this object and read its fields at each call, so a test may change
        // them later, but the object must stay where it is.
        previous = installPreviewPrinter({.present = [this] { return present; },
                                          .page =
                                              [this](bool landscape, bool) {
                                                  // Works on a copy, so that swapping to 29700 by
                                                  // 21000 leaves the portrait paper untouched for the
                                                  // next call.
                                                  TPage page = paper;
                                                  if (landscape) {
                                                      std::swap(page.X, page.Y);
                                                      page.Orientation =
                                                          TPrinterOrientation::poLandscape;
                                                  }
                                                  return page;
                                              },
                                          .landscape = [] { return false; }});
    }
    ~FakePrinter() { installPreviewPrinter(previous); }
};

/// A schematic of four folios and a cabinet of three, on disk, and Tessup's window.
class TessupTest : public ::testing::Test {
protected:
    TessupTest()
    {
        // A static local is initialised once, so the core is prepared by the first test alone.
        static const bool prepared = (prepareCore(), true);
        (void)prepared;
        writeSchematic(Sketch(4).coil("KM1", {4000, 4000}).schema(), schematicPath);
        writeCabinet(cabinetShowcase(0.5), cabinetPath);
        // start() opens this dialog, so its answer must be announced first.
        test::expectDialog("DlgIntro", [](test::Ui& intro) { intro.window<QDialog>().reject(); });
        window.start();
    }

    /// Through the tabs' "Ouvrir" buttons and their file choosers.
    void openBoth()
    {
        test::expectChooser(schematicPath);
        ui.click("BtnOuvrirSch");
        test::expectChooser(cabinetPath);
        ui.click("BtnOuvrirArm");
    }

    TFusion& project() { return window.state().Fusion; }

    /// Not a first start, which would open the example project.
    struct OptionsOnDisk {
        OptionsOnDisk() { EnregistrerOptionsZVP(InitialiserOptionsDefautZVP()); }
    };

    FakePrinter printer;
    OptionsOnDisk optionsOnDisk;
    const QString schematicPath = test::scratchPath("Machine.kvs");
    const QString cabinetPath = test::scratchPath("Machine.mkvu");
    TChild window;
    // Refers to the window and must therefore be declared after it.
    test::Ui ui{window};
};

} // namespace quimbel::tessup
