#include "project_printer/program.h"

#include "core/foundation/files/save_trace.h"
#include "core/output/cabinet/cabinet_kind.h"
#include "core/output/schematic/schematic_kind.h"
#include "core/widgets/application/application.h"
#include "project_printer/window/main_window.h"

#include <QStringList>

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
    if (isSaveTraced()) {
        // A test that kills the program as it saves: the project named, saved once.
        const QStringList arguments = Application::arguments();
        return arguments.size() > 1 && window.saveTracedProject(arguments[1]) ? 0 : 1;
    }
    window.start();
    return Application::exec();
}

} // namespace quimbel::tessup
