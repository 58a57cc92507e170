#include "support/widgets/program_run.h"

#include "core/foundation/desktop/isolated_call.h"
#include "core/widgets/application/application.h"
#include "support/foundation/test_environment.h"

namespace quimbel::test {

int runUnderProgramApplication(int argc, char** argv)
{
    runIsolatedWorkIfAsked(argc, argv);
    return runTests(argc, argv, [](int& count, char** arguments) {
        return std::unique_ptr<QApplication>(std::make_unique<Application>(count, arguments));
    });
}

} // namespace quimbel::test
