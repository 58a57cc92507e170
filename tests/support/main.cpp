#include "support/widgets/program_run.h"

/// Read by the leak checker of the sanitizer build. SANE's test backend may lose the buffer of a
/// reader thread that it cancels; nothing of ours allocates there.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libsane-test.so\n";
}

int main(int argc, char** argv)
{
    return quimbel::test::runUnderProgramApplication(argc, argv);
}
