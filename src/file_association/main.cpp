/*
 * Opens the file association window on a Qt application and returns the event loop's exit code.
 */
#include "core/widgets/application/application.h"
#include "file_association/association_window.h"

int main(int argc, char** argv)
{
    const quimbel::Application application(argc, argv, "Kalvet", quimbel::TSoft::ZV);
    quimbel::kalvet::TForm1 window;
    window.show();
    return quimbel::Application::exec();
}
