#include "cabinet_editor/program.h"

int main(int argc, char** argv)
{
    return quimbel::mokran::run(argc, argv);
}
