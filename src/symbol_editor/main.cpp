#include "symbol_editor/program.h"

int main(int argc, char** argv)
{
    return quimbel::plenor::run(argc, argv);
}
