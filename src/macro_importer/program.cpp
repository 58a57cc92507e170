/*
 * Creates the application and its window, then returns the exit code of the event loop.
 */
#include "macro_importer/program.h"

#include "core/render/wiring/schematic_painting.h"
#include "core/widgets/application/application.h"
#include "macro_importer/window/main_window.h"

namespace quimbel::bravik {

int run(int& argc, char** argv)
{
    const Application application(argc, argv, "Bravik", TSoft::ZVE);
    // The import's preview paints schematics.
    registerSchematicPainting();
    // Qt needs the application object before any widget; declared after it, the window is also
    // destroyed first.
    TForm1 window;
    window.show();
    return Application::exec();
}

} // namespace quimbel::bravik
