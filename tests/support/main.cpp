#include "core/foundation/desktop/isolated_call.h"
#include "core/widgets/application/application.h"
#include "support/foundation/test_environment.h"

// The programs' own application object: an exception that reaches the event loop is reported there
// as it is to a user, never thrown on into the test.
int main(int argc, char** argv)
{
    quimbel::runIsolatedWorkIfAsked(argc, argv);
    return quimbel::test::runTests(argc, argv, [](int& count, char** arguments) {
        return std::unique_ptr<QApplication>(
            std::make_unique<quimbel::Application>(count, arguments));
    });
}
