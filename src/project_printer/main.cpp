#include "project_printer/program.h"

int main(int argc, char** argv)
{
    return quimbel::tessup::run(argc, argv);
}
