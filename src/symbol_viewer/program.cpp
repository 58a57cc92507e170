#include "symbol_viewer/program.h"

#include "core/foundation/program/program_profile.h"
#include "core/widgets/application/application.h"
#include "symbol_viewer/window/viewer_window.h"

namespace quimbel::ombrix {

int run(int& argc, char** argv)
{
    const Application application(argc, argv, "Ombrix", TSoft::OX_ZV);
    // The viewer starts on the schematic editor's libraries and shares its extension folder.
    setProgramProfile(
        {.symbolLibraries = TSoft::ZV, .extensionFolder = &TOptionDossier::ZV_RepExt});
    TChild window;
    window.show();
    return Application::exec();
}

} // namespace quimbel::ombrix
