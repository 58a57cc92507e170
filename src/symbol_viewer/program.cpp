#include "symbol_viewer/program.h"

#include "core/widgets/application/application.h"
#include "symbol_viewer/window/viewer_window.h"

namespace quimbel::ombrix {

int run(int& argc, char** argv)
{
    const Application application(argc, argv, "Ombrix", TSoft::OX_ZV);
    TChild window;
    window.show();
    return Application::exec();
}

} // namespace quimbel::ombrix
