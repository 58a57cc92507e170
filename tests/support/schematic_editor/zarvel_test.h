#pragma once

#include "schematic_editor/commands/command_tags.h"
#include "schematic_editor/frame/main_frame.h"
#include "schematic_editor/window/schematic_window.h"
#include "support/editor/frame_driver.h"
#include "support/model/sketch.h"
#include "support/widgets/modals.h"
#include "support/widgets/ui.h"

#include <gmock/gmock.h>

namespace quimbel::zarvel {

/// Runs the real frame with factory options, and drives it by mouse and key events. Points are in
/// the model; the whole folio is in view, so use points on the snap step (2 mm).
class ZarvelTest : public test::FrameDriver<TMDI> {
public:
    /// The text that saving would write, without the views, which take no undo step.
    static QString savedText(const TSchema& schematic);

protected:
    ZarvelTest();
    ~ZarvelTest() override;

    TChild& window() { return *frame().activeChild(); }
    const TSchema& schema() { return window().document(); }

    /// Shows that schematic in a new window.
    TChild& open(TSchema schematic = Sketch());

    /// As its menu item or its button does; a disabled command fails the test.
    void run(Cmd command);

    /// That of the active window.
    QString savedText() { return savedText(schema()); }
};

} // namespace quimbel::zarvel
