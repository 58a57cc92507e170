/*
 * Starts the Qt application, shows the product database window and returns the exit code of its
 * event loop to the system.
 */
#include "core/foundation/program/large_heap_pages.h"
#include "core/widgets/application/application.h"
#include "product_database/window/database_window.h"

int main(int argc, char** argv)
{
    quimbel::useLargeHeapPages(argv);
    const quimbel::Application application(argc, argv, "Dusquel", quimbel::TSoft::ZVB);
    quimbel::dusquel::TChild window;
    window.show();
    return quimbel::Application::exec();
}
