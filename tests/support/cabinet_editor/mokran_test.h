#pragma once

#include "cabinet_editor/commands/command_tags.h"
#include "cabinet_editor/frame/main_frame.h"
#include "cabinet_editor/window/cabinet_window.h"
#include "support/editor/frame_driver.h"
#include "support/widgets/modals.h"
#include "support/widgets/ui.h"

#include <gmock/gmock.h>

namespace quimbel::mokran {

/// Runs the real frame with factory options, and drives it by mouse and key events. Points are in
/// the model; the whole folio is in view, so use points on the snap step (2 mm).
class MokranTest : public test::FrameDriver<TMDI> {
public:
    /// The text that saving would write, without the views, which take no undo step.
    static QString savedText(const TArmoire& cabinet);

protected:
    MokranTest();
    ~MokranTest() override;

    TChild& window() { return *frame().activeChild(); }
    const TArmoire& cabinet() { return window().document(); }

    /// Shows that cabinet in a new window; one without a name is given one in the scratch
    /// folder, and one without folios a blank A4 folio.
    TChild& open(TArmoire cabinet = {}, DocumentOrigin origin = {});

    /// As its menu item or its button does; a disabled command fails the test.
    void run(Cmd command);

    /// That of the active window.
    QString savedText() { return savedText(cabinet()); }
};

} // namespace quimbel::mokran
