#include "macro_importer/program.h"

int main(int argc, char** argv)
{
    return quimbel::bravik::run(argc, argv);
}
