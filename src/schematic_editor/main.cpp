#include "schematic_editor/program.h"

int main(int argc, char** argv)
{
    return quimbel::zarvel::run(argc, argv);
}
