#include "support/widgets/program_run.h"

int main(int argc, char** argv)
{
    return quimbel::test::runUnderProgramApplication(argc, argv);
}
