#include "project_printer/program.h"

#include "core/output/cabinet/cabinet_kind.h"
#include "core/output/schematic/schematic_kind.h"
#include "core/widgets/application/application.h"
#include "project_printer/window/main_window.h"

namespace quimbel::tessup {

void prepareCore()
{
    registerSchematicKind();
    registerCabinetKind();
}

int run(int& argc, char** argv)
{
    const Application application(argc, argv, "Tessup", TSoft::ZVP);
    prepareCore();
    TChild window;
    window.start();
    return Application::exec();
}

} // namespace quimbel::tessup
