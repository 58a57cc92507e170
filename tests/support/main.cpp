#include "support/foundation/test_environment.h"

int main(int argc, char** argv)
{
    return quimbel::test::runTests(argc, argv);
}
