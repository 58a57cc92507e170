/*
 * Sets up the heap pages first, then runs the program.
 */
#include "core/foundation/program/large_heap_pages.h"
#include "schematic_editor/program.h"

int main(int argc, char** argv)
{
    quimbel::useLargeHeapPages(argv);
    return quimbel::zarvel::run(argc, argv);
}
