#include "symbol_viewer/program.h"

int main(int argc, char** argv)
{
    return quimbel::ombrix::run(argc, argv);
}
